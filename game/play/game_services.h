// GameServices: what the board asks of the services around it (sound, vibration, popups and toasts,
// analytics, advertisements, the race). The game's scene installs the services it has; LocalGameServices
// (game/view) plays sounds through the engine, shows plain popups and writes analytics to the log.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/delegate.h"

using EventParams = std::vector<std::pair<std::string, std::string>>;

// The popups the board opens.
enum class GamePopup { Win, Lose, Continue, Ranking, SupperGold, ParkingSpace, Rating, RemoveAds };

class GameServices {
 public:
  virtual ~GameServices() = default;

  // The installed services; LocalGameServices until another is installed.
  static GameServices& Current();
  // Installs services for the rest of the run (or until the next call); null restores the local ones.
  static void Install(std::unique_ptr<GameServices> services);

  // Sound: effects and music play only while sound is on.
  virtual void PlaySound(std::string_view id) = 0;
  virtual void PlayMusic(std::string_view id, bool loop) = 0;
  virtual void StopMusic() = 0;
  // The player's switch: off pauses everything, on resumes it and starts the music that is due.
  virtual void SetSoundOn(bool on) = 0;
  virtual void Vibrate() = 0;

  virtual void ShowHud() = 0;
  virtual void ShowPopup(GamePopup popup) = 0;
  virtual void ShowToast(std::string_view text, float seconds) = 0;
  // The unlock offer of a locked slot; `earned` runs when the player has paid for it.
  virtual void ShowUnlockParkingPopup(engine::Delegate<void()> earned) = 0;
  virtual void HideVipButton() = 0;

  virtual void LogEvent(std::string_view name, EventParams params) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

  virtual void ShowBanner() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void LoadRewarded() = 0;
  // Whether the native advertisement area is gone (the camera then sits lower).
  virtual bool IsRemoveNative() = 0;
  virtual void StartRace() = 0;
};
