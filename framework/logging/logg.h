// Logg: the framework's log lines, tagged "[Zorv] " and wrapped in rich-text colour and size tags.
//
// Every line goes through one switch, `isLogEnabled`, which is off: the shipped game writes no framework
// lines. A build or an example that wants them sets it first. All lines go to the engine log at information
// level.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

namespace Zorv {

ENGINE_ENUM(LogColor, int32_t, Red, Yellow, Blue, Orange, Black, White, Green)

// Rich-text formatting; works whatever the switch.
namespace ExLog {
std::string Color(std::string_view str, LogColor clr);
std::string Size(std::string_view str, int size);
std::string Bold(std::string_view str);
std::string Italic(std::string_view str);
}  // namespace ExLog

class Logg {
 public:
  static inline bool isLogEnabled = false;

  static void Log(std::string_view log, LogColor color = LogColor::White, int size = 12);
  static void LogPass(std::string_view log, bool isPass);
  static void LogWarning(std::string_view log);
  static void LogError(std::string_view log);
  static void LogException(const std::exception& ex);

  // Starts, and reports the seconds since the start of, a named measurement.
  static void SetTime(const std::string& name);
  static void ShowTimeDifference(const std::string& name);

 private:
  // Start times of named measurements, made on first use and never cleared.
  static std::map<std::string, std::chrono::system_clock::time_point>& _timesDictionary();
};

}  // namespace Zorv
