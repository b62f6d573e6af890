/*
 * Runs a whole test engine to check when preferences are flushed and how game time behaves in the
 * background. Time passes only through RunFrames, RunFor and Step.
 */
#include <gtest/gtest.h>

#include "tests/support/test_engine.h"

namespace engine {
namespace {

TEST(Engine, GoingToTheBackgroundStopsGameTimeAndFlushesThePreferences) {
  tests::TestEngine t;
  t.RunFrames(2);
  t.engine().prefs().SetInt("level_total", 7);
  EXPECT_TRUE(t.engine().prefs().hasUnsavedChanges());
  t.engine().SetBackground(true);
  EXPECT_FALSE(t.engine().prefs().hasUnsavedChanges());
  const double before = Time::time();
  t.RunFor(10);
  EXPECT_DOUBLE_EQ(Time::time(), before);
  t.engine().SetBackground(false);
  t.Step(0.1);
  EXPECT_NEAR(Time::time(), before + 0.1, 1e-9) << "the time away counts for nothing";
}

TEST(Engine, ChangesReachTheDiskWithinFiveSeconds) {
  tests::TestEngine t;
  t.engine().prefs().SetFloat("volume", 0.5f);
  // The two runs, 4.9 s and 0.2 s, stand on either side of the five-second limit: 5.1 s in all.
  t.RunFor(4.9);
  EXPECT_TRUE(t.engine().prefs().hasUnsavedChanges());
  t.RunFor(0.2);
  EXPECT_FALSE(t.engine().prefs().hasUnsavedChanges());
}

}  // namespace
}  // namespace engine
