// The app's store settings (assets/Settings/StoreSettings.json): the address of the app's store page that
// the rating prompt opens.
#pragma once

#include <string>
#include <string_view>

struct StoreSettings {
  std::string storePage;

  // Read once from the running engine's assets; a missing or bad file logs its name and cause and keeps
  // the defaults.
  static const StoreSettings& Current();
  static StoreSettings Parse(std::string_view text, std::string_view file);
};
