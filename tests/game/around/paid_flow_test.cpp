// Paying for boosters and for a second chance, with coins and with videos, by taps on the screen.
#include "engine/ui/text.h"
#include "game/board/parking_space.h"
#include "game/data/game_data.h"
#include "game/tracking/tracking.h"
#include "game/view/booster_popups.h"
#include "game/view/level_end_popups.h"
#include "game/view/notification_alert.h"
#include "tests/game/around/flow_fixture.h"
#include "tests/game/play_helpers.h"

namespace around_tests {
namespace {

// Opens each popup by a tap, pays by its coin or video button, and compares the balance, the
// popup's state and the status in the logged event. Coins are set just before paying, so the
// balance afterwards shows the cost. Video buttons are tapped with no settling time, which leaves
// the clock to WatchVideo or to the test's own wait for the advertisement.
TEST(PaidFlowTest, EachBoosterForCoinsOrForAVideo) {
  GameFlow flow(6);
  // One coin short of the price of 1000, so the refusal is tested right at its edge.
  GameData::SetCoinData(999);
  flow.Tap(flow.Hud()->_ShuffleCarButton);
  ASSERT_TRUE(flow.IsOpen<ShuffleCarPopup>());
  const auto sounds = flow.run.Sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "ui_click"), sounds.end()) << "a pressed button clicks";
  flow.Tap(flow.Popup<ShuffleCarPopup>()->_coinButton);
  EXPECT_EQ(flow.run.Toast(), "Not enough gold");
  EXPECT_EQ(flow.Last("shuffle_failed")["params"]["status"], "NotEnoughCoin");
  EXPECT_TRUE(flow.IsOpen<ShuffleCarPopup>());
  GameData::SetCoinData(1000);
  flow.Tap(flow.Popup<ShuffleCarPopup>()->_coinButton);
  EXPECT_EQ(GameData::CoinData(), 0) << "exactly the cost";
  EXPECT_FALSE(flow.IsOpen<ShuffleCarPopup>());
  EXPECT_EQ(flow.Last("shuffle_success")["params"]["status"], "Coin");

  flow.Tap(flow.Hud()->_sortGuestButton);
  ASSERT_TRUE(flow.IsOpen<SortGuestPopup>());
  flow.Tap(flow.Popup<SortGuestPopup>()->_videoButton, 0);
  flow.run.WatchVideo();
  EXPECT_FALSE(flow.IsOpen<SortGuestPopup>());
  EXPECT_EQ(flow.Last("sort_success")["params"]["status"], "Video");

  // The slot costs 2000, which leaves 500.
  GameData::SetCoinData(2500);
  flow.Tap(flow.Hud()->_parkingVipButton);
  ASSERT_TRUE(flow.IsOpen<VipParkingPopup>());
  flow.Tap(flow.Popup<VipParkingPopup>()->_coinButton);
  EXPECT_EQ(GameData::CoinData(), 500);
  EXPECT_EQ(flow.Last("vipslot_success")["params"]["status"], "Coin");
  // The boosters used are joined in the order in which they were paid for, by coins or by video
  // alike.
  EXPECT_EQ(Tracking::Booster, "shuffle_sort_vip");
}

// A rewarded video closed before its reward reports nothing: nothing is paid and the popup waits.
TEST(PaidFlowTest, AVideoClosedEarlyPaysNothingAndKeepsThePopup) {
  GameFlow flow(6);
  flow.Tap(flow.Hud()->_ShuffleCarButton);
  flow.Tap(flow.Popup<ShuffleCarPopup>()->_videoButton, 0);
  ASSERT_TRUE(flow.run.RunUntil([&] { return flow.Ads().showing().has_value(); }, 5));
  // The video has run for just a second when it is closed, which is too short to earn the reward.
  flow.run.Run(1);
  flow.Ads().CloseShowing();
  flow.run.Run(0.8);
  EXPECT_TRUE(flow.IsOpen<ShuffleCarPopup>());
  // Last returns null when no event has the name, so neither a success nor a failure was logged.
  EXPECT_TRUE(flow.Last("shuffle_success").is_null());
  EXPECT_TRUE(flow.Last("shuffle_failed").is_null());
  EXPECT_EQ(Tracking::Booster, "");
}

TEST(PaidFlowTest, ALossContinuedByCoinsOrByAVideo) {
  for (const bool byVideo : {false, true}) {
    // Each way of paying gets its own game and its own loss, so the slot opened by the coins is
    // not there in the video's turn.
    GameFlow flow(2);
    auto game = flow.run.game();
    ASSERT_TRUE(tests::FillWithUnwantedCars(flow.run));
    // The result of the wait is left aside; the assertion after it reports a missing popup
    // together with the way of paying.
    flow.run.RunUntil([&] { return flow.IsOpen<ContinuePopup>(); }, 5);
    ASSERT_TRUE(flow.IsOpen<ContinuePopup>()) << byVideo;
    flow.run.Run(0.5);
    // Read before paying, since continuing opens exactly one more slot.
    const int opened = game->parkingCtrl->countSlotUnlock;
    GameData::SetCoinData(2000);
    if (byVideo) {
      flow.Tap(flow.Popup<ContinuePopup>()->_videoButton, 0);
      flow.run.WatchVideo();
    } else {
      flow.Tap(flow.Popup<ContinuePopup>()->_coinButton);
    }
    EXPECT_FALSE(flow.IsOpen<ContinuePopup>());
    EXPECT_EQ(game->parkingCtrl->countSlotUnlock, opened + 1);
    // Bounds rather than exact sums, so that coins earned as play goes on do not fail the test.
    if (byVideo) {
      EXPECT_GE(GameData::CoinData(), 2000) << "the video costs no coins";
    } else {
      EXPECT_LT(GameData::CoinData(), 2000) << "2000 coins were taken";
    }
    EXPECT_EQ(flow.Last("continue_success")["params"]["status"], byVideo ? "Video" : "Coin");
  }
}

}  // namespace
}  // namespace around_tests
