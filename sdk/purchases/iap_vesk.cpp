// The store's start, prices and the purchase-success listeners. Buying is in iap_vesk_buy.cpp.
#include "sdk/purchases/iap_vesk.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "sdk/config/data_sdk_manager.h"
#include "sdk/config/keys.h"
#include "sdk/services/services.h"
#include "sdk/utility/nerav_logger.h"
#include "sdk/utility/sdk_utils.h"

namespace Nerav {
namespace {

using Utilities::NeravLogger;
// Looked up through the current services on every call, so no reference to the billing service is
// kept here between calls.
BillingService& Store() { return Services::Current().billing(); }

// The store's listener: it holds the component by handle, and a gone component keeps purchases open.
class VeskListener final : public BillingListener {
 public:
  explicit VeskListener(engine::Ref<IAPVesk> vesk) : vesk_(vesk) {}
  void OnInitialized() override {
    if (vesk_) vesk_->OnInitialized();
  }
  void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override {
    if (vesk_) vesk_->OnInitializeFailed(reason, message);
  }
  PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
    return vesk_ ? vesk_->ProcessPurchase(product) : PurchaseProcessingResult::Pending;
  }
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                        const std::string& m) override {
    if (vesk_) vesk_->OnPurchaseFailed(product, reason, m);
  }
  void OnDeferredPurchase(const StoreProduct& product) override {
    if (vesk_) vesk_->OnDeferredPurchase(product);
  }

 private:
  engine::Ref<IAPVesk> vesk_;
};

}  // namespace

// Stores the callback before anything can answer, then starts the services core if needed and the
// store after it. The callback stays set: a failed start calls it with false, and a later start
// that succeeds calls it again with true.
void IAPVesk::Init(InitializedCallback callback) {
  onIapInitialized_ = std::move(callback);
  const ServicesState state = Store().CoreState();
  // Initializing counts as well as Initialized, so the core is not asked to start a second time.
  if (state != ServicesState::Uninitialized) {
    NeravLogger::Log(
        fmt::format("IAPVesk: Vesk Services has already initialized or is initializing, state: {}",
                    engine::EnumName(state)));
    InitializePurchasing();
    return;
  }
  // The answer comes later, so the lambda carries a handle and checks it in case the component has
  // gone by then.
  const engine::Ref<IAPVesk> self(this);
  Store().InitializeCore("production", [self](std::optional<std::string> error) {
    // An error from the core is only logged; the store is started all the same and gives its own
    // answer.
    if (error) NeravLogger::LogError("IAPVesk: Init Vesk Services has error: " + *error);
    if (self) self->InitializePurchasing();
  });
}

// One start at a time: a second start would deliver the open purchases a second time.
void IAPVesk::InitializePurchasing() {
  if (IsInitialized() || storeStarting_) return;
  // Set before the store is called, so an answer given during that call clears the flag and is not
  // overwritten afterwards.
  storeStarting_ = true;
  std::vector<StoreProductDefinition> products;
  for (const Data::IapItem& item : DataSdkManager::IAP_PRODUCTS()) {
    if (!item.PackageId().empty()) products.push_back({item.PackageId(), item.type});
  }
  Store().Initialize(std::make_shared<VeskListener>(engine::Ref<IAPVesk>(this)), products);
}

// The ready flag goes up first and the prices are saved next, so the callback sees IsInitialized()
// as true and finds fresh prices. BuyPackInitialize waits on the same flag.
void IAPVesk::OnInitialized() {
  storeReady_ = true;
  storeStarting_ = false;
  for (const StoreProduct& p : Store().Products()) {
    NeravLogger::Log(fmt::format("{} | {} | {} | {} | {} | {}", p.availableToPurchase ? "True" : "False",
                                 p.title, p.description, p.isoCurrencyCode, p.localizedPrice,
                                 p.localizedPriceString));
    WritePrice(p);
  }
  onIapInitialized_(IsInitialized());
  NeravLogger::Log("IAPVesk: Initialization complete");
}

void IAPVesk::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
  std::string line =
      fmt::format("IAPVesk: Purchasing failed to initialize. Reason: {}", engine::EnumName(reason));
  if (!message.empty()) line += ". More details: " + message;
  NeravLogger::Log(line);
  storeStarting_ = false;  // the next purchase may try again
  // Called after the starting flag is cleared, so a callback that asks for another start is not
  // turned away.
  onIapInitialized_(IsInitialized());
}

// Saves the price as JSON under a key of its own for each product. GetPriceString reads back only
// PriceString, so that field name must match in both places.
void IAPVesk::WritePrice(const StoreProduct& product) {
  const nlohmann::json info{{"PriceString", product.localizedPriceString},
                            {"Price", product.localizedPrice},
                            {"CurrencyCode", product.isoCurrencyCode}};
  Services::Current().prefs().SetString(Keys::Prefs::ConvertKeyIapPrice(product.definitionId), info.dump());
}

// Tries the live store, then the price saved at an earlier start, then priceDefault. A product the
// store has never listed, asked for with a default of "0.99", gives "0.99".
std::string IAPVesk::GetPriceString(const std::string& storeId, const std::string& priceDefault) {
  if (IsInitialized()) {
    if (std::optional<StoreProduct> product = Store().Product(storeId)) return product->localizedPriceString;
    NeravLogger::Log("IAPVesk:GetPrice: Product " + storeId + " not exists");
  } else {
    NeravLogger::Log("IAPVesk:GetPrice: Not initialized");
  }
  const std::string key = Keys::Prefs::ConvertKeyIapPrice(storeId);
  Preferences& prefs = Services::Current().prefs();
  if (!prefs.HasKey(key)) return priceDefault;
  // Parsing throws on malformed text, and value() throws when the JSON is not an object or
  // PriceString is not a string; both end in the default.
  try {
    const nlohmann::json info = nlohmann::json::parse(prefs.GetString(key));
    const std::string cached = info.value("PriceString", std::string());
    return cached.empty() ? priceDefault : cached;
  } catch (const std::exception& e) {
    NeravLogger::LogError("IAPVesk:GetPriceString:" + storeId +
                          " There is an unknown error, details: " + e.what());
    return priceDefault;
  }
}

void IAPVesk::RestorePurchase(const engine::Delegate<void(bool)>& callback) {
  if (!IsInitialized()) {
    NeravLogger::Log("IAPVesk:RestorePurchase: Not initialized");
  } else if (onPurchaseSuccess_.Empty()) {
    NeravLogger::Log("IAPVesk:RestorePurchase: OnPurchaseSuccess event not registered");
  }
  callback(false);
}

// The listener joins the list before the held purchases go out, so it receives them inside this
// very call and must be ready to grant. Listeners added later hear only of later purchases.
void IAPVesk::AddOnPurchaseSuccess(PurchaseSuccessListener listener) {
  onPurchaseSuccess_.Add(std::move(listener));
  DeliverHeldPurchases();
}

void IAPVesk::RemoveOnPurchaseSuccess(const PurchaseSuccessListener& listener) {
  onPurchaseSuccess_.Remove(listener);
}

// With a start at 100 seconds, 130 is busy and 160 is free, since 60 is not below 60. The idle
// value of -99999 keeps the difference far above the limit.
bool IAPVesk::IsProccessAnotherPurchase() const {
  return Utilities::SdkUtils::Now() - timeStartPurchaseProcessing_ < PURCHASE_PROCESS_TIMEOUT;
}

// The receipt is JSON nested as text: Payload holds a string, whose json field holds another
// string, which holds quantity. A missing or mistyped layer throws and gives the default.
int IAPVesk::GetQuantity(const std::string& receipt, int defaultValue) {
  try {
    const nlohmann::json outer = nlohmann::json::parse(receipt);
    const nlohmann::json payload = nlohmann::json::parse(outer.at("Payload").get<std::string>());
    const nlohmann::json inner = nlohmann::json::parse(payload.at("json").get<std::string>());
    const nlohmann::json& quantity = inner.at("quantity");
    // Takes 3 and "3" alike. Other kinds turn into text such as 2.5, -1 or null, which the digit
    // check turns down.
    std::string text = quantity.is_string() ? quantity.get<std::string>() : quantity.dump();
    text.erase(0, text.find_first_not_of(" \t\r\n"));
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    // Ten digits are enough for the largest int and keep stoll from overflowing; 9999999999 passes
    // here and falls to the range check below.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 10) {
      return defaultValue;
    }
    const long long value = std::stoll(text);
    return value > 0 && value <= 2147483647LL ? static_cast<int>(value) : defaultValue;
  } catch (const std::exception&) {
    return defaultValue;
  }
}

}  // namespace Nerav
