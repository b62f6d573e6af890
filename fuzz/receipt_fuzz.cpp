// The receipt reader over arbitrary text: a quantity comes back, whatever the receipt holds.
#include <string>

#include "sdk/purchases/iap_vesk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string receipt(reinterpret_cast<const char*>(data), size);
  (void)Nerav::IAPVesk::GetQuantity(receipt, 1);
  return 0;
}
