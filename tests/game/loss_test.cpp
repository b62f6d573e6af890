// Losing a level by filling the lot with cars nobody waits for, the continue offer, and the lose popup once
// every slot has been opened.
#include <gtest/gtest.h>

#include "game/data/game_data.h"
#include "game/tracking/tracking.h"
#include "game/view/plain_popups.h"
#include "tests/game/play_helpers.h"

namespace tests {
namespace {

int Count(const std::vector<GamePopup>& popups, GamePopup popup) {
  return int(std::count(popups.begin(), popups.end(), popup));
}

class Loss : public ::testing::TestWithParam<int> {};

TEST_P(Loss, FullLotOffersTheContinue) {
  GameRun run({.level = 2, .fps = GetParam()});
  auto game = run.game();
  auto popups = run.t.world().FindFirstObjectByType<PlainPopups>();
  LocalGameServices& services = run.services();
  ASSERT_TRUE(FillWithUnwantedCars(run));
  ASSERT_TRUE(run.RunUntil([&] { return game->lossPending(); }, 5));
  EXPECT_EQ(services.toasts.back(), "The parking space is full");
  EXPECT_TRUE(services.popups.empty()) << "the popup waits a second";
  run.Run(1.1);
  ASSERT_EQ(Count(services.popups, GamePopup::Continue), 1);
  EXPECT_EQ(services.playingMusic(), "") << "the loss stops the music";

  // The continue, pressed on the screen, opens one more slot and sorts the queue.
  const int opened = game->parkingCtrl->countSlotUnlock;
  PressButton(run, *popups->continueYes);
  EXPECT_EQ(game->parkingCtrl->countSlotUnlock, opened + 1);
  EXPECT_EQ(Tracking::NumUnlock, opened + 1);
  EXPECT_NE(Tracking::Booster.find("continue"), std::string::npos);
  EXPECT_EQ(services.playingMusic(), "music_ingame");
  EXPECT_FALSE(popups->continuePanel->activeSelf());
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
    ASSERT_EQ(Count(run.services().popups, GamePopup::Lose), 1);
    EXPECT_EQ(Count(run.services().popups, GamePopup::Continue), 0);
    auto popups = run.t.world().FindFirstObjectByType<PlainPopups>();
    EXPECT_TRUE(popups->losePanel->activeSelf());
    run.t.engine().prefs().SetInt("numUnlockDefault", 4);
    PressButton(run, *popups->loseReplay);
    EXPECT_EQ(game->parkingCtrl->countSlotUnlock, 4);
    EXPECT_EQ(game->LevelTotal(), level) << "a loss keeps the level";
    EXPECT_FALSE(popups->losePanel->activeSelf());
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
    EXPECT_EQ(Count(run.services().popups, GamePopup::Continue), 0) << (restart ? "restart" : "rescue");
  }
}

}  // namespace
}  // namespace tests
