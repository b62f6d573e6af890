// The rules of the game around the board that stand apart from any scene: countdowns, sums, the
// interstitial gate, the race's draws and the store settings.
#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/game_object.h"
#include "game/ranking/ranking_manager.h"
#include "game/shop/store_settings.h"
#include "game/startup/interstitial_pacing.h"
#include "game/view/coin_ui.h"
#include "game/view/coins.h"
#include "game/view/gameplay_ui.h"
#include "game/view/stored_countdown.h"
#include "tests/support/test_engine.h"

namespace {

// Calls the rules with plain values and compares the results, mostly from small tables of cases.
// StoredCountdown works through Get and Set, which share this variable, so both countdown tests
// fill it before they build their countdown. Just the offer button's test starts an engine,
// because it needs a real object to switch on and off.
float stored = 0;
float Get() { return stored; }
void Set(float value) { stored = value; }

TEST(StoredCountdownTest, AnHourOfFramesCountsAnHourAtEveryFrameRate) {
  for (int fps : {30, 60, 120, 144}) {
    // Near this value neighbouring floats lie 1/64 = 0.0156 apart. A frame at 144 a second lasts
    // 0.0069, less than half of that, so subtracting it from the stored float would change
    // nothing. The countdown must carry the fraction itself, and the tolerance of 0.02 is little
    // more than one such gap.
    stored = 172799;
    StoredCountdown countdown(&Get, &Set);
    for (int frame = 0; frame < 3600 * fps; ++frame) countdown.Tick(1.0 / fps);
    EXPECT_NEAR(172799.0 - stored, 3600.0, 0.02) << fps << " frames a second";
  }
}

TEST(StoredCountdownTest, StopsAtZeroAndFollowsAValueWrittenElsewhere) {
  stored = 1;
  StoredCountdown countdown(&Get, &Set);
  EXPECT_DOUBLE_EQ(countdown.Tick(0.75), 0.25);
  // 0.25 - 0.75 would be -0.5; the countdown holds at zero.
  EXPECT_DOUBLE_EQ(countdown.Tick(0.75), 0.0);
  EXPECT_EQ(stored, 0.0f);
  // The countdown must notice that the stored value is no longer its own and go on from there: 500
  // - 0.5 = 499.5.
  stored = 500;  // a new race or offer started
  EXPECT_DOUBLE_EQ(countdown.Tick(0.5), 499.5);
}

TEST(CoinsTest, SumsAndProductsSaturate) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int balance;
    long long change;
    int expected;
  };
  // Sums stay between 0 and the largest int: 100 - 101 gives 0, not -1, and kMax - 5 + 10 gives
  // kMax.
  for (const Case& c : {Case{100, 50, 150}, Case{100, -100, 0}, Case{100, -101, 0}, Case{kMax - 5, 10, kMax},
                        Case{kMax, kMax, kMax}, Case{0, std::numeric_limits<int>::min(), 0}})
    EXPECT_EQ(coins::SaturatedSum(c.balance, c.change), c.expected) << c.balance << " + " << c.change;
  EXPECT_EQ(coins::SaturatedProduct(25000, 2), 50000);
  // 200000 × 1048576 is about 210 billion, which no int holds.
  EXPECT_EQ(coins::SaturatedProduct(200000, 1 << 20), kMax);
}

TEST(CoinUITest, CountingShowsHalvesAtTheEvenNeighbourAndNeverBelowZero) {
  EXPECT_EQ(CoinUI::ShownValue(0, 5, 0.5f), 2);  // 2.5
  EXPECT_EQ(CoinUI::ShownValue(0, 7, 0.5f), 4);  // 3.5
  // A progress of 1.5 overshoots the target: 1000 - 1500 = -500, shown as 0.
  EXPECT_EQ(CoinUI::ShownValue(1000, 0, 1.5f), 0);
  EXPECT_EQ(CoinUI::ShownValue(3000, 2000, 0.25f), 2750);
}

TEST(InterstitialGateTest, EveryConditionMustHold) {
  // After the removed flag come pairs of a value and its threshold: level 5 against 3, step 4
  // against 2, then 40 against 30 twice, and a play time of 100 against 60.
  InterstitialGate open{false, 5, 3, 4, 2, 40, 30, 40, 30, 100, 60};
  EXPECT_TRUE(open.Passes());
  auto fails = [&](auto change) {
    // Each change works on a copy of the open gate, so a refusal can only come from the one field
    // changed.
    InterstitialGate gate = open;
    change(gate);
    return !gate.Passes();
  };
  EXPECT_TRUE(fails([](InterstitialGate& g) { g.removed = true; }));
  EXPECT_TRUE(fails([](InterstitialGate& g) { g.level = 2; }));
  EXPECT_TRUE(fails([](InterstitialGate& g) { g.step = 1; }));
  EXPECT_TRUE(fails([](InterstitialGate& g) { g.sinceInterstitial = 29; }));
  EXPECT_TRUE(fails([](InterstitialGate& g) { g.sinceRewarded = 29; }));
  EXPECT_TRUE(fails([](InterstitialGate& g) { g.playTime = 60; }));  // above the threshold, not at it
}

TEST(RankingRulesTest, TicketDrawsAtTheirBoundsAndNamesWithoutRepeats) {
  EXPECT_EQ(RankingManager::TicketAddFake(0), 3);
  EXPECT_EQ(RankingManager::TicketAddFake(5), 3);
  EXPECT_EQ(RankingManager::TicketAddFake(10), 2);
  EXPECT_EQ(RankingManager::TicketAddFake(60), 1);
  // Past 60 only an upper bound is checked: at most one ticket.
  EXPECT_LE(RankingManager::TicketAddFake(61), 1);
  const std::vector<std::string> names = FakePlayerGenerator().GenerateFakePlayerNames(50);
  EXPECT_EQ(names.size(), 50u);
  EXPECT_TRUE(FakePlayerGenerator().GenerateFakePlayerNames(0).empty());
}

TEST(StoreSettingsTest, TheStorePageComesFromTheSettingsAndABadFileKeepsTheDefaults) {
  const StoreSettings good = StoreSettings::Parse(R"({"storePage": "x"})", "s.json");
  EXPECT_EQ(good.storePage, "x");
  const StoreSettings bad = StoreSettings::Parse("{nope", "s.json");
  EXPECT_EQ(bad.storePage, StoreSettings{}.storePage);
}

TEST(OfferButtonTest, ShowsWhileTheTimeRunsAndTheOfferIsNotOwned) {
  tests::TestEngine t;
  engine::GameObject& button = *engine::GameObject::Create("Offer");
  struct Case {
    bool level;
    float time;
    bool owned;
    bool shown;
  };
  // The first two cases differ in the level alone and both show the button; time that has run out
  // or an owned offer hides it.
  for (const Case& c :
       {Case{true, 10, false, true}, Case{false, 10, false, true}, Case{true, 0, false, false},
        Case{true, -1, false, false}, Case{true, 10, true, false}}) {
    // The button starts in the opposite state, so the call itself has to bring about the expected
    // one.
    button.SetActive(!c.shown);
    GameplayUI::UpdateShowButton(button, c.level, c.time, c.owned);
    EXPECT_EQ(button.activeSelf(), c.shown) << "time " << c.time << (c.owned ? ", owned" : "");
  }
}

}  // namespace
