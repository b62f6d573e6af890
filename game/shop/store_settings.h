// The app's store settings (assets/Settings/StoreSettings.json): the prefix in front of every product's
// suffix, and the address of the app's store page that the rating prompt opens.
#pragma once

#include <string>
#include <string_view>

struct StoreSettings {
  std::string storePrefix = "com.tozzle.game.";
  std::string storePage;

  // Read once from the running engine's assets; a missing or bad file logs its name and cause and keeps
  // the defaults.
  static const StoreSettings& Current();
  static StoreSettings Parse(std::string_view text, std::string_view file);
};

// The store id of one of SdkData's products: the suffix under the store's prefix ("tozzlecoin3").
std::string_view ProductSuffix(std::string_view productId);
std::string StoreId(std::string_view product);
