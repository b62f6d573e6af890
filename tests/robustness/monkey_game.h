// (Header only: the test executable takes only *_test.cpp files.)
// The whole game as a player meets it, for the monkey: the game scene headless under a manual clock, the
// services SDK on the local stand-ins (configured by a services.json written before they start), the
// test-ad overlay with its close button and the store's sheet, the real HUD and popups.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/platform/app_events.h"
#include "framework/register_ui_types.h"
#include "game/startup/register_around_types.h"
#include "sdk/local/local_services.h"
#include "sdk/local/test_ad_overlay.h"
#include "sdk/register_sdk_types.h"
#include "tests/game/game_fixture.h"

namespace monkey {

class MonkeyGame {
 public:
  MonkeyGame(int level, glm::ivec2 screen, const std::string& servicesJson)
      : run(Options(level, screen)), screen_(screen), data_(run.t.dataFolder()) {
    if (!servicesJson.empty()) std::ofstream(data_ / "services.json") << servicesJson;
    services_ = std::make_unique<Nerav::LocalServices>(run.t.world(), data_);
    sdk_ = engine::Instantiate(*run.t.assets().LoadTemplate("Templates/NeravSDK"));
    overlay_ = Nerav::TestAdOverlay::Make(*services_);
    run.services().gameUi = true;
    run.Run(3);  // the SDK starts and loads its first advertisements
    run.game()->ReplayGame();
    run.Run(0.5);
  }

  static tests::GameOptions Options(int level, glm::ivec2 screen) {
    Nerav::RegisterSdkTypes();
    RegisterFrameworkUiTypes();
    RegisterAroundTypes();
    tests::GameOptions options;
    options.level = level;
    options.screen = screen;
    return options;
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

  Nerav::LocalServices& services() { return *services_; }
  glm::ivec2 screen() const { return screen_; }

  tests::GameRun run;

 private:
  glm::ivec2 screen_;
  std::filesystem::path data_;
  std::unique_ptr<Nerav::LocalServices> services_;
  engine::Ref<engine::GameObject> sdk_;
  engine::Ref<Nerav::TestAdOverlay> overlay_;
};

}  // namespace monkey
