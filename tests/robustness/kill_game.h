// (Header only.) The game as the shipped executable starts it (the same types, the same local services over
// the same data folder, the first scene of the build list), over a headless screen and a clock that moves one
// frame's time per frame, paced to a multiple of real time so that a kill from outside lands in any frame.
// After every frame it writes to the journal what the player was shown in it.
#pragma once

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "app/game_setup.h"
#include "engine/audio/headless_audio_out.h"
#include "engine/engine.h"
#include "engine/platform/desktop_network.h"
#include "engine/platform/headless_screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/registry/main.h"
#include "framework/ui/ui_manager.h"
#include "game/data/game_data.h"
#include "game/play/game_play.h"
#include "game/view/level_end_popups.h"
#include "sdk/local/local_services.h"
#include "sdk/local/test_ad_overlay.h"
#include "tests/robustness/kill_journal.h"
#include "tests/support/frame_stepping.h"

namespace kills {

struct GameOptions {
  std::filesystem::path assets, data, journal;
  double speed = 4;  // game seconds per real second
};

class KillGame : public tests::FrameStepping<KillGame> {
 public:
  explicit KillGame(const GameOptions& options) : options_(options) {
    engine::Platform platform;
    auto clock = std::make_unique<engine::ManualClock>();
    clock_ = clock.get();
    platform.clock = std::move(clock);
    platform.screen = std::make_unique<engine::HeadlessScreen>(glm::ivec2{1080, 1920});
    auto network = std::make_unique<engine::HeadlessNetwork>();
    network->SetReachability(engine::Reachability::ViaLocalArea);  // as a desktop on a network
    platform.network = std::move(network);
    auto sounds = std::make_unique<engine::CapturingAudioOut>();
    sounds_ = sounds.get();
    platform.audio = std::move(sounds);
    platform.folders.assets = options.assets;
    platform.folders.data = options.data;
    std::filesystem::create_directories(options.data);
    app::RegisterAllTypes();
    engine_ = std::make_unique<engine::Engine>(std::move(platform), 1);
    display_ = std::make_unique<engine::Display>(*engine_);
    services_ = app::StartServices(*engine_);
    Nerav::TestAdOverlay::Make(*services_);
    engine_->scenes().LoadScene(0);
    started_ = std::chrono::steady_clock::now();
  }
  ~KillGame() { display_.reset(); }

  // What the store and the preferences hold as the game starts (before its first frame).
  void JournalStart(const std::string& openTransactions) {
    coins_ = GameData::CoinData();
    AppendLine(options_.journal, "start " + State() + " open=" + openTransactions);
  }
  std::string State() const {
    return "level=" + std::to_string(engine_->prefs().GetInt("level_total", 1)) +
           " coins=" + std::to_string(GameData::CoinData()) +
           " noads=" + std::to_string(GameData::IsRemoveAdsForever() ? 1 : 0);
  }
  void Journal(const std::string& line) { AppendLine(options_.journal, line); }

  // One frame of 1/60 s, then what it showed, then a sleep down to the pace.
  void Step() {
    clock_->Advance(frame());
    display_->Pump();
    engine_->Frame();
    AfterFrame();
    ++frames_;
    const auto due =
        started_ + std::chrono::duration<double>(static_cast<double>(frames_) * frame() / options_.speed);
    std::this_thread::sleep_until(due);
  }

  double frame() const { return 1.0 / 60; }
  engine::Ref<GamePlay> game() { return engine_->world().FindFirstObjectByType<GamePlay>(); }
  Nerav::LocalServices& local() { return *services_; }
  std::vector<std::string> Sounds() const { return sounds_->Clips(engine::AudioEventKind::Play); }
  engine::Engine& engine() { return *engine_; }

  void TapScreen(glm::vec2 screen) {
    auto& input = display_->input();
    input.QueuePointer(engine::PointerAction::Move, screen);
    input.QueuePointer(engine::PointerAction::Down, screen);
    input.QueuePointer(engine::PointerAction::Up, screen);
    Step();
  }
  void TapWorld(glm::vec2 world) {
    TapScreen(glm::vec2(engine::Camera::main()->WorldToScreenPoint(glm::vec3(world, 0))));
  }
  // A finger on the middle of a button of the canvas.
  bool TapButton(const engine::Ref<engine::Button>& button) {
    auto* rect = button ? dynamic_cast<engine::RectTransform*>(&button->transform()) : nullptr;
    if (!rect || !button->gameObject().activeInHierarchy()) return false;
    const glm::vec3 centre = rect->TransformPoint(glm::vec3(rect->rect().center(), 0));
    TapScreen(engine::RectTransformUtility::WorldToScreenPoint(nullptr, centre));
    return true;
  }

  // SolutionPlayer reads the world through `t.world()`.
  struct World {
    KillGame* game;
    engine::World& world() { return game->engine_->world(); }
  } t{this};

  int wonLevel = 0;    // the level of the win popup that showed last
  std::string buying;  // the product whose purchase is under way

 private:
  // Journals a win popup as it opens, a purchase reported paid, and the balance as it changes.
  void AfterFrame() {
    engine::Ref<UIManager> ui = Main::UI();
    engine::Ref<WinPopup> win = ui ? ui->GetPopup<WinPopup>() : nullptr;
    const bool winShowing = win && win->IsShowing();
    if (winShowing && !winShowing_) {
      wonLevel = engine_->prefs().GetInt("level_total", 1) - 1;
      Journal("won " + std::to_string(wonLevel) + " coins=" + std::to_string(GameData::CoinData()));
    }
    winShowing_ = winShowing;
    // Marks that the runner aims its kills by: the last few guests, and the win's save.
    if (engine::Ref<GamePlay> play = game()) {
      const bool nearWin = !play->totalGuestColor.empty() && play->totalGuestColor.size() <= 4;
      if (nearWin && !nearWin_) Journal("mark nearwin");
      nearWin_ = nearWin;
      if (play->isWon() && !saidWon_) Journal("mark winsave");
      saidWon_ = play->isWon();
    }
    // The purchase's sound plays in the same call that reports it paid and flies its coins in.
    const auto& sounds = sounds_->events();
    for (; soundsSeen_ < sounds.size(); ++soundsSeen_) {
      if (sounds[soundsSeen_].kind == engine::AudioEventKind::Play &&
          sounds[soundsSeen_].clip == "ui_purchase" && !buying.empty()) {
        Journal("paid " + buying + " coins=" + std::to_string(GameData::CoinData()));
        buying.clear();
      }
    }
    // The player closes a full-screen ad after a second.
    if (services_->localMediation().showing().has_value()) {
      if (++adFrames_ > 60) services_->localMediation().CloseShowing();
    } else {
      adFrames_ = 0;
    }
    if (const int coins = GameData::CoinData(); coins != coins_) {
      coins_ = coins;
      Journal("coins " + std::to_string(coins));
    }
  }

  GameOptions options_;
  engine::ManualClock* clock_ = nullptr;
  engine::CapturingAudioOut* sounds_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Display> display_;
  std::unique_ptr<Nerav::LocalServices> services_;
  std::chrono::steady_clock::time_point started_;
  long long frames_ = 0;
  bool winShowing_ = false, nearWin_ = false, saidWon_ = false;
  size_t soundsSeen_ = 0;
  int coins_ = 0;
  int adFrames_ = 0;
};

}  // namespace kills
