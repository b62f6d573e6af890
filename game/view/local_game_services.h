// LocalGameServices: the board's services on this machine. Sounds go to the framework's sound service when
// the scene has one, else straight to the engine's audio on one object of the scene; popups and toasts go to
// the scene's PlainPopups; analytics events and advertisements go to the services SDK. Each request is also
// kept, in order, for whoever wants to read back what the board asked for: the latest ones of each kind, at
// least kRecordKept / 2 of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "game/play/game_services.h"

struct LoggedEvent {
  std::string name;
  EventParams params;
};

class LocalGameServices : public GameServices {
 public:
  static constexpr size_t kRecordKept = 4096;
  // What the board asked for, in order.
  std::vector<std::string> sounds;  // effects that played
  std::vector<std::string> music;   // music that started
  std::vector<GamePopup> popups;
  std::vector<std::string> toasts;
  std::vector<LoggedEvent> events;
  int vibrations = 0;
  int banners = 0;
  std::optional<bool> removeNative;  // set: overrides the SDK's answer on the native advertisement area
  // The game's HUD, popups, toast and race (game_ui_services.h) in place of the plain popups.
  bool gameUi = false;

  void PlaySound(std::string_view id) override;
  void PlayMusic(std::string_view id, bool loop) override;
  void StopMusic() override;
  void SetSoundOn(bool on) override;
  void Vibrate() override;
  void ShowHud() override;
  void ShowPopup(GamePopup popup) override;
  void ShowToast(std::string_view text, float seconds) override;
  void ShowUnlockParkingPopup(engine::Delegate<void()> earned) override;
  void HideVipButton() override;
  void LogEvent(std::string_view name, EventParams params) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void ShowBanner() override;
  void LoadInterstitial() override;
  void LoadRewarded() override;
  bool IsRemoveNative() override;
  void StartRace() override;

  bool soundOn() const { return soundOn_; }
  // The music that plays now (not paused), or "" for none.
  std::string playingMusic();

 private:
  void Sources();
  engine::Ref<engine::AudioSource> music_;
  engine::Ref<engine::AudioSource> effects_;
  std::string dueMusic_;
  bool dueLoop_ = true;
  bool soundOn_ = true;
};
