// The settings popup (music and vibration switches; a restore button that stays hidden; a hidden coin
// button) and the five-star rating prompt.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/ui/popup.h"

namespace engine {
class Button;
class Image;
class Text;
class RectTransform;
}  // namespace engine

class SettingPopup : public Zorv::Popup {
 public:
  engine::Ref<engine::Button> _closeButton, _musicButton, _vibrateButton, _okButton, _restorePurchase,
      _cheatGoldButton;
  engine::Ref<engine::Text> _vibrationStatusText, _musicStatusText;
  std::string _soundOnSprite, _soundOffSprite, _vibrateOnSprite, _vibrateOffSprite;
  engine::Ref<engine::Image> _musicImage, _vibrateImage;
  engine::Ref<engine::RectTransform> _frameParent;
  int _cheatGoldCount = 0;

  void Initialize(Zorv::PopupManager* popupManager) override;
  void Show() override;
  void UpdateRestoreVisibility();
  void UpdateStatus();
  void OnCloseButtonClicked() { Hide(); }
  void OnMusicButtonClicked();
  void OnVibrateButtonClicked();
  void OnAddCoinCheat();
  void OnRestorePurchase();
  void Describe(engine::Fields& f) override;

 private:
  void OnRestoreDone(bool success);
};

class RatingPopup : public Zorv::Popup {
 public:
  engine::Ref<engine::Button> _rateButton, _closeButton;
  std::vector<engine::Ref<engine::GameObject>> _starImages;
  std::vector<engine::Ref<engine::Button>> _starButtons;
  std::string _storeUrl;  // the app's store page; empty: the store settings' page
  int _rateValue = 0;

  void Initialize(Zorv::PopupManager* popupManager) override;
  void Show() override;
  void OnStarButtonClicked(int index);
  void OnRateButtonClicked();
  void OnCloseButtonClicked() { Hide(); }
  void Describe(engine::Fields& f) override;
};
