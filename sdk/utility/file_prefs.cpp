/*
 * Keeps each value as the raw bytes of one file, with the path built from the running engine's
 * data folder on each call.
 */
#include "sdk/utility/file_prefs.h"

#include <fstream>
#include <sstream>

#include "sdk/utility/sdk_utils.h"

namespace Nerav::Utilities {

std::string FilePrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::ifstream in(SdkUtils::DataFolder() / NewKey(key), std::ios::binary);
  if (!in) return std::string(defaultValue);
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file sets failbit on `text`, not badbit on `in`, so it reads back as an empty string
  // rather than the default.
  return in.bad() ? std::string(defaultValue) : text.str();
}

bool FilePrefs::SetString(std::string_view key, std::string_view value) {
  std::ofstream out(SdkUtils::DataFolder() / NewKey(key), std::ios::binary | std::ios::trunc);
  out.write(value.data(), static_cast<std::streamsize>(value.size()));
  return static_cast<bool>(out);
}

}  // namespace Nerav::Utilities
