// Screenshots of a level in mid-play on three screens, with and without the advertisement area, written to
// shots/game/ under the working folder for a person to put beside the mock-ups.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/texture.h"
#include "tests/game/play_helpers.h"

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
