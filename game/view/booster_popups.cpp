/*
 * Carries out what the booster popups offer. The paid popups' Grant methods each call one GamePlay
 * method and note the booster in Tracking, while the unlock popup runs the action its opener set,
 * once the rewarded video reports success.
 */
#include "game/view/booster_popups.h"

#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "game/play/game_play.h"
#include "game/tracking/game_events_log.h"
#include "game/tracking/tracking.h"
#include "game/view/rewarded_video.h"

namespace {
// Without a GamePlay the action is skipped, but the name still joins the level's booster string.
template <class Action>
void Boost(const char* trackingName, Action boost) {
  if (engine::Ref<GamePlay> play = GamePlay::Instance()) boost(*play);
  Tracking::UseBooster(trackingName);
}
}  // namespace

void ShuffleCarPopup::Grant() {
  Boost("shuffle", [](GamePlay& play) { play.ShuffleCar(); });
}
void SortGuestPopup::Grant() {
  Boost("sort", [](GamePlay& play) { play.SortGuest(5); });
}
void VipParkingPopup::Grant() {
  Boost("vip", [](GamePlay& play) { play.UnlockVipSlot(); });
}

void UnlockParkingPopup::Describe(engine::Fields& f) {
  Popup::Describe(f);
  f("_unlockButton", _unlockButton)("_closeButton", _closeButton);
}

void UnlockParkingPopup::Initialize(Zorv::PopupManager* popupManager) {
  Popup::Initialize(popupManager);
  if (_unlockButton)
    _unlockButton->onClick.Add(engine::Delegate<void()>(this, &UnlockParkingPopup::OnUnlockButtonClicked));
  if (_closeButton)
    _closeButton->onClick.Add(engine::Delegate<void()>(this, &UnlockParkingPopup::OnCloseButtonClicked));
}

// Every hide, the one after a paid video included, logs the close: the events have always read so.
void UnlockParkingPopup::Hide() {
  Popup::Hide();
  // Dropped so that the next showing cannot unlock the slot of an earlier tap.
  cb = {};
  LogGameEvent("parkslot_close_click", {{"level_id", GamePlay::CurrentLevelId()}});
}

void UnlockParkingPopup::OnUnlockButtonClicked() {
  // Read at the tap and copied into both callbacks, so the result is reported for the level in
  // which the video was asked for.
  const std::string levelId = GamePlay::CurrentLevelId();
  ShowRewardedVideo(*this,
                    engine::Delegate<void()>::Bind(
                        *this,
                        [this, levelId] {
                          // The action must run before Hide, which clears it. Hide also logs the
                          // close, so that event precedes the success.
                          if (cb) cb();
                          Hide();
                          LogGameEvent("parkslot_success", {{"level_id", levelId}, {"status", "Video"}});
                        }),
                    engine::Delegate<void(const std::string&)>::Bind(*this, [levelId](const std::string& s) {
                      LogGameEvent("parkslot_failed", {{"level_id", levelId}, {"status", s}});
                    }));
}
