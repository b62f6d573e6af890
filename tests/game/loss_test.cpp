// Losing a level by filling the lot with cars nobody waits for, the continue offer, and the lose popup once
// every slot has been opened.
#include <gtest/gtest.h>

#include "game/data/game_data.h"
#include "game/tracking/tracking.h"
#include "game/view/level_end_popups.h"
#include "tests/game/play_helpers.h"

namespace tests {
namespace {

class Loss : public ::testing::TestWithParam<int> {};

TEST_P(Loss, FullLotOffersTheContinue) {
  GameRun run({.level = 2, .fps = GetParam()});
  auto game = run.game();
  ASSERT_TRUE(FillWithUnwantedCars(run));
  ASSERT_TRUE(run.RunUntil([&] { return game->lossPending(); }, 5));
  EXPECT_EQ(run.Toast(), "The parking space is full");
  EXPECT_FALSE(run.IsOpen<ContinuePopup>()) << "the popup waits a second";
  run.Run(1.1);
  ASSERT_TRUE(run.IsOpen<ContinuePopup>());
  EXPECT_FALSE(run.IsOpen<LosePopup>());
  EXPECT_EQ(run.Music(), "") << "the loss stops the music";

  // The continue, paid for on the screen, opens one more slot and sorts the queue.
  const int opened = game->parkingCtrl->countSlotUnlock;
  GameData::SetCoinData(ContinuePopup::kGoldCost);
  run.TapButton(run.Popup<ContinuePopup>()->_coinButton);
  EXPECT_EQ(game->parkingCtrl->countSlotUnlock, opened + 1);
  EXPECT_EQ(Tracking::NumUnlock, opened + 1);
  EXPECT_NE(Tracking::Booster.find("continue"), std::string::npos);
  EXPECT_EQ(run.Music(), "music_ingame");
  EXPECT_FALSE(run.IsOpen<ContinuePopup>());
}

// With every slot open from the start, a full lot goes straight to the lose popup; its replay starts afresh.
TEST(Loss, EverySlotOpenLosesWithoutTheOffer) {
  bool lost = false;
  for (int level = 20; level <= 60 && !lost; ++level) {
    GameRun run({.level = level});
    run.t.engine().prefs().SetInt("numUnlockDefault", 7);
    auto game = run.game();
    game->ReplayGame();
    if (!FillWithUnwantedCars(run)) continue;
    lost = true;
    SCOPED_TRACE(level);
    ASSERT_TRUE(run.RunUntil([&] { return game->lossPending(); }, 5));
    run.Run(1.1);
    EXPECT_TRUE(game->parkingCtrl->CheckFullAllSlot());
    ASSERT_TRUE(run.IsOpen<LosePopup>());
    EXPECT_FALSE(run.IsOpen<ContinuePopup>());
    run.t.engine().prefs().SetInt("numUnlockDefault", 4);
    run.TapButton(run.Popup<LosePopup>()->_replayButton);
    EXPECT_EQ(game->parkingCtrl->countSlotUnlock, 4);
    EXPECT_EQ(game->LevelTotal(), level) << "a loss keeps the level";
    EXPECT_FALSE(run.IsOpen<LosePopup>());
  }
  EXPECT_TRUE(lost) << "no level from 20 to 60 could be filled with unwanted cars";
}

INSTANTIATE_TEST_SUITE_P(Rates, Loss, ::testing::Values(30, 60, 144));

// A loss waits a second; a level start meanwhile drops it, and so does a booster that frees a slot.
TEST(Loss, PendingLossIsDroppedByARestartOrARescue) {
  for (const bool restart : {true, false}) {
    GameRun run({.level = 2});
    auto game = run.game();
    ASSERT_TRUE(FillWithUnwantedCars(run));
    ASSERT_TRUE(run.RunUntil([&] { return game->lossPending(); }, 5));
    if (restart) {
      game->ReplayGame();
    } else {
      game->UnlockVipSlot();  // a free slot: the head guest is no longer stuck
    }
    run.Run(2);
    EXPECT_FALSE(run.IsOpen<ContinuePopup>()) << (restart ? "restart" : "rescue");
  }
}

}  // namespace
}  // namespace tests
