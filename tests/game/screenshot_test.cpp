// Screenshots of a level in mid-play on three screens, with and without the advertisement area, written to
// shots/game/ under the working folder, for a person to judge by eye.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/texture.h"
#include "tests/game/play_helpers.h"
#include "tests/game/solution_player.h"

namespace tests {
namespace {

struct Shot {
  glm::ivec2 size;
  bool removeAds;
  int level;
};

class Screenshots : public ::testing::TestWithParam<Shot> {};

TEST_P(Screenshots, MidPlay) {
  const Shot shot = GetParam();
  GameRun run({.screen = shot.size, .level = shot.level, .draw = true, .removeAds = shot.removeAds});
  auto game = run.game();
  ASSERT_TRUE(game);
  // Cars the queue wants drive to the slots, and the guests are boarding when the picture is taken.
  for (int taps = 0; taps < 3; ++taps) {
    const int head = game->listCurrGuest.front()->color;
    if (!TapClearCar(run, [&](const BaseCar& car) { return car.color == head; })) {
      TapClearCar(run, [](const BaseCar&) { return true; });
    }
    run.Run(0.6);
  }
  run.Run(0.4);
  const auto frame = run.graphics()->Screenshot();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->width(), shot.size.x);
  std::filesystem::create_directories("shots/game");
  const std::string name = fmt::format("shots/game/level{}_{}x{}{}.png", shot.level, shot.size.x, shot.size.y,
                                       shot.removeAds ? "_noads" : "");
  EXPECT_TRUE(frame->SavePng(name));
}

INSTANTIATE_TEST_SUITE_P(Screens, Screenshots,
                         ::testing::Values(Shot{{1080, 1920}, false, 27}, Shot{{1080, 1920}, true, 27},
                                           Shot{{1080, 2400}, false, 27}, Shot{{1080, 2400}, true, 103},
                                           Shot{{1536, 2048}, false, 103}, Shot{{1536, 2048}, true, 100}));

}  // namespace
}  // namespace tests

namespace tests {
namespace {

void Save(GameRun& run, const std::string& name) {
  const auto frame = run.graphics()->Screenshot();
  ASSERT_TRUE(frame);
  std::filesystem::create_directories("shots/game");
  EXPECT_TRUE(frame->SavePng("shots/game/" + name + ".png"));
}

// The plain level-end popups over the board, as a player meets them.
TEST(PopupShots, ContinueAndWin) {
  {
    GameRun run({.level = 2, .draw = true});
    ASSERT_TRUE(FillWithUnwantedCars(run));
    ASSERT_TRUE(run.RunUntil([&] { return run.game()->lossPending(); }, 5));
    run.Run(1.5);
    Save(run, "popup_continue");
  }
  GameRun run({.level = 1, .draw = true});
  SolutionPlayer player(run, "NewLevels", 1);
  ASSERT_TRUE(player.PlayAll()) << player.failure;
  ASSERT_TRUE(run.RunUntil([&] { return run.game()->isWon(); }, 30));
  run.Run(1.5);
  Save(run, "popup_win");
}

}  // namespace
}  // namespace tests
