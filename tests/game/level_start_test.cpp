#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "game/board/guest.h"
#include "tests/game/game_fixture.h"

namespace tests {
namespace {

TEST(LevelStart, FirstLevelSpawnsItsCarsAndQueue) {
  GameRun run;
  auto game = run.game();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->listCarOnArea.size(), 4u);
  EXPECT_EQ(game->listCurrGuest.size(), 14u);
  EXPECT_EQ(game->totalGuestColor.size(), 24u);
  EXPECT_EQ(game->parkingCtrl->GetParkAvailable(), 4);
}

// Every shipped level passes the checks and starts with its cars, garages, belts and a full queue.
TEST(LevelStart, EveryShippedLevelStarts) {
  GameRun run;
  auto game = run.game();
  for (bool easy : {false, true}) {
    game->levelCtrl->easyLevel = easy;
    for (int level = 1; level <= LevelsController::MaxLevel; ++level) {
      SCOPED_TRACE(game->levelCtrl->LevelPath(level));
      ASSERT_TRUE(game->levelCtrl->LoadPlayable(level));
      run.t.log().Clear();
      game->SetLevelTotal(level);
      game->ReplayGame();
      run.Step();
      EXPECT_FALSE(run.t.log().Contains(".json:"));
      EXPECT_FALSE(game->listCarOnArea.empty() && game->listConveyorBelt.empty());
      EXPECT_EQ(game->listCurrGuest.size(), std::min<size_t>(14, game->totalGuestColor.size()));
    }
  }
}

}  // namespace
}  // namespace tests
