/*
 * Builds tagged lines, wraps them in rich-text tags from the inside out and hands them to the
 * engine log. The logging and timing methods test the switch before they format anything. The
 * timing pair shares a map of start times keyed by name: SetTime stores a moment and
 * ShowTimeDifference looks it up, so SetTime has to run first, under the same name and with the
 * switch on.
 */
#include "framework/logging/logg.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Zorv {

std::string ExLog::Color(std::string_view str, LogColor clr) {
  return fmt::format("<color={}>{}</color>", engine::EnumName(clr), str);
}

std::string ExLog::Size(std::string_view str, int size) {
  return fmt::format("<size={}>{}</size>", size, str);
}

std::string ExLog::Bold(std::string_view str) { return fmt::format("<b>{}</b>", str); }

std::string ExLog::Italic(std::string_view str) { return fmt::format("<i>{}</i>", str); }

namespace {
constexpr std::string_view kTag = "[Zorv] ";
void Write(const std::string& line) { engine::log::Info(line); }
}  // namespace

void Logg::Log(std::string_view log, LogColor color, int size) {
  if (!isLogEnabled) return;
  Write(ExLog::Size(ExLog::Color(fmt::format("{}{}", kTag, log), color), size));
}

void Logg::LogPass(std::string_view log, bool isPass) {
  if (!isLogEnabled) return;
  Write(ExLog::Color(fmt::format("{}{}", kTag, log), isPass ? LogColor::Green : LogColor::Black));
}

void Logg::LogWarning(std::string_view log) {
  if (!isLogEnabled) return;
  Write(ExLog::Size(ExLog::Color(fmt::format("{}Warning {}", kTag, log), LogColor::Yellow), 14));
}

void Logg::LogError(std::string_view log) {
  if (!isLogEnabled) return;
  Write(ExLog::Bold(ExLog::Size(ExLog::Color(fmt::format("{}Error {}", kTag, log), LogColor::Red), 14)));
}

void Logg::LogException(const std::exception& ex) {
  if (!isLogEnabled) return;
  Write(ExLog::Bold(
      ExLog::Size(ExLog::Color(fmt::format("{}Exception {}", kTag, ex.what()), LogColor::Red), 14)));
}

std::map<std::string, std::chrono::system_clock::time_point>& Logg::_timesDictionary() {
  static std::map<std::string, std::chrono::system_clock::time_point> times;
  return times;
}

void Logg::SetTime(const std::string& name) {
  if (!isLogEnabled) return;
  Log("Task starts: " + name, LogColor::Orange, 12);
  // Assignment restarts a measurement whose name is already held. The clock is read after the
  // start line is written, so the cost of that write is not counted.
  _timesDictionary()[name] = std::chrono::system_clock::now();
}

void Logg::ShowTimeDifference(const std::string& name) {
  if (!isLogEnabled) return;
  // A lookup with find leaves an unknown name out of the map, where operator[] would insert an
  // epoch start time. The entry stays after reporting, so a name can be shown repeatedly, each
  // time measured from the same start.
  auto it = _timesDictionary().find(name);
  if (it == _timesDictionary().end()) {
    LogError(name + " is not set before!");
    return;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::system_clock::now() - it->second).count();
  Log(fmt::format("Task finished: {} - Time {}", name, seconds), LogColor::Green, 12);
}

}  // namespace Zorv
