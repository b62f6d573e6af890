/*
 * Runs delayed tasks, reads the clock and writes durations as text. DoDelay wraps the wait and the
 * task in a coroutine and hands it to a component, which then drives it. The text functions bring
 * their input to a whole count and peel off the larger units by division and remainder. They
 * differ in how they round and in which units they show.
 */
#include "framework/utility/time_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/scene/routine.h"

namespace Zorv::Utils {
namespace {

// Truncates toward zero, holding values beyond the int range (and NaN, as 0) at its ends.
int TruncateToInt(double value) {
  // Each check comes before the cast, which is undefined for NaN and for values outside the int
  // range.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// The task is taken by value so that the coroutine holds its own copy after DoDelay has returned.
engine::Routine DelayThenRun(float delay, TimeUtils::Task task, bool unscaleTime) {
  if (unscaleTime) {
    co_await engine::WaitRealtime(delay);
  } else {
    co_await engine::Wait(delay);
  }
  // Calling an empty std::function would throw.
  if (task) task();
}

}  // namespace

void TimeUtils::DoDelay(engine::Component& behaviour, float delay, Task task, bool unscaleTime) {
  engine::Routine routine = DelayThenRun(delay, std::move(task), unscaleTime);
  behaviour.StartRoutine(std::move(routine));
}

double TimeUtils::SystemTimeInMilliseconds() {
  using namespace std::chrono;
  return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

double TimeUtils::GetCurrentTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const double utcSeconds = SystemTimeInMilliseconds() / 1000.0;
  // tm_gmtoff is the local offset east of UTC in seconds, daylight saving included; two hours
  // ahead adds 7200.
  return utcSeconds + static_cast<double>(local.tm_gmtoff);
}

int TimeUtils::GetSecondElapsed(std::chrono::system_clock::time_point prevDate) {
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() - prevDate);
  // 125 elapsed seconds give 5; taking the remainder first keeps the value within int. A prevDate
  // in the future gives zero or a negative result.
  return static_cast<int>(elapsed.count() % 60);
}

std::string TimeUtils::MinutesToHours(float value) {
  const int n = TruncateToInt(value);
  // The remainder is taken on the float, before the value can be held at the int limit. 93600
  // leaves 7200 here and reads "1d 2h".
  const int dayRest = TruncateToInt(std::fmod(value, 86400.0f));
  const int hours = dayRest / 3600;
  const int minutes = TruncateToInt(std::fmod(value, 3600.0f)) / 60;
  if (n >= 86400) return fmt::format("{}d {}h", n / 86400, hours);
  if (dayRest >= 3600) return fmt::format("{}h {}m", hours, minutes);
  return fmt::format("{}m {}s", minutes, n % 60);
}

std::string TimeUtils::SecondsToHours(float value) {
  // Rounding to milliseconds first lets 59.9996 count as 60 and read "0h 1m 0s".
  const double ms = std::round(static_cast<double>(value) * 1000.0);  // halves away from zero
  // The clamp keeps the cast within the 64-bit range.
  const long long total = static_cast<long long>(std::trunc(std::clamp(ms / 1000.0, -9.2e15, 9.2e15)));
  const long long days = total / 86400, hours = total % 86400 / 3600, minutes = total % 3600 / 60,
                  seconds = total % 60;
  if (days != 0) return fmt::format("{}d {}h {}m {}s", days, hours, minutes, seconds);
  return fmt::format("{}h {}m {}s", hours, minutes, seconds);
}

std::string TimeUtils::FormatSeconds(float elapsed) {
  const float hundredthsFloat = elapsed * 100.0f;  // single precision, as the text is meant to be
  // Hundredths: 75.5 gives 7550, which is 1 minute (6000), 15 seconds and 50, so "01:15.50".
  const int c = TruncateToInt(hundredthsFloat);
  return fmt::format("{:02}:{:02}.{:02}", c / 6000, c % 6000 / 100, c % 100);
}

std::string TimeUtils::ConvertIntToTimeHH_MM_SS(int duration) {
  std::string text;
  long long rest = duration;
  for (const long long unit : {3600LL, 60LL, 1LL}) {
    // 3725 yields 1, 2 and 5 in turn, hence "01:02:05"; negative quotients fall through to "00".
    const long long q = rest / unit;
    rest -= q * unit;
    if (!text.empty()) text += ':';
    text += q >= 10 ? std::to_string(q) : q >= 1 ? "0" + std::to_string(q) : "00";
  }
  return text;
}

}  // namespace Zorv::Utils
