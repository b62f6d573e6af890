// (Header only: the test executable takes only *_test.cpp files.)
// The whole game as a player meets it, for the monkey: the game scene headless under a manual clock, the
// services SDK on the local stand-ins (configured by a services.json written before they start), the
// test-ad overlay with its close button and the store's sheet, the real HUD and popups.
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/platform/app_events.h"
#include "sdk/local/test_ad_overlay.h"
#include "tests/game/game_fixture.h"

namespace monkey {

class MonkeyGame {
 public:
  MonkeyGame(int level, glm::ivec2 screen, const std::string& servicesJson)
      : run({.screen = screen, .level = level, .servicesJson = servicesJson}), screen_(screen) {
    overlay_ = Nerav::TestAdOverlay::Make(run.services());
    run.Run(3);  // the SDK starts and loads its first advertisements
    run.game()->ReplayGame();
    run.Run(0.5);
  }

  // The application goes to the background for `seconds` and comes back, the way the desktop loop does
  // it: the system's event, the engine's pause (no frames run meanwhile), then the way back.
  void VisitBackground(double seconds) {
    engine::AppEvents::Get().background.Invoke();
    run.t.engine().SetBackground(true);
    run.t.clock().Advance(seconds);
    engine::AppEvents::Get().foreground.Invoke();
    run.t.engine().SetBackground(false);
  }

  Nerav::LocalServices& services() { return run.services(); }
  glm::ivec2 screen() const { return screen_; }

  tests::GameRun run;

 private:
  glm::ivec2 screen_;
  engine::Ref<Nerav::TestAdOverlay> overlay_;
};

}  // namespace monkey
