// NeravLogger: the SDK's own log, always on, every line tagged "[NeravSDK]".
#pragma once

#include <exception>
#include <string_view>

namespace Nerav::Utilities {

class NeravLogger {
 public:
  static constexpr std::string_view k_Tag = "[NeravSDK]";

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& exception);
};

}  // namespace Nerav::Utilities
