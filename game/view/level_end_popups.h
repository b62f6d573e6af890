// The popups that end or restart a level: win, continue (a second chance for coins or a video), lose, and
// the replay confirmation. Win, lose and replay ask for an interstitial at their placement, then restart at
// once without waiting for it.
#pragma once

#include "game/tracking/game_events_log.h"
#include "game/tracking/tracking_data.h"
#include "game/view/paid_popup.h"

class WinPopup : public Zorv::Popup {
 public:
  engine::Ref<engine::Button> _btnNextLevel;
  engine::Ref<engine::Text> _txtComplete;  // names the level just won
  void Initialize(Zorv::PopupManager* popupManager) override;
  void Show() override;
  void OnNextLevelButtonClicked();
  void ShowTransition();
  void Describe(engine::Fields& f) override;
};

class ContinuePopup : public PaidPopup {
 public:
  static constexpr int kGoldCost = 2000;
  ContinuePopup() : PaidPopup(kGoldCost) {}
  void OnUseGoldButtonClicked() { OnCoinButtonClicked(); }
  void OnWatchAdButtonClicked() { OnVideoButtonClicked(); }
  void Show() override;
  void Describe(engine::Fields& f) override { DescribePaid(f, "_useGoldButton", "_watchAdButton"); }

 protected:
  Events events() const override {
    return {.success = TrackingData::GamePlay::ClickContinueDone,
            .failure = TrackingData::GamePlay::ClickContinueFail,
            .close = {}};
  }
  void Grant() override;
  void OnClose() override;
};

class LosePopup : public Zorv::Popup {
 public:
  engine::Ref<engine::Button> _replayButton;
  void Initialize(Zorv::PopupManager* popupManager) override;
  void Show() override;
  void OnReplayButtonClicked();
  void ShowTransition();
  void Describe(engine::Fields& f) override;
};

class ReplayPopup : public Zorv::Popup {
 public:
  engine::Ref<engine::Button> _replayButton, _closeButton;
  void Initialize(Zorv::PopupManager* popupManager) override;
  void OnReplayButtonClicked();
  void OnCloseButtonClicked() { Hide(); }
  void OnLoadGameScene();
  void ShowTransition();
  void Describe(engine::Fields& f) override;
};

// The figures of the level's end events: level_id, [status,] duration, booster_use, num_unlock, total_num.
EventParams LevelEndParams(const char* status);
