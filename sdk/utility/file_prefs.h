// FilePrefs: strings kept one per file ("nv_" + key) in the player's data folder.
#pragma once

#include <string>
#include <string_view>

namespace Nerav::Utilities {

class FilePrefs {
 public:
  static std::string NewKey(std::string_view key) { return "nv_" + std::string(key); }
  // The whole file, or the default when it is missing or cannot be read (no file is made).
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static bool SetString(std::string_view key, std::string_view value);
};

}  // namespace Nerav::Utilities
