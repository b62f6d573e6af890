/*
 * Drives the game without a player, once for each screen size, and saves a PNG of each state it
 * reaches. RenderShots hands each size to ShootSize, which builds a ShotRun with an engine,
 * services and display of its own, fills in the data, and loads the splash and then the game
 * scene. The engine's clock moves only in Run, so each picture is a Run that lets the screen
 * settle followed by a Save. The popups are opened, saved and hidden one after another in the same
 * game scene.
 */
#include "app/shots.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/game_setup.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/clock_source.h"
#include "engine/platform/desktop_screen.h"
#include "engine/platform/prefs.h"
#include "engine/render/display.h"
#include "framework/registry/main.h"
#include "framework/ui/ui_manager.h"
#include "game/data/game_data.h"
#include "game/ranking/ranking_manager.h"
#include "game/ranking/ranking_popup.h"
#include "game/shop/offer_popups.h"
#include "game/shop/shop_popup.h"
#include "game/view/booster_popups.h"
#include "game/view/level_end_popups.h"
#include "game/view/notice_popups.h"
#include "game/view/notification_alert.h"
#include "game/view/setting_popup.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/local/local_services.h"
#include "sdk/local/test_ad_overlay.h"

namespace app {
namespace {

// How long the splash waits at most for the advertising, and how often it looks.
constexpr double kAdsWait = 10, kStep = 0.1;

// One popup's picture: name becomes the file name without its extension, and open shows the popup
// through the UI manager it is given.
struct Shot {
  const char* name;
  std::function<engine::Ref<Zorv::Popup>(UIManager&)> open;
};

// T is fixed inside a lambda that captures nothing, so popups of different types fit in one list
// of Shot.
template <class T>
Shot PopupShot(const char* name) {
  return {name,
          [](UIManager& ui) { return engine::Ref<Zorv::Popup>(ui.ShowPopup<T>(/*isHidePrevPopup=*/true)); }};
}

// The largest values the texts must hold.
void FillWithLargestValues() {
  // ShootSize calls this once the engine is built but before the first scene loads, so the scenes
  // start with these values.
  engine::Prefs& prefs = engine::Prefs::Current();
  prefs.SetInt("level_total", 150);
  // The largest 32-bit signed int, ten digits wide.
  GameData::SetCoinData(2147483647);
  GameData::SetIsInterstitialShown(true);
  GameData::SetTimeRaceRanking(172799);
  GameData::SetIsRaceActive(true);
  // The level's own popups count as shown, so that the board's shot has the HUD alone.
  for (const char* key : {"NoAdDiscountShown", "RankingPopupShown", "SupperGoldPopupShown",
                          "ParkingSpacePopupShown", "RatingPopupShown", "RatingPopupShown1"})
    prefs.SetInt(key, 1);
}

class ShotRun {
 public:
  ShotRun(const std::filesystem::path& assets, const std::filesystem::path& folder, glm::ivec2 size)
      : folder_(folder / fmt::format("{}x{}", size.x, size.y)) {
    std::filesystem::create_directories(folder_ / "data");
    engine::Platform platform;
    auto clock = std::make_unique<engine::ManualClock>();
    // Kept for Run. Ownership passes to the platform and then to the engine, so the pointer is
    // good only while engine_ lives.
    clock_ = clock.get();
    platform.clock = std::move(clock);
    engine::ScreenOptions screen;
    screen.size = size;
    screen.offscreen = true;
    platform.screen = engine::DesktopScreen::Open(screen);
    platform.folders.assets = assets;
    platform.folders.data = folder_ / "data";
    // The seed is fixed, so that it does not make one run's pictures differ from another's.
    engine_ = std::make_unique<engine::Engine>(std::move(platform), 7);
    services_ = StartServices(*engine_);
    display_ = std::make_unique<engine::Display>(*engine_);
    display_->graphics().presentEachFrame = false;
    // After the display: a canvas made before the graphics would never be drawn.
    Nerav::TestAdOverlay::Make(*services_);
  }
  // Takes things down in the reverse order of building: the display and the services were made
  // from the engine, so it goes last.
  ~ShotRun() {
    display_.reset();
    services_.reset();
    engine_.reset();
  }

  // Advances the clock by a thirtieth of a second before each frame, however long the frame really
  // takes; Run(2.5) is about 75 frames.
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30) {
      clock_->Advance(1.0 / 30);
      display_->Pump();
      engine_->Frame();
    }
  }
  void Save(const std::string& name) {
    const auto file = folder_ / (name + ".png");
    if (!display_->graphics().SaveScreenshot(file))
      engine::log::Error("{}: the shot could not be written", file.string());
  }
  engine::Engine& engine() { return *engine_; }

 private:
  std::filesystem::path folder_;
  engine::ManualClock* clock_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<Nerav::LocalServices> services_;
  std::unique_ptr<engine::Display> display_;
};

void ShootSize(const std::filesystem::path& assets, const std::filesystem::path& folder, glm::ivec2 size) {
  ShotRun run(assets, folder, size);
  FillWithLargestValues();
  run.engine().scenes().LoadScene(0);
  run.Run(0.6);
  run.Save("splash");
  // The splash starts the game once the advertising is up, so that the level start shows the banner.
  for (double waited = 0; waited < kAdsWait && !Nerav::AdsManager::IsInitialized(); waited += kStep)
    run.Run(kStep);
  // Reached after about 100 looks of 0.1 s at the latest, counted on the manual clock, whether or
  // not the advertising came up.
  run.engine().scenes().LoadScene("Game");
  run.Run(2.5);
  run.Save("board");
  const std::vector<Shot> shots = {
      PopupShot<WinPopup>("win"),
      PopupShot<LosePopup>("lose"),
      PopupShot<ContinuePopup>("continue"),
      PopupShot<ReplayPopup>("replay"),
      PopupShot<ShuffleCarPopup>("shuffle"),
      PopupShot<SortGuestPopup>("sort"),
      PopupShot<VipParkingPopup>("vip"),
      PopupShot<UnlockParkingPopup>("unlock"),
      PopupShot<ShopPopup>("shop"),
      PopupShot<RemoveAdsPopup>("offer_noads"),
      PopupShot<SupperGoldPopup>("offer_coins"),
      PopupShot<ParkingSpacePopup>("offer_slot"),
      PopupShot<RankingPopup>("ranking"),
      PopupShot<SettingPopup>("settings"),
      PopupShot<RatingPopup>("rating"),
      PopupShot<LoadingAdsPopup>("spinner"),
      PopupShot<LoadingPopup>("loading"),
      PopupShot<UpdateVersionPopup>("update"),
  };
  for (const Shot& shot : shots) {
    // Fetched again for each shot. Without it this size ends here, and RenderShots goes on with
    // the next.
    engine::Ref<UIManager> ui = Main::UI();
    if (!ui) {
      engine::log::Error("shots: the game scene has no UI service");
      return;
    }
    engine::Ref<Zorv::Popup> popup = shot.open(*ui);
    run.Run(0.8);
    run.Save(shot.name);
    // The reference can be empty by now. The 0.4 s after hiding gives the popup time to leave
    // before the next one is opened.
    if (popup) popup->Hide();
    run.Run(0.4);
  }
  NotificationAlert::Show("Restore purchase failed. Please try again later!", engine::Color::White(), 3);
  run.Run(0.5);
  run.Save("toast");
}

}  // namespace

int RenderShots(const std::filesystem::path& assets, const std::filesystem::path& folder) {
  try {
    // An exception at one size ends the whole run with 1; pictures already saved stay in their
    // folders.
    for (glm::ivec2 size :
         {glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(1080, 2400), glm::ivec2(1536, 2048)})
      ShootSize(assets, folder, size);
  } catch (const std::exception& error) {
    engine::log::Error("shots: {}", error.what());
    return 1;
  }
  return 0;
}

}  // namespace app
