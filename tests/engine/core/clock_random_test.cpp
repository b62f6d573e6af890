/*
 * Checks three small core helpers on their own, without a world: the frame clock with its time
 * scale and fixed steps, the seeded random numbers, and the conversion between enum values and
 * their names.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"

namespace engine {
namespace {

TEST(Clock, AFrameCountsAtMostAThirdOfASecondAndScalesGameTimeOnly) {
  Clock clock;
  clock.BeginFrame(0);
  clock.SetTimeScale(0.5f);
  // The gap of 5 s is cut to 1/3 s, and the scale of 0.5 makes 1/6 s of game time from it; real
  // time keeps the full 5 s.
  clock.BeginFrame(5.0);
  EXPECT_NEAR(clock.unscaledDeltaTime(), 1.0 / 3, 1e-6);
  EXPECT_NEAR(clock.deltaTime(), 1.0 / 6, 1e-6);
  EXPECT_DOUBLE_EQ(clock.realtimeSinceStartup(), 5.0);
  int steps = 0;
  while (clock.NextFixedStep()) ++steps;
  // 0.1667 / 0.02 = 8.33, so eight whole steps fit.
  EXPECT_EQ(steps, 8);  // 1/6 s of 0.02 s steps
}

TEST(Random, RepeatsForASeedAndKeepsItsRanges) {
  Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const int n = a.Range(20, 150);
    EXPECT_EQ(n, b.Range(20, 150));
    EXPECT_GE(n, 20);
    EXPECT_LT(n, 150);
    const float f = a.Range(-1.0f, 1.0f);
    // The result is not needed, but b must make the same draws as a or the next comparison would
    // be out of step.
    b.Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_EQ(a.Range(5, 5), 5);
}

ENGINE_ENUM(Shutdown, uint8_t, None, Restart, Quit)
ENGINE_ENUM(Status, int, Ok = 4, Failed, Unknown = -1)

TEST(EnumNames, NameAndParseBothWays) {
  EXPECT_EQ(EnumName(Shutdown::Quit), "Quit");
  EXPECT_EQ(EnumName(Status::Failed), "Failed");
  EXPECT_EQ(static_cast<int>(Status::Failed), 5);
  EXPECT_EQ(ParseEnum<Status>("Unknown"), Status::Unknown);
  EXPECT_FALSE(ParseEnum<Status>("Nope").has_value());
  EXPECT_EQ(EnumName(static_cast<Shutdown>(9)), "9");
}

}  // namespace
}  // namespace engine
