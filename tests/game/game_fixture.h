// (Header only: the test executable takes only *_test.cpp files.)
// The game scene running headless under a manual clock: the repository's assets and levels, a screen of a
// phone's size, the services SDK on the local services, the engine's input, and taps at screen points the way
// a finger gives them. What the game did is read from the real services: the captured sounds and pulses,
// the UI manager's open popups, the local analytics' events and the local mediation's requests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/desktop_screen.h"
#include "engine/platform/headless_screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/register_render_types.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/text.h"
#include "framework/register_types.h"
#include "framework/register_ui_types.h"
#include "framework/registry/main.h"
#include "framework/ui/ui_manager.h"
#include "game/board/base_car.h"
#include "game/board/levels_controller.h"
#include "game/board/parking_space.h"
#include "game/play/game_play.h"
#include "game/register_game_types.h"
#include "game/startup/register_around_types.h"
#include "game/view/notification_alert.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/config/remote_config.h"
#include "sdk/local/local_services.h"
#include "sdk/local/test_ad_overlay.h"
#include "sdk/register_sdk_types.h"
#include "tests/support/frame_stepping.h"
#include "tests/support/test_engine.h"

namespace tests {

struct GameOptions {
  glm::ivec2 screen{1080, 1920};
  int level = 1;
  bool easy = false;
  bool draw = false;  // an offscreen GL screen that can take screenshots
  bool removeAds = false;
  // The local test ads drawn over the game, and the SDK up before the level starts, as after the splash: the
  // level start's banner shows.
  bool testAds = false;
  int fps = 60;
  std::filesystem::path assets;  // empty: the repository's
  std::string servicesJson;      // the local services' settings; empty: their defaults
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
    Nerav::RegisterSdkTypes();
    RegisterGameTypes();
    engine::RegisterRenderLoaders(t.assets());
    engine::StartReadingAtlases(t.assets());  // while the screen opens
    if (!options.servicesJson.empty())
      std::ofstream(t.dataFolder() / "services.json") << options.servicesJson;
    services_ = std::make_unique<Nerav::LocalServices>(t.world(), t.dataFolder());
    if (options.removeAds) Nerav::DataSdkManager::SetRemoveAdStatus(true);
    sdk_ = engine::Instantiate(*t.assets().LoadTemplate("Templates/NeravSDK"));
    OpenScreen();
    input = std::make_unique<engine::InputState>(t.world());
    ui_ = std::make_unique<engine::UiSystem>(t.world());
    if (options.testAds) {
      Nerav::TestAdOverlay::Make(*services_);
      RunUntil([] { return Nerav::AdsManager::IsInitialized() && Nerav::RemoteConfig::IsInitialized(); }, 10);
    }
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
    ui_.reset();
    input.reset();
  }

  engine::Ref<GamePlay> game() { return t.world().FindFirstObjectByType<GamePlay>(); }
  Nerav::LocalServices& services() { return *services_; }
  // The sounds that started, in order, and the music heard now ("" for none).
  std::vector<std::string> Sounds() { return t.sounds().Clips(engine::AudioEventKind::Play); }
  std::string Music() {
    for (const std::string& clip : t.sounds().Playing())
      if (clip.starts_with("music_")) return clip;
    return "";
  }
  // The names of the analytics events that reached the analytics back end, oldest first.
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& event : services_->localAnalytics().events()) names.push_back(event.name);
    return names;
  }

  template <class T>
  engine::Ref<T> Popup() {
    return Main::UI()->GetPopup<T>();
  }
  template <class T>
  bool IsOpen() {
    auto popup = Popup<T>();
    return popup && popup->IsShowing() && popup->gameObject().activeInHierarchy();
  }
  // The popups showing now.
  size_t OpenPopups() {
    size_t open = 0;
    for (const auto& popup : Main::UI()->GetAllPopups())
      if (popup && popup->IsShowing() && popup->gameObject().activeInHierarchy()) ++open;
    return open;
  }
  // The toast's text while it shows, else "".
  std::string Toast() {
    auto toast = Popup<NotificationAlert>();
    return toast && toast->IsShowing() ? toast->_msgText->text() : "";
  }
  // Watches the rewarded video on screen to its end and closes it, as a player would.
  void WatchVideo() {
    Nerav::LocalMediation& ads = services_->localMediation();
    ASSERT_TRUE(RunUntil([&] { return ads.showing().has_value(); }, 5)) << "no video came up";
    Run(Nerav::LocalMediation::kRewardSeconds + 0.2);
    ads.CloseShowing();
    Run(0.8);
  }
  // Closes every popup showing, as a player would before playing on: the offers due at a level.
  void CloseOffers() {
    for (const auto& popup : Main::UI()->GetAllPopups())
      if (popup && popup->IsShowing()) popup->Hide();
    Run(0.6);
  }
  double frame() const { return 1.0 / options_.fps; }
  void Step() { t.Step(frame()); }

  glm::vec2 ScreenPoint(glm::vec2 world) {
    return {engine::Camera::main()->WorldToScreenPoint(glm::vec3(world, 0))};
  }
  // A finger down and up at a screen point, within one frame, and gone from the screen after.
  void TapScreen(glm::vec2 screen) {
    input->QueuePointer(engine::PointerAction::Move, screen);
    input->QueuePointer(engine::PointerAction::Down, screen);
    input->QueuePointer(engine::PointerAction::Up, screen);
    input->QueuePointerLeave();
    Step();
  }
  void TapWorld(glm::vec2 world) { TapScreen(ScreenPoint(world)); }
  // The screen point at the middle of a button of the canvas.
  static glm::vec2 ButtonPoint(const engine::Button& button) {
    auto* rect = dynamic_cast<const engine::RectTransform*>(&button.transform());
    if (!rect) return {-1, -1};
    const glm::vec3 centre = rect->TransformPoint(glm::vec3(rect->rect().center(), 0));
    return engine::RectTransformUtility::WorldToScreenPoint(nullptr, centre);
  }
  // A finger on the middle of a button of the canvas, then time for the popup's transition.
  void TapButton(const engine::Ref<engine::Button>& button, double settle = 0.6) {
    ASSERT_TRUE(button) << "no such button";
    ASSERT_TRUE(dynamic_cast<engine::RectTransform*>(&button->transform()));
    TapScreen(ButtonPoint(*button));
    Run(settle);
  }

  engine::Graphics* graphics() { return graphics_.get(); }
  // The headless screen changes shape.
  void Resize(glm::ivec2 size) {
    ASSERT_TRUE(headless_) << "only the headless screen changes shape";
    headless_->Resize(size);
  }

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
      // The density of the real window of this size, so that things sized in dp (the banner) measure alike.
      headless_ =
          std::make_unique<engine::HeadlessScreen>(options_.screen, engine::DefaultDpi(options_.screen));
      graphics_ = std::make_unique<engine::Graphics>(t.world(), *headless_, nullptr);
    }
  }

  GameOptions options_;
  std::unique_ptr<Nerav::LocalServices> services_;
  engine::Ref<engine::GameObject> sdk_;
  std::unique_ptr<engine::HeadlessScreen> headless_;
  std::unique_ptr<engine::DesktopScreen> desktop_;
  std::unique_ptr<engine::Graphics> graphics_;
  std::unique_ptr<engine::UiSystem> ui_;
};

}  // namespace tests
