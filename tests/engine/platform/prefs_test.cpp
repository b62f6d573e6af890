/*
 * Checks the ordinary life of the preferences: values and their kinds survive a reopen, a wrong
 * kind gives the default, and changes reach the file only at a flush. OnDisk reads the file apart
 * from the Prefs object, so the tests can tell what is in memory from what is stored. Time enters
 * through Tick alone, which lets the five-second rule be tested without waiting.
 */
#include "engine/platform/clock_source.h"
#include "tests/engine/platform/prefs_fixture.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

TEST_F(PrefsTest, TheThreeKindsComeBackAsTheyWentInAndAreStoredAsSuch) {
  {
    Prefs prefs(folder);
    prefs.SetInt("CoinData", 250);
    // Too large for 32 bits, so it shows that the full width is stored.
    prefs.SetInt64("firstOpen", 1767000000123);
    prefs.SetFloat("TimeRaceRanking", 172799.5f);
    prefs.SetString("FakePlayers", "{\n  \"list\": []\n}");
    prefs.SetString("nv_rc_empty", "");
    prefs.SetInt("Music", 1);
    prefs.DeleteKey("Music");
  }
  // The block has closed the store without a call to Save, so closing it must have written the
  // changes.
  EXPECT_EQ(OnDisk("CoinData"), "integer 250");
  EXPECT_EQ(OnDisk("TimeRaceRanking"), "real 172799.5");
  // An empty string is stored as a text value of no length, which differs from a key that is not
  // there.
  EXPECT_EQ(OnDisk("nv_rc_empty"), "text ");
  EXPECT_EQ(OnDisk("Music"), std::nullopt);

  Prefs again(folder);
  EXPECT_EQ(again.GetInt("CoinData"), 250);
  EXPECT_EQ(again.GetInt64("firstOpen"), 1767000000123);
  EXPECT_EQ(again.GetFloat("TimeRaceRanking"), 172799.5f);
  EXPECT_EQ(again.GetString("FakePlayers"), "{\n  \"list\": []\n}");
  EXPECT_TRUE(again.HasKey("nv_rc_empty"));
  EXPECT_FALSE(again.HasKey("Music"));
  EXPECT_EQ(again.GetInt("Music", 1), 1);
}

TEST_F(PrefsTest, AKeyReadAsAnotherKindGivesTheDefault) {
  tests::LogCapture log;
  Prefs prefs(folder);
  prefs.SetInt("count", 3);
  prefs.SetFloat("time", 1.5f);
  prefs.SetString("name", "7");
  prefs.SetInt64("big", int64_t{1} << 40);
  // Kinds are not converted into each other, not even the text "7" into a number.
  EXPECT_EQ(prefs.GetFloat("count", -1), -1);
  EXPECT_EQ(prefs.GetString("count", "none"), "none");
  EXPECT_EQ(prefs.GetInt("time", -1), -1);
  EXPECT_EQ(prefs.GetInt("name", -1), -1);
  EXPECT_EQ(prefs.GetInt("big", -1), -1);  // does not fit 32 bits
  // The other direction works: a value set as a 32-bit integer always fits in 64.
  EXPECT_EQ(prefs.GetInt64("count"), 3);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsTest, DeleteAllEmptiesTheFileAtTheNextSave) {
  Prefs prefs(folder);
  prefs.SetInt("a", 1);
  prefs.SetInt("b", 2);
  ASSERT_TRUE(prefs.Save());
  prefs.DeleteAll();
  prefs.SetInt("c", 3);
  EXPECT_FALSE(prefs.HasKey("a"));
  // Deleting changed only memory so far; the file keeps its old rows until Save.
  EXPECT_EQ(OnDisk("a"), "integer 1");
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(OnDisk("a"), std::nullopt);
  EXPECT_EQ(OnDisk("b"), std::nullopt);
  EXPECT_EQ(OnDisk("c"), "integer 3");
}

TEST_F(PrefsTest, NothingReachesTheDiskBeforeAFlush) {
  Prefs prefs(folder);
  prefs.SetInt("CoinData", 10);
  prefs.Tick(1.0);
  EXPECT_TRUE(prefs.hasUnsavedChanges());
  EXPECT_EQ(OnDisk("CoinData"), std::nullopt);
  EXPECT_TRUE(prefs.Save());
  EXPECT_FALSE(prefs.hasUnsavedChanges());
  EXPECT_EQ(OnDisk("CoinData"), "integer 10");
  prefs.SetInt("CoinData", 20);
  EXPECT_EQ(OnDisk("CoinData"), "integer 10");
}

TEST_F(PrefsTest, ChangesReachTheDiskAtMostFiveSecondsAfterTheyWereMade) {
  ManualClock clock;
  Prefs prefs(folder);
  clock.Advance(10);
  // SetFloat is given no time, so this Tick tells the store that it is 10 s before the first
  // write.
  prefs.Tick(clock.Now());
  // A countdown written every frame (of 1/8 s here, so that the times add up exactly): the first unsaved
  // write starts the five seconds and later ones do not push them back.
  float left = 100;
  // Runs 39 times, from 10 s to 14.875 s, and takes left from 100 to 95.125. The write after the
  // loop makes it 95.
  while (clock.Now() < 14.875) {
    prefs.SetFloat("TimeDiscountSuperGold", left -= 0.125f);
    clock.Advance(0.125);
    prefs.Tick(clock.Now());
  }
  EXPECT_EQ(OnDisk("TimeDiscountSuperGold"), std::nullopt);
  prefs.SetFloat("TimeDiscountSuperGold", left -= 0.125f);
  clock.Advance(0.125);
  prefs.Tick(clock.Now());  // 15 s: five seconds after the first write
  EXPECT_EQ(OnDisk("TimeDiscountSuperGold"), "real 95.0");
  EXPECT_FALSE(prefs.hasUnsavedChanges());

  // Writing a value unchanged costs nothing; the next change waits its own five seconds.
  prefs.SetFloat("TimeDiscountSuperGold", left);
  EXPECT_FALSE(prefs.hasUnsavedChanges());
  prefs.SetInt("CoinData", 5);
  // The clock stands at 15 s, so this reaches 19.875 s and the next step the full five seconds at
  // 20 s.
  clock.Advance(4.875);
  prefs.Tick(clock.Now());
  EXPECT_EQ(OnDisk("CoinData"), std::nullopt);
  clock.Advance(0.125);
  prefs.Tick(clock.Now());
  EXPECT_EQ(OnDisk("CoinData"), "integer 5");
}

}  // namespace
}  // namespace engine
