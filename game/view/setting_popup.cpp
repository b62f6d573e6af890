/*
 * Runs two popups whose state reaches beyond the screen. In the settings popup a switch flips the
 * value in GameData, and UpdateStatus then redraws from GameData, so the picture follows what is
 * stored. A restore goes out to the purchase manager and comes back in OnRestoreDone. In the
 * rating popup a tapped star sets _rateValue, which later decides whether the rate button opens
 * the store page.
 */
#include "game/view/setting_popup.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/network.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/registry/main.h"
#include "framework/sound/sound_manager.h"
#include "game/data/game_data.h"
#include "game/play/game_play.h"
#include "game/shop/store_settings.h"
#include "game/tracking/game_events_log.h"
#include "game/view/coins.h"
#include "game/view/notification_alert.h"
#include "sdk/purchases/iap_manager.h"

namespace {
void Bind(engine::Ref<engine::Button>& button, engine::Delegate<void()> handler) {
  if (button) button->onClick.Add(std::move(handler));
}
// An empty sprite name keeps the current picture, while the text still changes; either widget may
// be missing.
void Show(engine::Ref<engine::Image>& image, const std::string& sprite, engine::Ref<engine::Text>& text,
          bool on) {
  if (image && !sprite.empty()) image->sprite = engine::Assets::Current().Load<engine::Sprite>(sprite);
  if (text) text->SetText(on ? "On" : "Off");
}
}  // namespace

void SettingPopup::Describe(engine::Fields& f) {
  Popup::Describe(f);
  f("_closeButton", _closeButton)("_musicButton", _musicButton)("_vibrateButton", _vibrateButton);
  f("_okButton", _okButton)("_restorePurchase", _restorePurchase)("_cheatGoldButton", _cheatGoldButton);
  f("_vibrationStatusText", _vibrationStatusText)("_musicStatusText", _musicStatusText);
  f("_soundOnSprite", _soundOnSprite)("_soundOffSprite", _soundOffSprite)("_vibrateOnSprite",
                                                                          _vibrateOnSprite);
  f("_vibrateOffSprite", _vibrateOffSprite)("_musicImage", _musicImage)("_vibrateImage", _vibrateImage);
  f("_frameParent", _frameParent);
}

void SettingPopup::Initialize(Zorv::PopupManager* popupManager) {
  Popup::Initialize(popupManager);
  Bind(_closeButton, engine::Delegate<void()>(this, &SettingPopup::OnCloseButtonClicked));
  Bind(_okButton, engine::Delegate<void()>(this, &SettingPopup::OnCloseButtonClicked));
  Bind(_musicButton, engine::Delegate<void()>(this, &SettingPopup::OnMusicButtonClicked));
  Bind(_vibrateButton, engine::Delegate<void()>(this, &SettingPopup::OnVibrateButtonClicked));
  Bind(_cheatGoldButton, engine::Delegate<void()>(this, &SettingPopup::OnAddCoinCheat));
  Bind(_restorePurchase, engine::Delegate<void()>(this, &SettingPopup::OnRestorePurchase));
}

// Refreshes at each opening, since the stored settings may have changed while the popup was
// closed.
void SettingPopup::Show() {
  Popup::Show();
  UpdateRestoreVisibility();
  UpdateStatus();
}

// The restore button stays hidden: the store restores by itself at start-up.
void SettingPopup::UpdateRestoreVisibility() {
  // Only the height is set; the width is read back and kept.
  if (_frameParent) _frameParent->SetSizeDelta({_frameParent->sizeDelta().x, 668});
  if (_restorePurchase) _restorePurchase->gameObject().SetActive(false);
}

void SettingPopup::UpdateStatus() {
  // Both values are read afresh from GameData. The calls below need the leading ::, because inside
  // the class the name Show finds the member, which takes no arguments.
  const bool music = GameData::Music(), vibration = GameData::Vibration();
  ::Show(_musicImage, music ? _soundOnSprite : _soundOffSprite, _musicStatusText, music);
  ::Show(_vibrateImage, vibration ? _vibrateOnSprite : _vibrateOffSprite, _vibrationStatusText, vibration);
}

void SettingPopup::OnMusicButtonClicked() {
  const bool on = !GameData::Music();
  // Stored before ApplySoundSetting, which is given no value and so cannot learn the new one from
  // this call.
  GameData::SetMusic(on);
  // Without a running GamePlay the setting is only stored.
  if (engine::Ref<GamePlay> play = GamePlay::Instance()) play->ApplySoundSetting();
  UpdateStatus();
  LogGameEvent("btn_setting_music_click", {{"status", on ? "on" : "off"}});
}

void SettingPopup::OnVibrateButtonClicked() {
  // The new value is worked out once and serves both the store and the log.
  const bool on = !GameData::Vibration();
  GameData::SetVibration(on);
  UpdateStatus();
  LogGameEvent("btn_setting_vibration_click", {{"status", on ? "on" : "off"}});
}

void SettingPopup::OnAddCoinCheat() {
  // The first ten taps only raise the counter from 0 to 10; the eleventh and later ones add the
  // coins. Nothing here sets the counter back when the popup closes.
  if (_cheatGoldCount <= 9) {
    ++_cheatGoldCount;
    return;
  }
  coins::Change(10000, true, engine::Ref<engine::Transform>(&transform()));
}

void SettingPopup::OnRestorePurchase() {
  // Blocks a second request while one is running; OnRestoreDone enables the button again only
  // after a failure.
  if (_restorePurchase) _restorePurchase->interactable = false;
  Nerav::IAPManager::RestorePurchases(engine::Delegate<void(bool)>(this, &SettingPopup::OnRestoreDone));
}

void SettingPopup::OnRestoreDone(bool success) {
  if (success) {
    // The success is recorded in GameData before the player is told, and the button stays disabled
    // as well as hidden.
    GameData::SetIsRestorePurchase(true);
    NotificationAlert::Show("Restore purchase successful", engine::Color::White(), 3);
    UpdateRestoreVisibility();
    return;
  }
  if (_restorePurchase) _restorePurchase->interactable = true;
  NotificationAlert::Show("Restore purchase failed. Please try again later!", engine::Color::White(), 3);
}

void RatingPopup::Describe(engine::Fields& f) {
  Popup::Describe(f);
  f("_rateButton", _rateButton)("_closeButton", _closeButton)("_starImages", _starImages);
  f("_starButtons", _starButtons)("_storeUrl", _storeUrl);
}

void RatingPopup::Initialize(Zorv::PopupManager* popupManager) {
  Popup::Initialize(popupManager);
  Bind(_rateButton, engine::Delegate<void()>(this, &RatingPopup::OnRateButtonClicked));
  Bind(_closeButton, engine::Delegate<void()>(this, &RatingPopup::OnCloseButtonClicked));
  // Each handler keeps its own copy of i, so the buttons must be listed in star order, lowest
  // first.
  for (size_t i = 0; i < _starButtons.size(); ++i)
    Bind(_starButtons[i], engine::Delegate<void()>::Bind(*this, [this, i] { OnStarButtonClicked(int(i)); }));
}

// Clears the stars left lit by an earlier opening; they light up again on a tap.
void RatingPopup::Show() {
  Popup::Show();
  for (auto& star : _starImages)
    if (star) star->SetActive(false);
}

void RatingPopup::OnStarButtonClicked(int index) {
  // The index starts at 0 and the rating at 1: index 2 gives a rating of 3 and lights images 0, 1
  // and 2, while 3 and 4 go dark. A tap on a lower star therefore also lowers the rating.
  _rateValue = index + 1;
  for (size_t i = 0; i < _starImages.size(); ++i)
    if (_starImages[i]) _starImages[i]->SetActive(int(i) <= index);
}

void RatingPopup::OnRateButtonClicked() {
  engine::log::Info(fmt::format("Rate button clicked with value: {}", _rateValue));
  // Logged for any rating, before the store is considered; if no star was ever tapped, the status
  // is "star0".
  LogGameEvent("rate_click", {{"status", fmt::format("star{}", _rateValue)}});
  // Ratings of 4 and 5 are marked in GameData and lead to the store page; 3 and below are only
  // logged.
  if (_rateValue > 3) {
    GameData::SetIsClickRate(true);
    // The popup's own address wins over the store settings' page. The mark above is set even when
    // there is no network object to open it.
    if (auto& network = engine::Engine::Current().platform().network)
      network->OpenUrl(_storeUrl.empty() ? StoreSettings::Current().storePage : _storeUrl);
  }
  Hide();
}
