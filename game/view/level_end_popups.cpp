/*
 * Ends a level both for the player and for analytics. Click handlers ask for an ad or log events,
 * hide their popup and restart through Replay, which does nothing when no GamePlay exists. Turning
 * down the continue offer leads to the lose popup, whose button then restarts the level.
 * LevelEndParams builds the figures of the end events from the live counters of GamePlay and
 * Tracking, so it has to run before anything restarts the level.
 */
#include "game/view/level_end_popups.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/native/native_manager.h"
#include "framework/registry/main.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/play/game_play.h"
#include "game/startup/global_manager.h"
#include "game/tracking/game_events_log.h"
#include "game/tracking/tracking.h"
#include "game/tracking/tracking_data.h"
#include "sdk/config/remote_config.h"

namespace {
void Bind(engine::Ref<engine::Button>& button, engine::Delegate<void()> handler) {
  if (button) button->onClick.Add(std::move(handler));
}
void Replay() {
  if (engine::Ref<GamePlay> play = GamePlay::Instance()) play->ReplayGame();
}
}  // namespace

// A null status leaves that entry out and the rest keep their order. level_id stays first because
// ContinuePopup::OnClose takes it with front().
EventParams LevelEndParams(const char* status) {
  const int level = GamePlay::CurrentLevel();
  EventParams params{{"level_id", Tracking::FormatLevel(level)}};
  if (status) params.emplace_back("status", status);
  params.emplace_back("duration", Tracking::TimePlay());
  params.emplace_back("booster_use", Tracking::Booster);
  params.emplace_back("num_unlock", std::to_string(Tracking::NumUnlock));
  params.emplace_back("total_num", std::to_string(GamePlay::GetLevelPlay(level)));
  return params;
}

void WinPopup::Describe(engine::Fields& f) {
  Popup::Describe(f);
  f("_btnNextLevel", _btnNextLevel)("_txtComplete", _txtComplete);
}
void WinPopup::Show() {
  Popup::Show();
  // The popup opens after the win has moved the counter on to the next level.
  if (_txtComplete) _txtComplete->SetText(fmt::format("Level {} complete", GamePlay::CurrentLevel() - 1));
}
void WinPopup::Initialize(Zorv::PopupManager* popupManager) {
  Popup::Initialize(popupManager);
  Bind(_btnNextLevel, engine::Delegate<void()>(this, &WinPopup::OnNextLevelButtonClicked));
}
void WinPopup::OnNextLevelButtonClicked() {
  // The counter has already moved on, so the configured value is compared with the level after the
  // one just won: with a value of 3, winning level 2 asks for no ad (3 < 3 fails) and winning
  // level 3 does (3 < 4).
  const int level = GamePlay::CurrentLevel();
  if (static_cast<int32_t>(Nerav::RemoteConfig::GetLong("ad_inters_level_start")) < level)
    GlobalManager::ShowInterstitial("level_win", Tracking::FormatLevel(level), {});
  ShowTransition();
}
void WinPopup::ShowTransition() {
  Hide();
  Replay();
}

void ContinuePopup::Show() {
  PaidPopup::Show();
  if (_goldCostText) _goldCostText->SetText(CostText());
  if (auto native = Main::Native()) native->Vibrate(2);
}
void ContinuePopup::Grant() {
  if (engine::Ref<GamePlay> play = GamePlay::Instance()) play->UnlockAndSort();
  Tracking::UseBooster(TrackingData::Booster::Continue);
}
// Both sets of figures are taken before this popup hides and the lose popup opens, so they
// describe the moment of giving up. LevelLose goes without a status; LevelEnd carries "lose".
void ContinuePopup::OnClose() {
  const EventParams lose = LevelEndParams(nullptr);
  const EventParams end = LevelEndParams("lose");
  Hide();
  if (auto ui = Main::UI()) ui->ShowPopup<LosePopup>(/*isHidePrevPopup=*/true);
  LogGameEvent(TrackingData::GamePlay::ClickContinueClose, {lose.front()});
  LogGameEvent(TrackingData::GamePlay::LevelLose, lose);
  LogGameEvent(TrackingData::GamePlay::LevelEnd, end);
}

void LosePopup::Describe(engine::Fields& f) {
  Popup::Describe(f);
  f("_replayButton", _replayButton);
}
void LosePopup::Initialize(Zorv::PopupManager* popupManager) {
  Popup::Initialize(popupManager);
  Bind(_replayButton, engine::Delegate<void()>(this, &LosePopup::OnReplayButtonClicked));
}
void LosePopup::Show() {
  Popup::Show();
  if (auto sound = Main::Sound()) sound->Play("music_lose", /*loop=*/false);
}
// Unlike the win popup, no level threshold is checked here.
void LosePopup::OnReplayButtonClicked() {
  GlobalManager::ShowInterstitial("level_lose", GamePlay::CurrentLevelId(), {});
  ShowTransition();
}
void LosePopup::ShowTransition() {
  Hide();
  Replay();
}

void ReplayPopup::Describe(engine::Fields& f) {
  Popup::Describe(f);
  f("_replayButton", _replayButton)("_closeButton", _closeButton);
}
void ReplayPopup::Initialize(Zorv::PopupManager* popupManager) {
  Popup::Initialize(popupManager);
  Bind(_replayButton, engine::Delegate<void()>(this, &ReplayPopup::OnReplayButtonClicked));
  Bind(_closeButton, engine::Delegate<void()>(this, &ReplayPopup::OnCloseButtonClicked));
}
void ReplayPopup::OnReplayButtonClicked() {
  GlobalManager::ShowInterstitial("level_reset", GamePlay::CurrentLevelId(), {});
  Hide();
  OnLoadGameScene();
}
// Logs before restarting, so that the figures belong to the attempt being abandoned.
void ReplayPopup::OnLoadGameScene() {
  LogGameEvent(TrackingData::GamePlay::LevelEnd, LevelEndParams("reset"));
  Replay();
}
// The same restart and the same event as the replay button, without the ad request.
void ReplayPopup::ShowTransition() {
  Hide();
  OnLoadGameScene();
}
