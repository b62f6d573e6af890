// A tap is the popup's or the board's, never both: while a popup is open or closing, taps on the screen it
// covers do not reach the board, and a new level takes no tap before its board is shown.
#include <gtest/gtest.h>

#include "game/view/setting_popup.h"
#include "tests/game/play_helpers.h"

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

}  // namespace
}  // namespace tests
