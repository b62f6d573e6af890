// A tap is the popup's or the board's, never both: while a popup is open or closing, taps on the screen it
// covers do not reach the board, and a new level takes no tap before its board is shown.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/view/level_end_popups.h"
#include "game/view/setting_popup.h"
#include "tests/game/play_helpers.h"
#include "tests/game/solution_player.h"

namespace tests {
namespace {

// A car under an open popup, and under the same popup while it closes, stays where it is.
TEST(PopupTaps, ACarUnderAnOpenOrClosingPopupTakesNoTap) {
  GameRun run({.level = 1});
  run.CloseOffers();
  auto game = run.game();
  engine::Ref<BaseCar> car;
  for (const auto& c : game->listCarOnArea)
    if (IsClear(*c) && FrontCarAt(*game, c->startPos) == c) car = c;
  ASSERT_TRUE(car);
  Main::UI()->ShowPopup<SettingPopup>(true);
  run.Run(0.6);
  run.TapWorld(car->startPos);
  EXPECT_FALSE(car->hasLeft()) << "through the open popup";
  run.Popup<SettingPopup>()->Hide();
  run.TapWorld(car->startPos);
  EXPECT_FALSE(car->hasLeft()) << "through the closing popup";
  run.Run(0.6);
  run.TapWorld(car->startPos);
  EXPECT_TRUE(car->hasLeft()) << "the board takes taps again once the popup has gone";
}

// Three quick taps on the win popup's "Next level": the first starts the next level, and the others fall on
// the closing popup or on a board not yet shown; no car of the new level leaves.
struct QuickTaps {
  const char* what;
  int framesApart;  // from one finger down to the next, at 60 frames a second; 0: all in one frame
  int heldFrames;   // from a finger down to its lift; 0: within the frame it went down
};

class NextLevelTaps : public ::testing::TestWithParam<QuickTaps> {};

TEST_P(NextLevelTaps, NoCarOfTheNextLevelLeaves) {
  const QuickTaps c = GetParam();
  GameRun run({.screen = {540, 960}, .level = 1});
  run.CloseOffers();
  SolutionPlayer player(run, "NewLevels", 1);
  ASSERT_TRUE(player.PlayAll()) << player.failure;
  ASSERT_TRUE(run.RunUntil([&] { return run.IsOpen<WinPopup>(); }, 60));
  run.Run(0.6);  // the popup has opened
  const glm::vec2 next = GameRun::ButtonPoint(*run.Popup<WinPopup>()->_btnNextLevel);
  std::vector<std::pair<int, engine::PointerAction>> presses;  // frame, action
  for (int tap = 0; tap < 3; ++tap) {
    presses.emplace_back(tap * c.framesApart, engine::PointerAction::Down);
    presses.emplace_back(tap * c.framesApart + c.heldFrames, engine::PointerAction::Up);
  }
  std::ranges::stable_sort(presses, {}, &std::pair<int, engine::PointerAction>::first);
  auto game = run.game();
  std::vector<engine::Ref<BaseCar>> nextCars;
  for (int frame = 0, i = 0; i < int(presses.size()); ++frame) {
    for (; i < int(presses.size()) && presses[size_t(i)].first == frame; ++i) {
      run.input->QueuePointer(engine::PointerAction::Move, next);
      run.input->QueuePointer(presses[size_t(i)].second, next);
    }
    run.Step();
    if (nextCars.empty() && game->LevelTotal() == 2 && !run.IsOpen<WinPopup>())
      nextCars = game->listCarOnArea;
  }
  run.Run(1.5);
  ASSERT_FALSE(nextCars.empty()) << "the next level did not start";
  EXPECT_EQ(game->LevelTotal(), 2);
  for (const auto& car : nextCars) EXPECT_FALSE(car->hasLeft()) << "a car of the next level left";
  EXPECT_EQ(game->countCarMove, 0);
  EXPECT_TRUE(game->listCarOnPark.empty());
  const auto names = run.EventNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "level_start"), 2) << "one start of each level";
  EXPECT_TRUE(TapClearCar(run, [](const BaseCar&) { return true; })) << "the board, once seen, takes taps";
}

INSTANTIATE_TEST_SUITE_P(
    Spacings, NextLevelTaps,
    ::testing::Values(QuickTaps{.what = "sameFrame", .framesApart = 0, .heldFrames = 0},
                      QuickTaps{.what = "apart80ms", .framesApart = 5, .heldFrames = 0},
                      QuickTaps{.what = "apart100msHeld50ms", .framesApart = 6, .heldFrames = 3},
                      QuickTaps{.what = "apart140msHeld40ms", .framesApart = 8, .heldFrames = 2},
                      QuickTaps{.what = "apart150msHeld80ms", .framesApart = 9, .heldFrames = 5}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tests
