/*
 * Ties the popup's buttons to two ways of paying that meet in Paid. The coin path checks the
 * balance and settles within the tap, while the video path settles from a callback. Subclasses
 * supply the cost, the event names and the reward, and can override what closing does.
 */
#include "game/view/paid_popup.h"

#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/game_data.h"
#include "game/play/game_play.h"
#include "game/tracking/game_events_log.h"
#include "game/view/coins.h"
#include "game/view/notification_alert.h"
#include "game/view/rewarded_video.h"

// The subclass passes the field names of its coin and video buttons; the other fields have fixed
// names.
void PaidPopup::DescribePaid(engine::Fields& f, const char* coin, const char* video) {
  Popup::Describe(f);
  f("_goldCost", _goldCost)(coin, _coinButton)(video, _videoButton)("_closeButton", _closeButton);
  f("_goldCostText", _goldCostText);
}

std::string PaidPopup::CostText() const { return std::to_string(_goldCost); }

void PaidPopup::Initialize(Zorv::PopupManager* popupManager) {
  Popup::Initialize(popupManager);
  if (_coinButton) _coinButton->onClick.Add(engine::Delegate<void()>(this, &PaidPopup::OnCoinButtonClicked));
  if (_videoButton)
    _videoButton->onClick.Add(engine::Delegate<void()>(this, &PaidPopup::OnVideoButtonClicked));
  if (_closeButton)
    _closeButton->onClick.Add(engine::Delegate<void()>(this, &PaidPopup::OnCloseButtonClicked));
  // The label is filled here once, so a _goldCost that comes from the described fields has to be
  // loaded before this runs.
  if (_goldCostText) _goldCostText->SetText(CostText());
}

void PaidPopup::Paid(const std::string& levelId, const char* how) {
  Grant();
  Hide();
  LogGameEvent(events().success, {{"level_id", levelId}, {"status", how}});
}

void PaidPopup::OnCoinButtonClicked() {
  const std::string levelId = GamePlay::CurrentLevelId();
  // A balance equal to the cost is enough: at a cost of 100, 100 coins pay and 99 do not.
  if (GameData::CoinData() < _goldCost) {
    NotificationAlert::Show("Not enough gold", engine::Color::White(), 1);
    LogGameEvent(events().failure, {{"level_id", levelId}, {"status", "NotEnoughCoin"}});
    return;
  }
  coins::Change(-_goldCost);
  Paid(levelId, "Coin");
}

void PaidPopup::OnVideoButtonClicked() {
  // Copied into both callbacks, which may run after this method has returned, so the log names the
  // level of the tap.
  const std::string levelId = GamePlay::CurrentLevelId();
  ShowRewardedVideo(
      *this, engine::Delegate<void()>::Bind(*this, [this, levelId] { Paid(levelId, "Video"); }),
      engine::Delegate<void(const std::string&)>::Bind(*this, [this, levelId](const std::string& s) {
        LogGameEvent(events().failure, {{"level_id", levelId}, {"status", s}});
      }));
}

void PaidPopup::OnCloseButtonClicked() {
  // Read before OnClose, since an override may do more than hide.
  const std::string levelId = GamePlay::CurrentLevelId();
  OnClose();
  if (events().close) LogGameEvent(events().close, {{"level_id", levelId}});
}
