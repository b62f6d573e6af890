/*
 * Carries out the board's requests by choosing a receiver on each call. Sound goes through
 * Service() when it returns one, otherwise through two audio sources that Sources() creates on
 * demand; gameUi decides between the game's own popups and the plain ones. soundOn_, dueMusic_ and
 * dueLoop_ tie the sound methods together: PlayMusic remembers the track even while sound is off,
 * StopMusic forgets it, and SetSoundOn uses it to start what is still wanted.
 */
#include "game/view/local_game_services.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/haptics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/native/native_manager.h"
#include "framework/registry/main.h"
#include "framework/sound/sound_manager.h"
#include "game/data/game_data.h"
#include "game/view/game_ui_services.h"
#include "game/view/plain_popups.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/config/data_sdk_manager.h"

namespace {
engine::Asset<engine::AudioClip> Clip(std::string_view id) {
  return engine::Assets::Current().Load<engine::AudioClip>(fmt::format("Sounds/{}", id));
}
engine::Ref<PlainPopups> Popups() { return engine::World::Current().FindFirstObjectByType<PlainPopups>(); }
engine::Ref<Zorv::SoundManager> Service() { return Main::Sound(); }
// Keeps the latest requests only: a long game would otherwise grow the record with every level.
template <class T>
void Record(std::vector<T>& list, T item) {
  // At 4096 entries the oldest 2048 go in one erase and the new one makes 2049, so the remaining
  // entries are shifted only rarely.
  if (list.size() >= LocalGameServices::kRecordKept)
    list.erase(list.begin(), list.begin() + LocalGameServices::kRecordKept / 2);
  list.push_back(std::move(item));
}
}  // namespace

// Must run before music_ or effects_ is dereferenced. Each has its own source, so that effects can
// be stopped while music is only paused.
void LocalGameServices::Sources() {
  if (music_ && effects_) return;
  engine::GameObject& object = engine::World::Current().CreateObject("GameSound");
  music_ = object.AddComponent<engine::AudioSource>();
  effects_ = object.AddComponent<engine::AudioSource>();
}

void LocalGameServices::PlaySound(std::string_view id) {
  if (!soundOn_) return;
  Record(sounds, std::string(id));
  if (auto service = Service()) return service->Play(std::string(id), false);
  Sources();
  effects_->PlayOneShot(Clip(id));
}

void LocalGameServices::PlayMusic(std::string_view id, bool loop) {
  // Stored before the sound check, as SetSoundOn reads both to start music requested during
  // silence.
  dueMusic_ = id;
  dueLoop_ = loop;
  if (!soundOn_) return;  // it starts when sound is turned on
  Record(music, std::string(id));
  if (auto service = Service()) return service->Play(dueMusic_, loop);
  Sources();
  music_->SetClip(Clip(id));
  music_->SetLoop(loop);
  music_->Play();
}

void LocalGameServices::StopMusic() {
  // Cleared whichever player is used, so that turning sound on later does not bring back stopped
  // music.
  dueMusic_.clear();
  if (auto service = Service()) return service->Stop(Zorv::SoundType::Music);
  Sources();
  music_->Stop();
}

// On the local sources music is paused but effects are stopped, so a cut effect does not resume
// later. The playingMusic check keeps a track that has just resumed from starting over. PlayMusic
// gets a copy of dueMusic_ because it assigns to that very string from its view argument.
void LocalGameServices::SetSoundOn(bool on) {
  const bool wasOn = soundOn_;
  soundOn_ = on;
  if (auto service = Service()) {
    service->SetStatusAllSound(on);
  } else {
    Sources();
    if (on) {
      music_->UnPause();
    } else {
      music_->Pause();
      effects_->Stop();
    }
  }
  // Music asked for while sound was off starts now.
  if (on && !wasOn && !dueMusic_.empty() && playingMusic().empty())
    PlayMusic(std::string(dueMusic_), dueLoop_);
}

std::string LocalGameServices::playingMusic() {
  if (auto service = Service()) {
    for (const auto& sound : service->musicInfos) {
      if (sound.soundInfo.type == Zorv::SoundType::Music && !sound.isPaused && sound.audioSource &&
          sound.audioSource->isPlaying()) {
        return sound.soundInfo.id;
      }
    }
    return "";
  }
  Sources();
  if (!music_->isPlaying()) return "";
  const std::string& path = music_->clip().path;
  // "Sounds/theme" has its last slash at 6, so the text from 7 on, "theme", is the id once given
  // to Clip. Without a slash, npos + 1 wraps to 0 and the whole path is returned.
  return path.substr(path.rfind('/') + 1);
}

void LocalGameServices::Vibrate() {
  if (!GameData::Vibration()) return;
  ++vibrations;
  if (auto native = Main::Native()) return native->Vibrate(2);  // heavy
  if (auto& haptics = engine::Engine::Current().platform().haptics) haptics->Vibrate(engine::Pulse::Heavy);
}

void LocalGameServices::ShowHud() {
  if (gameUi) game_ui::ShowHud();
}

void LocalGameServices::HideVipButton() {
  if (gameUi) game_ui::HideVipButton();
}

void LocalGameServices::ShowPopup(GamePopup popup) {
  Record(popups, popup);
  if (gameUi) return game_ui::ShowPopup(popup);
  if (auto view = Popups()) view->Show(popup);
}

void LocalGameServices::ShowToast(std::string_view text, float seconds) {
  Record(toasts, std::string(text));
  if (gameUi) return game_ui::ShowToast(text, seconds);
  if (auto view = Popups()) view->Toast(text, seconds);
}

void LocalGameServices::ShowUnlockParkingPopup(engine::Delegate<void()> earned) {
  if (gameUi) return game_ui::ShowUnlockParkingPopup(std::move(earned));
  if (auto view = Popups()) view->OfferUnlock(std::move(earned));
}

// Both loops read params, so it is moved into the record last; moving it earlier would leave the
// log line or the SDK without values.
void LocalGameServices::LogEvent(std::string_view name, EventParams params) {
  std::string line = fmt::format("analytics {}", name);
  for (const auto& [key, value] : params) line += fmt::format(" {}={}", key, value);
  engine::log::Info(line);
  Nerav::Params sent;
  for (const auto& [key, value] : params) sent.Set(key, Nerav::ParamValue(value));
  Nerav::AnalyticsManager::LogEvent(std::string(name), &sent);
  Record(events, LoggedEvent{std::string(name), std::move(params)});
}

void LocalGameServices::SetUserProperty(std::string_view name, std::string_view value) {
  engine::log::Info("analytics property {}={}", name, value);
  Nerav::AnalyticsManager::SetUserProperty(std::string(name), std::string(value));
}

void LocalGameServices::ShowBanner() {
  ++banners;
  Nerav::AdsManager::Banner::Show("");
}

void LocalGameServices::LoadInterstitial() { Nerav::AdsManager::Interstitial::Load(); }
void LocalGameServices::LoadRewarded() { Nerav::AdsManager::VideoReward::Load(); }

bool LocalGameServices::IsRemoveNative() {
  // An unset removeNative defers to the SDK; a set one wins even when it holds false.
  return removeNative ? *removeNative : Nerav::DataSdkManager::IsRemoveNative();
}

void LocalGameServices::StartRace() {
  // The race data below is written only when gameUi is off or the HUD's own start returns false.
  if (gameUi && game_ui::StartRace()) return;
  GameData::SetTimeRaceRanking(172799);
  GameData::SetTicketsPlayer(0);
  GameData::SetIsRaceActive(true);
}
