// GamePlay: creation, the set-up before the first frame, the level start, the level counters and the popups
// due at a level.
#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/engine.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/registry/main.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/board/base_car.h"
#include "game/board/bound_map.h"
#include "game/board/car_sources.h"
#include "game/board/guest.h"
#include "game/board/levels_controller.h"
#include "game/board/parking_space.h"
#include "game/data/car_data.h"
#include "game/data/constants.h"
#include "game/data/game_data.h"
#include "game/play/game_play.h"
#include "game/ranking/ranking_manager.h"
#include "game/ranking/ranking_popup.h"
#include "game/shop/offer_popups.h"
#include "game/tracking/game_events_log.h"
#include "game/tracking/tracking.h"
#include "game/tracking/tracking_data.h"
#include "game/view/gameplay_ui.h"
#include "game/view/setting_popup.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/config/data_sdk_manager.h"

namespace {
engine::Prefs& Store() { return engine::Prefs::Current(); }
constexpr std::string_view kRaceStartedKey = "RaceStarted";
// The level to play; a damaged counter below the first level reads as the first.
int StoredLevel() { return std::max(1, Store().GetInt("level_total", 1)); }
const std::string kLevelMusic = "music_ingame";

// Whether a music plays now: started, not paused and not yet finished.
bool MusicPlaying(const Zorv::SoundManager& sound) {
  return std::ranges::any_of(sound.musicInfos, [](const Zorv::PlayingSound& s) {
    return s.soundInfo.type == Zorv::SoundType::Music && !s.isPaused && s.audioSource &&
           s.audioSource->isPlaying();
  });
}

// A popup due at the level, shown once: its flag is set before it shows.
template <class T>
void ShowOnce(void (*mark)(bool)) {
  mark(true);
  if (auto ui = Main::UI()) ui->ShowPopup<T>(/*isHidePrevPopup=*/true);
}
}  // namespace

// A failed search is not kept: while the reference is null, each call looks again.
engine::Ref<GamePlay> GamePlay::Instance() {
  static engine::Ref<GamePlay> instance;
  if (!instance) instance = engine::World::Current().FindFirstObjectByType<GamePlay>();
  return instance;
}

// StartGame treats lotPlain and lotBelt as optional but needs parkingCtrl, levelCtrl,
// pointSpawnGuest, guestCount and colorBoard to be set.
void GamePlay::Describe(engine::Fields& f) {
  f("parkingCtrl", parkingCtrl)("levelCtrl", levelCtrl)("emojiCtrl", emojiCtrl)(
      "pointSpawnGuest", pointSpawnGuest)("guestCount", guestCount)("boundMap", boundMap)(
      "colorBoard", colorBoard)("lotPlain", lotPlain)("lotBelt", lotBelt);
}

void GamePlay::Awake() {
  // The timer calls CheckSpawnEmoji about every two seconds of game time, driven by Update.
  slowUpdateProc.slowUpdate = engine::Delegate<void()>(this, &GamePlay::CheckSpawnEmoji);
  slowUpdateProc.updateTime = 2;
  engine::Engine::Current().SetTargetFrameRate(60);
}

void GamePlay::Start() {
  if (const engine::Ref<engine::Camera> camera = engine::Camera::main()) {
    const glm::ivec2 screen = engine::Graphics::ScreenSize();
    // The size grows with the screen's height-to-width ratio, which keeps the visible width
    // constant above the lower limit. 1080x1920 gives 12, raised to 13; 1080x2340 gives about
    // 14.6.
    camera->orthographicSize =
        std::clamp(float(screen.y) / float(screen.x) / (16.0f / 9.0f) * 12.0f, 13.0f, 99.0f);
  }
  // The bounds come from the camera where the scene puts it: the HUD shifts the camera for the advertising
  // area later, and the exits must not move with it.
  boundMap->GetBoundMap();
  // The path points must exist before StartGame, whose CheckNextGuest places the queue on them.
  pointSpawnGuest->CreateListPoint();
  StartGame();
  ShowPopupInLevel();
}

void GamePlay::OnDestroy() {
  // Both delayed calls point at this object and must not fire after it is gone.
  winCall_.Kill();
  lossPending_.Kill();
}

int GamePlay::LevelTotal() const { return StoredLevel(); }
void GamePlay::SetLevelTotal(int level) { Store().SetInt("level_total", level); }
int GamePlay::CurrentLevel() { return StoredLevel(); }
std::string GamePlay::CurrentLevelId() { return Tracking::FormatLevel(CurrentLevel()); }
// Adds one to the level's count of starts; the argument is the level, not the new count.
void GamePlay::SetLevelPlay(int level) {
  Store().SetInt(fmt::format("level_play_{}", level), GetLevelPlay(level) + 1);
}
int GamePlay::GetLevelPlay(int level) { return Store().GetInt(fmt::format("level_play_{}", level), 0); }

void GamePlay::SetCamNoads() {
  const engine::Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera) return;
  const glm::ivec2 screen = engine::Graphics::ScreenSize();
  const float longer = float(std::max(screen.x, screen.y)), shorter = float(std::min(screen.x, screen.y));
  // A long side under 1.65 times the short one counts as a tablet: 2048x1536 gives 1.33 and y =
  // -2, 1920x1080 gives 1.78 and y = -1.4. The first test avoids dividing by zero.
  const bool tablet = shorter > 0 && longer / shorter < 1.65f;
  const float y = Nerav::DataSdkManager::IsRemoveNative() ? 0.0f : tablet ? -2.0f : -1.4f;
  camera->transform().SetPosition({0, y, -50});
}

// Everything a level leaves behind goes first: motions, a shuffle, a pending win or loss, the belt stops.
void GamePlay::ResetLevelState() {
  winCall_.Kill();
  lossPending_.Kill();
  // A stopped shuffle does not reach its own clean-up, so the handle and groups are cleared here
  // and isShuffle in StartGame.
  if (shuffleRoutine_) StopRoutine(shuffleRoutine_);
  shuffleRoutine_ = 0;
  shuffleGroups_.clear();
  ++shuffleSerial_;
  isWon_ = false;
}

// Starts the stored level from nothing, for the first start, a replay and a level change alike.
// The lists are emptied before SpawnLevel, which gets this object to set up.
void GamePlay::StartGame() {
  ResetLevelState();
  Tracking::ResetTracking();
  listConveyorBelt.clear();
  listMaskCarObj.clear();
  listCarOnArea.clear();
  listCarOnPark.clear();
  parkingCtrl->Init();
  listCurrGuest.clear();
  levelCtrl->DespawnAll();
  isFilling = isShowVip = isShuffle = false;
  countCarMove = 0;
  countStopAllConveyor = 0;  // after the despawn: bumps cut off by it must not count
  levelCtrl->SpawnLevel(LevelTotal(), *this);
  // Which lot to show is known only after SpawnLevel, once listConveyorBelt tells whether the
  // level has belts.
  if (lotPlain) lotPlain->SetActive(listConveyorBelt.empty());
  if (lotBelt) lotBelt->SetActive(!listConveyorBelt.empty());
  if (auto ui = Main::UI()) ui->ShowScreen<GameplayUI>();
  CheckNextGuest(false, true);
  guestCount->UpdateCount(int(totalGuestColor.size()));
  StartMusic();
  // Colours the board before the first guest gets there; OnHeadArrived sets it again for each new
  // head.
  if (!totalGuestColor.empty())
    colorBoard->color = CarData::Instance()->GetBoardColor(totalGuestColor[0] - 1);
  // Counted before the event is logged, so a first try reports total_num 1.
  SetLevelPlay(LevelTotal());
  LogGameEvent(TrackingData::GamePlay::LevelStart,
               {{"level_id", Tracking::FormatLevel(LevelTotal())},
                {"total_num", fmt::format("{}", GetLevelPlay(LevelTotal()))}});
  // Tests for the level or above, so a player already past it still gets the race; the stored key
  // keeps it to one start.
  if (CurrentLevel() >= Config::Level_Show_Ranking && Store().GetInt(kRaceStartedKey, 0) == 0) {
    Store().SetInt(kRaceStartedKey, 1);
    if (engine::Ref<RankingManager> race = RankingManager::Instance()) race->StartRace();
  }
  Nerav::AdsManager::Banner::Show();
  Nerav::AdsManager::Interstitial::Load();
  Nerav::AdsManager::VideoReward::Load();
  // Picks of the last game must go first, or the pointer would skip their colours. The -1 below
  // adds no pick.
  pickColor.clear();
  ShowTut(-1);
}

void GamePlay::StartMusic() {
  // Set even if the sound is off, so that ApplySoundSetting can start the music once it is
  // switched on.
  musicDue_ = true;
  if (auto sound = Main::Sound()) {
    sound->Stop(Zorv::SoundType::Music);
    sound->Play(kLevelMusic, /*loop=*/true);
  }
  ApplySoundSetting();
}

void GamePlay::StopMusic() {
  // Cleared so that switching the sound on later does not bring the level's music back under an
  // end popup.
  musicDue_ = false;
  if (auto sound = Main::Sound()) sound->Stop(Zorv::SoundType::Music);
}

void GamePlay::ApplySoundSetting() {
  const engine::Ref<Zorv::SoundManager> sound = Main::Sound();
  if (!sound) return;
  const bool on = GameData::Music();
  sound->SetStatusAllSound(on);
  // The sound service starts nothing while it is off: the level's music, asked for meanwhile, starts now.
  if (on && musicDue_ && !MusicPlaying(*sound)) sound->Play(kLevelMusic, /*loop=*/true);
}

// The checks are independent, so one level can open several popups; only the two rating ones
// exclude each other.
void GamePlay::ShowPopupInLevel() {
  const int level = CurrentLevel();
  if (level == Config::Level_Show_Ranking && !GameData::IsRankingPopupShown()) {
    ShowOnce<RankingPopup>(&GameData::SetIsRankingPopupShown);
  }
  if (level == Config::Level_Show_SupperGold && !GameData::IsSupperGoldPopupShown()) {
    ShowOnce<SupperGoldPopup>(&GameData::SetIsSupperGoldPopupShown);
  }
  if (level == Config::Level_Show_ParkingSpace && !GameData::IsParkingSpacePopupShown()) {
    ShowOnce<ParkingSpacePopup>(&GameData::SetIsParkingSpacePopupShown);
  }
  if (level == Config::Level_Show_Rating && !GameData::IsClickRate() && !GameData::IsRatingPopupShown()) {
    ShowOnce<RatingPopup>(&GameData::SetIsRatingPopupShown);
  } else if (level == Config::Level_Show_Rating2 && !GameData::IsClickRate() &&
             !GameData::IsRatingPopupShown1()) {
    ShowOnce<RatingPopup>(&GameData::SetIsRatingPopupShown1);
  }
  // Due from this level onwards and not just at it, because it also waits until an interstitial
  // has been shown.
  if (level >= Config::Level_Show_RemoveAds && !GameData::IsNoAdDiscountShown() &&
      GameData::IsInterstitialShown()) {
    ShowOnce<RemoveAdsPopup>(&GameData::SetIsNoAdDiscountShown);
  }
}

void GamePlay::NextLevel() {
  SetLevelTotal(LevelTotal() + 1);
  StartGame();
}

void GamePlay::PrevLevel() {
  // On level 1 the counter stays at 1 and the level just restarts.
  SetLevelTotal(std::clamp(LevelTotal() - 1, 1, 99999));
  StartGame();
}

// Sets the balance to 99999 whatever it was; nothing is added up.
void GamePlay::AddCoin() { Store().SetInt("CoinData", 99999); }

engine::Routine GamePlay::ShowBannerAd() {
  co_await engine::Wait(1);
  Nerav::AdsManager::Banner::Show();
}

// OnWin has already moved the counter on, so after a win this starts the next level, and otherwise
// the same one.
void GamePlay::ReplayGame() {
  StartGame();
  ShowPopupInLevel();
}

void SlowUpdateProc::ProceedOnUpdate(float deltaTime) {
  if (updateCurrentTime <= 0) {
    if (slowUpdate) slowUpdate();
    // Adding the period keeps the overshoot, so late frames do not slow the rhythm: at -0.01 a
    // period of 2 leaves 1.99. At most one call is made per frame.
    updateCurrentTime += updateTime;
  }
  updateCurrentTime -= deltaTime;
}
