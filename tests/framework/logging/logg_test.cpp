/*
 * Compares the rich-text lines Logg writes, read back through a LogCapture. The switch
 * isLogEnabled is static and outlives a test, so each test turns it on itself and the destructor
 * turns it off for the next one.
 */
#include "framework/logging/logg.h"

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"

namespace Zorv {
namespace {

struct LoggTest : ::testing::Test {
  tests::LogCapture log;
  ~LoggTest() override { Logg::isLogEnabled = false; }
};

TEST_F(LoggTest, WritesNothingWhileSwitchedOff) {
  Logg::Log("x");
  Logg::LogError("x");
  Logg::SetTime("load");
  Logg::isLogEnabled = true;
  // The log is on by now, and "load" is reported as not set: SetTime recorded nothing while the
  // log was off.
  Logg::ShowTimeDifference("load");
  EXPECT_EQ(log.lines().back(),
            "<b><size=14><color=Red>[Zorv] Error load is not set before!</color></size></b>");
}

TEST_F(LoggTest, WrapsEachKindOfLine) {
  Logg::isLogEnabled = true;
  // Without further arguments a line gets size 12 and White; the next call overrides both.
  Logg::Log("x");
  Logg::Log("y", LogColor::Blue, 20);
  Logg::LogPass("p", false);
  Logg::LogWarning("w");
  Logg::LogError("x");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "<size=12><color=White>[Zorv] x</color></size>",
                             "<size=20><color=Blue>[Zorv] y</color></size>",
                             "<color=Black>[Zorv] p</color>",
                             "<size=14><color=Yellow>[Zorv] Warning w</color></size>",
                             "<b><size=14><color=Red>[Zorv] Error x</color></size></b>",
                         }));
  EXPECT_EQ(ExLog::Italic("i"), "<i>i</i>");
}

}  // namespace
}  // namespace Zorv
