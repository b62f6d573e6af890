// GameUiServices: the board's services on the real game around it. Popups and toasts open through the UI
// service, analytics events go to the analytics facade, advertisements to the ads facade and the race to
// its manager; sounds and vibration stay with the local services underneath.
#pragma once

#include "game/view/local_game_services.h"

class GameUiServices final : public LocalGameServices {
 public:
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
  void StartRace() override;
};
