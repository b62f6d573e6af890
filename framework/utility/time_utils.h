// TimeUtils: a one-shot delayed task, clock readings since 1970, unit conversions and duration texts.
//
//   TimeUtils::DoDelay(*this, 0.2f, [this] { FlyNextCoin(); });   // dies with this component's object
//   countdown.SetText(TimeUtils::MinutesToHours(secondsLeft));     // "1d 23h", "5h 3m", "4m 9s"
//
// Seconds are truncated, never rounded, in the texts; values beyond the integer range are held at its ends.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Zorv::Utils {

class TimeUtils {
 public:
  using Task = std::function<void()>;

  // Runs the task once after `delay` seconds of game time (or of real time, unaffected by the time scale),
  // as a routine of `behaviour`: deactivating or destroying its object first means the task never runs.
  static void DoDelay(engine::Component& behaviour, float delay, Task task, bool unscaleTime = false);

  // Milliseconds from 1970-01-01 00:00 to now, UTC.
  static double SystemTimeInMilliseconds();
  // Seconds (days, milliseconds) from 1970-01-01 00:00 to the local wall-clock time now.
  static double GetCurrentTime();
  static double GetCurrentTimeInDays() { return GetCurrentTime() / 86400.0; }
  static double GetCurrentTimeInMills() { return GetCurrentTime() * 1000.0; }
  // The seconds part (0 to 59 for a past moment) of the time from prevDate to now.
  static int GetSecondElapsed(std::chrono::system_clock::time_point prevDate);

  static void SetSecPerYear(float value) { secPerYear = value; }
  static float YearsToSec(float years) { return secPerYear * years; }
  static float SecToYears(float value) { return value / secPerYear; }
  static float SecToMos(float value) { return value / secPerYear * 12; }
  static float HoursToSeconds(float value) { return value * 3600; }

  // "{d}d {h}h" from a day on, "{h}h {m}m" from an hour on, else "{m}m {s}s"; the argument is seconds.
  static std::string MinutesToHours(float value);
  // "{d}d {h}h {m}m {s}s", or "{h}h {m}m {s}s" under a day, from seconds rounded to whole milliseconds.
  static std::string SecondsToHours(float value);
  // "mm:ss.hh" with minutes uncapped.
  static std::string FormatSeconds(float elapsed);
  // "HH:MM:SS" with hours uncapped; a negative duration gives "00:00:00".
  static std::string ConvertIntToTimeHH_MM_SS(int duration);

  static inline float secPerYear = 0;
};

}  // namespace Zorv::Utils
