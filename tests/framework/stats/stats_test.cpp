/*
 * Checks that flat amounts add to the base before the summed fractions scale it, that modifiers
 * are matched by pointer, and that StatCalculator logs its changes. The StatsTest cases work on a
 * bare Stats, the others mostly through StatCalculator by stat name. Logging is a global switch,
 * so the tests that read the log turn it on around the calls under test and off again before the
 * expectations.
 */
#include "framework/stats/stats.h"

#include <gtest/gtest.h>

#include "framework/logging/logg.h"
#include "tests/support/log_capture.h"

namespace {

std::shared_ptr<StatsModifier> Flat(float v) {
  return std::make_shared<StatsModifier>(ModifierType::Flat, v);
}
std::shared_ptr<StatsModifier> Percent(float v) {
  return std::make_shared<StatsModifier>(ModifierType::Percent, v);
}

TEST(StatsTest, FlatAmountsComeFirstAndFractionsScaleTheWhole) {
  struct Case {
    std::vector<std::shared_ptr<StatsModifier>> modifiers;
    float expected;
  };
  // With {Flat(20), Percent(0.1f)} the result is (100 + 20) * (1 + 0.1) = 132. Fractions are
  // summed before scaling, so 0.1 and -0.1 cancel to 100 where multiplying in turn would give 99.
  // Nothing stops at zero: a fraction of -1.5 gives 100 * -0.5 = -50.
  const std::vector<Case> cases = {
      {{}, 100},          {{Flat(20), Percent(0.1f)}, 132}, {{Percent(0.1f), Percent(-0.1f)}, 100},
      {{Percent(-1)}, 0}, {{Percent(-1.5f)}, -50},          {{Flat(-30), Percent(0.5f)}, 105},
  };
  for (const Case& c : cases) {
    Stats stat("Attack", 100);
    EXPECT_EQ(stat.FinalValue(), 0);  // nothing computed yet
    for (const auto& m : c.modifiers) stat.AddModifier(m);
    EXPECT_FLOAT_EQ(stat.GetFinalValue(), c.expected);
    EXPECT_FLOAT_EQ(stat.FinalValue(), c.expected);
  }
}

TEST(StatsTest, ModifiersAreToldApartByIdentity) {
  Stats stat("Speed", 10);
  auto twice = Flat(5);
  stat.AddModifier(twice);
  stat.AddModifier(twice);
  stat.AddModifier(Flat(5));
  stat.RemoveModifier(twice);  // the first occurrence only
  // 10 + 5 + 5 + 5 = 25 before the removal, 20 after it.
  EXPECT_FLOAT_EQ(stat.GetFinalValue(), 20);
  stat.RemoveModifier(Flat(5));  // equal values, another modifier: nothing
  EXPECT_FLOAT_EQ(stat.GetFinalValue(), 20);
}

TEST(StatCalculatorTest, AMissingModifierChangesNothingAndLogsNothing) {
  tests::LogCapture log;
  Zorv::Logg::isLogEnabled = true;
  StatCalculator calc;
  calc.AddStat("Defense", 10);
  calc.AddModifier("Defense", nullptr);
  calc.RemoveModifier("Defense", nullptr);
  Zorv::Logg::isLogEnabled = false;
  // These words occur in both the applied and the removed message, so one check covers both calls.
  EXPECT_FALSE(log.Contains("modifier of"));
  EXPECT_FLOAT_EQ(calc.GetFinalStatValue("Defense"), 10);
  Stats stat("Speed", 3);
  stat.AddModifier(nullptr);
  EXPECT_TRUE(stat.modifiers().empty());
}

TEST(StatCalculatorTest, KeepsTheFirstBaseLogsEachChangeAndIgnoresUnknownNames) {
  tests::LogCapture log;
  Zorv::Logg::isLogEnabled = true;
  StatCalculator calc;
  calc.AddStat("Defense", 10);
  calc.AddStat("Defense", 99);
  calc.AddModifier("Defense", Percent(0.255f));
  auto never = Flat(1);
  // Removing a modifier that was not added is still logged as a removal, with the value unchanged
  // at 10 * 1.255 = 12.55.
  calc.RemoveModifier("Defense", never);
  calc.UpdateStatValue("Defense", 20);
  calc.AddStat("Speed", 1);
  calc.AddModifier("Speed", Flat(1.0f / 3));
  calc.AddModifier("Ghost", Flat(1));
  calc.UpdateStatValue("Ghost", 1);
  Zorv::Logg::isLogEnabled = false;
  EXPECT_EQ(log.Count("Stat Defense added with base value"), 1u);
  EXPECT_TRUE(log.Contains("Stat Defense added with base value: 10"));
  EXPECT_TRUE(log.Contains("Percent modifier of 0.255 applied to Defense. New value: 12.55"));
  EXPECT_TRUE(log.Contains("Flat modifier of 1 removed from Defense. New value: 12.55"));
  EXPECT_TRUE(log.Contains("Stat Defense updated to value: 20"));
  EXPECT_TRUE(log.Contains("Flat modifier of 0.3333333 applied to Speed. New value: 1.333333"))
      << "seven significant digits";
  EXPECT_FALSE(log.Contains("Ghost"));
  // The new base keeps its modifier: 20 * 1.255 = 25.1.
  EXPECT_FLOAT_EQ(calc.GetFinalStatValue("Defense"), 25.1f);
  EXPECT_EQ(calc.GetFinalStatValue("Ghost"), 0);
}

}  // namespace
