// Every shipped level of both sets is won through the running game by its recorded tap order, tapped at
// screen points, at 60 frames a second.
#include <gtest/gtest.h>

#include "tests/game/solution_player.h"

namespace tests {
namespace {

struct LevelCase {
  bool easy;
  int level;
};

class EveryLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(EveryLevel, IsWonByItsTapOrder) {
  const LevelCase c = GetParam();
  GameRun run({.level = c.level, .easy = c.easy});
  run.CloseOffers();  // the offers due at the level
  SolutionPlayer player(run, c.easy ? "EasyLevels" : "NewLevels", c.level);
  ASSERT_TRUE(player.PlayAll()) << player.failure;
  auto game = run.game();
  ASSERT_TRUE(run.RunUntil([&] { return game->isWon(); }, 60))
      << "guests left: " << game->totalGuestColor.size() << ", parked " << game->listCarOnPark.size()
      << ", on the board " << game->listCarOnArea.size();
}

std::vector<LevelCase> AllLevels() {
  std::vector<LevelCase> all;
  for (bool easy : {false, true}) {
    for (int level = 1; level <= 150; ++level) all.push_back({easy, level});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, ::testing::ValuesIn(AllLevels()), [](const auto& info) {
  return std::string(info.param.easy ? "Easy" : "New") + std::to_string(info.param.level);
});

}  // namespace
}  // namespace tests
