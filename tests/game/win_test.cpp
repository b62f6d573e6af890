// Real levels won by their tap order at screen points, at three frame rates.
#include <gtest/gtest.h>

#include "game/board/guest.h"
#include "game/view/level_end_popups.h"
#include "tests/game/solution_player.h"

namespace tests {
namespace {

struct WinCase {
  const char* what;
  int level;
  // Handed to GameRun as its frame rate, so the same taps are played with long and with short
  // steps.
  int fps;
};

class Win : public ::testing::TestWithParam<WinCase> {};

TEST_P(Win, TapOrderWinsTheLevelOnce) {
  const WinCase c = GetParam();
  GameRun run({.level = c.level, .fps = c.fps});
  run.CloseOffers();  // the offers due at the level
  SolutionPlayer player(run, "NewLevels", c.level);
  ASSERT_TRUE(player.PlayAll()) << player.failure;
  auto game = run.game();
  // Gives the last guests and cars up to 60 seconds after the final tap. In the failure text, head
  // -1 means the queue is empty.
  ASSERT_TRUE(run.RunUntil([&] { return game->isWon(); }, 60))
      << "guests left: " << game->totalGuestColor.size() << " head "
      << (game->listCurrGuest.empty() ? -1 : game->listCurrGuest[0]->color) << " parked "
      << game->listCarOnPark.size() << " on board " << game->listCarOnArea.size() << " moving "
      << game->countCarMove;
  // The counter has already moved on at the win itself, before any popup shows.
  EXPECT_EQ(game->LevelTotal(), c.level + 1);
  EXPECT_EQ(run.OpenPopups(), 0u) << "the win popup waits a second";
  // Takes the clock past the popup's one-second wait. The check for no popup has to come before
  // this run, and the check for exactly one after it.
  run.Run(1.2);
  EXPECT_EQ(run.OpenPopups(), 1u);
  EXPECT_TRUE(run.IsOpen<WinPopup>());
  const auto names = run.EventNames();
  // Exactly one event, so a win reported again on a later frame fails here.
  EXPECT_EQ(std::count(names.begin(), names.end(), "level_win"), 1);
  // Time for the last full cars to drive off before the lot and the count of moving cars are
  // checked.
  run.Run(2);
  EXPECT_TRUE(game->listCarOnPark.empty()) << "every full car drove off";
  EXPECT_EQ(game->countCarMove, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, Win,
                         ::testing::Values(WinCase{"plain", 1, 30}, WinCase{"plain", 1, 60},
                                           WinCase{"plain", 1, 144}, WinCase{"mystery", 10, 30},
                                           WinCase{"mystery", 10, 60}, WinCase{"mystery", 10, 144},
                                           WinCase{"garage", 100, 30}, WinCase{"garage", 100, 60},
                                           WinCase{"garage", 100, 144}, WinCase{"belt", 103, 30},
                                           WinCase{"belt", 103, 60}, WinCase{"belt", 103, 144}),
                         [](const auto& info) {
                           // Test names must be unique, and the label alone repeats for each frame
                           // rate: "plain" at 30 becomes plain_30fps.
                           return std::string(info.param.what) + "_" + std::to_string(info.param.fps) + "fps";
                         });

}  // namespace
}  // namespace tests
