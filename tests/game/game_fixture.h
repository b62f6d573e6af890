// (Header only: the test executable takes only *_test.cpp files.)
// The game scene running headless under a manual clock: the repository's assets and levels, a screen of a
// phone's size, the engine's input, and taps at screen points the way a finger gives them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/desktop_screen.h"
#include "engine/platform/headless_screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/register_render_types.h"
#include "engine/render/sprite.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/register_ui_types.h"
#include "framework/register_types.h"
#include "framework/register_ui_types.h"
#include "game/board/base_car.h"
#include "game/board/levels_controller.h"
#include "game/board/parking_space.h"
#include "game/play/game_play.h"
#include "game/register_game_types.h"
#include "game/view/local_game_services.h"
#include "tests/support/frame_stepping.h"
#include "tests/support/test_engine.h"

namespace tests {

struct GameOptions {
  glm::ivec2 screen{1080, 1920};
  int level = 1;
  bool easy = false;
  bool draw = false;  // an offscreen GL screen that can take screenshots
  bool removeAds = false;
  int fps = 60;
  std::filesystem::path assets;  // empty: the repository's
};

class GameRun : public FrameStepping<GameRun> {
 public:
  explicit GameRun(const GameOptions& options = {})
      : t(options.assets.empty() ? RepositoryAssets() : options.assets), options_(options) {
    if (std::getenv("GAME_TEST_LOG"))
      engine::log::SetSink([](engine::LogLevel, std::string_view l) {
        std::fprintf(stderr, "%.*s\n", int(l.size()), l.data());
      });
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    RegisterFrameworkTypes();
    RegisterFrameworkUiTypes();
    RegisterGameTypes();
    engine::RegisterRenderLoaders(t.assets());
    engine::StartReadingAtlases(t.assets());  // while the screen opens
    auto services = std::make_unique<LocalGameServices>();
    services->removeNative = options.removeAds;
    services_ = services.get();
    GameServices::Install(std::move(services));
    OpenScreen();
    input = std::make_unique<engine::InputState>(t.world());
    ui_ = std::make_unique<engine::UiSystem>(t.world());
    t.engine().prefs().SetInt("level_total", options.level);
    t.scenes().LoadScene("Game");
    Step();  // the scene is built at the end of this frame and starts in the next
    if (options.easy) {
      Step();
      game()->levelCtrl->easyLevel = true;
      game()->ReplayGame();
    }
    Step();
  }
  ~GameRun() {
    GameServices::Install(nullptr);
    ui_.reset();
    input.reset();
  }

  engine::Ref<GamePlay> game() { return t.world().FindFirstObjectByType<GamePlay>(); }
  LocalGameServices& services() { return *services_; }
  double frame() const { return 1.0 / options_.fps; }
  void Step() { t.Step(frame()); }

  glm::vec2 ScreenPoint(glm::vec2 world) {
    return {engine::Camera::main()->WorldToScreenPoint(glm::vec3(world, 0))};
  }
  // A finger down and up at a screen point, within one frame.
  void TapScreen(glm::vec2 screen) {
    input->QueuePointer(engine::PointerAction::Move, screen);
    input->QueuePointer(engine::PointerAction::Down, screen);
    input->QueuePointer(engine::PointerAction::Up, screen);
    Step();
  }
  void TapWorld(glm::vec2 world) { TapScreen(ScreenPoint(world)); }

  engine::Graphics* graphics() { return graphics_.get(); }

  TestEngine t;
  std::unique_ptr<engine::InputState> input;

 private:
  void OpenScreen() {
    if (options_.draw) {
      engine::ScreenOptions screen;
      screen.size = options_.screen;
      screen.offscreen = true;
      desktop_ = engine::DesktopScreen::Open(screen);
      graphics_ = std::make_unique<engine::Graphics>(t.world(), *desktop_, &desktop_->gpu());
      graphics_->presentEachFrame = false;
    } else {
      headless_ = std::make_unique<engine::HeadlessScreen>(options_.screen);
      graphics_ = std::make_unique<engine::Graphics>(t.world(), *headless_, nullptr);
    }
  }

  GameOptions options_;
  LocalGameServices* services_ = nullptr;
  std::unique_ptr<engine::HeadlessScreen> headless_;
  std::unique_ptr<engine::DesktopScreen> desktop_;
  std::unique_ptr<engine::Graphics> graphics_;
  std::unique_ptr<engine::UiSystem> ui_;
};

}  // namespace tests
