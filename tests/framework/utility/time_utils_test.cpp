/*
 * Checks the duration and clock texts of TimeUtils, its readings and conversions, and its delayed
 * calls. The text tests only compare return values. The conversion test changes the shared
 * seconds-per-year value and the delay test the engine's time scale, so both set them back before
 * they end.
 */
#include "framework/utility/time_utils.h"

#include <limits>

#include "engine/scene/world.h"
#include "tests/framework/framework_fixture.h"

namespace {

using Zorv::Utils::TimeUtils;

TEST(TimeUtils, DurationTextsTruncateAndSwitchFormAtTheBounds) {
  const struct {
    float seconds;
    // Hours begin at exactly 3600 and days at 86400. What the form doesn't show is dropped: 172799
    // is one day and 86399 seconds, so "1d 23h". A negative duration keeps its sign on the
    // seconds.
    const char* text;
  } cases[] = {{0, "0m 0s"},       {59.9f, "0m 59s"},  {3599, "59m 59s"},     {3599.5f, "59m 59s"},
               {3600, "1h 0m"},    {86399, "23h 59m"}, {86399.9f, "23h 59m"}, {86400, "1d 0h"},
               {172799, "1d 23h"}, {-5, "0m -5s"},     {1e12f, "24855d 0h"}};
  for (const auto& c : cases) EXPECT_EQ(TimeUtils::MinutesToHours(c.seconds), c.text) << c.seconds;
}

TEST(TimeUtils, ClockTextsOfEveryForm) {
  EXPECT_EQ(TimeUtils::FormatSeconds(0.53f), "00:00.52") << "the single-precision product is truncated";
  EXPECT_EQ(TimeUtils::FormatSeconds(65.25f), "01:05.25");
  EXPECT_EQ(TimeUtils::ConvertIntToTimeHH_MM_SS(3661), "01:01:01");
  EXPECT_EQ(TimeUtils::ConvertIntToTimeHH_MM_SS(45), "00:00:45");
  // Hours neither wrap at 24 nor stop at two digits.
  EXPECT_EQ(TimeUtils::ConvertIntToTimeHH_MM_SS(360000), "100:00:00");
  EXPECT_EQ(TimeUtils::ConvertIntToTimeHH_MM_SS(-7), "00:00:00");
  EXPECT_EQ(TimeUtils::ConvertIntToTimeHH_MM_SS(std::numeric_limits<int>::min()), "00:00:00");
  // 2147483647 is 596523 * 3600 + 847, and 847 seconds are 14:07.
  EXPECT_EQ(TimeUtils::ConvertIntToTimeHH_MM_SS(std::numeric_limits<int>::max()), "596523:14:07");
  EXPECT_EQ(TimeUtils::SecondsToHours(90061), "1d 1h 1m 1s");
  EXPECT_EQ(TimeUtils::SecondsToHours(3725.9996f), "1h 2m 6s") << "rounded to whole milliseconds first";
}

TEST(TimeUtils, ClockReadingsAndConversions) {
  // Only the seconds part comes back: 125 seconds are 2 minutes and 5.
  EXPECT_EQ(TimeUtils::GetSecondElapsed(std::chrono::system_clock::now() - std::chrono::seconds(125)), 5);
  EXPECT_NEAR(TimeUtils::GetCurrentTimeInMills() / 1000, TimeUtils::GetCurrentTime(), 1.0);
  TimeUtils::SetSecPerYear(100);
  EXPECT_FLOAT_EQ(TimeUtils::YearsToSec(2), 200);
  // At 100 seconds a year, 50 seconds are half a year, so 6 months.
  EXPECT_FLOAT_EQ(TimeUtils::SecToMos(50), 6);
  TimeUtils::SetSecPerYear(0);
}

class Host : public engine::Component {};

TEST(TimeUtils, ADelayedTaskWaitsInItsClockAndDiesWithItsObject) {
  tests::TestEngine t;
  t.world().CreateScene("Test", 0);
  engine::Ref<Host> scaled = engine::GameObject::Create("scaled")->AddComponent<Host>();
  engine::Ref<Host> real = engine::GameObject::Create("real")->AddComponent<Host>();
  engine::Ref<Host> doomed = engine::GameObject::Create("doomed")->AddComponent<Host>();
  int scaledRuns = 0, realRuns = 0, doomedRuns = 0;
  engine::Time::SetTimeScale(0);
  TimeUtils::DoDelay(*scaled, 0.5f, [&] { ++scaledRuns; });
  TimeUtils::DoDelay(
      *real, 0.5f, [&] { ++realRuns; }, true);
  TimeUtils::DoDelay(
      *doomed, 0.5f, [&] { ++doomedRuns; }, true);
  doomed->gameObject().SetActive(false);
  // Twice the delay, so a task whose clock moves must have run.
  t.RunFor(1.0);
  EXPECT_EQ(scaledRuns, 0) << "game time stands still at time scale 0";
  EXPECT_EQ(realRuns, 1);
  EXPECT_EQ(doomedRuns, 0);
  engine::Time::SetTimeScale(1);
}

}  // namespace
