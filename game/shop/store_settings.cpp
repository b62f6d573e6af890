/*
 * Reads the store settings from a JSON asset, falling back to the defaults on any problem. Current
 * loads the text once and Parse turns it into settings.
 */
#include "game/shop/store_settings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace {
constexpr std::string_view kFile = "Settings/StoreSettings.json";
}

StoreSettings StoreSettings::Parse(std::string_view text, std::string_view file) {
  StoreSettings settings;
  // With exceptions turned off, broken JSON gives a discarded value, which is no object and so
  // takes the error branch below.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    engine::log::Error("{}: not a JSON object; the default store settings are used", file);
    return settings;
  }
  // A missing key or a value of another type keeps the default without a log line.
  if (json.contains("storePage") && json["storePage"].is_string()) settings.storePage = json["storePage"];
  return settings;
}

const StoreSettings& StoreSettings::Current() {
  // Built at the first call and kept for the run, failed reads included.
  static const StoreSettings settings = [] {
    const std::optional<std::string> text = engine::Assets::Current().ReadText(kFile);
    if (!text) {
      engine::log::Error("{}: cannot be read; the default store settings are used", kFile);
      return StoreSettings{};
    }
    return Parse(*text, kFile);
  }();
  return settings;
}
