#include <gtest/gtest.h>

#include "game/board/guest.h"
#include "tests/game/game_fixture.h"

namespace tests {
namespace {

TEST(LevelStart, FirstLevelSpawnsItsCarsAndQueue) {
  GameRun run;
  auto game = run.game();
  for (const auto& line : run.t.log().lines()) std::printf("%s\n", line.c_str());
  ASSERT_TRUE(game);
  EXPECT_EQ(game->listCarOnArea.size(), 4u);
  EXPECT_EQ(game->listCurrGuest.size(), 14u);
  EXPECT_EQ(game->totalGuestColor.size(), 24u);
  EXPECT_EQ(game->parkingCtrl->GetParkAvailable(), 4);
}

}  // namespace
}  // namespace tests
