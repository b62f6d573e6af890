// The booster popups. Shuffle, sort and VIP sell their booster through PaidPopup; the unlock popup opens
// one locked slot for a video only, with the action its opener hands it.
#pragma once

#include "game/tracking/tracking_data.h"
#include "game/view/paid_popup.h"

// Ties each paid booster to its button names, its result events and its Grant, and leaves the coin
// and video handling to PaidPopup. The differently named click methods only forward to the two
// shared handlers. UnlockParkingPopup stands apart: it derives from Popup directly and gets its
// effect from outside.
class ShuffleCarPopup : public PaidPopup {
 public:
  void OnShuffleCoinButtonClicked() { OnCoinButtonClicked(); }
  void OnShuffleAdsButtonClicked() { OnVideoButtonClicked(); }
  ShuffleCarPopup() : PaidPopup(1000) {}
  void Describe(engine::Fields& f) override { DescribePaid(f, "_shuffleCoinButton", "_shuffleAdsButton"); }

 protected:
  // The click event is not among these, because the HUD logs it when it opens the popup.
  Events events() const override {
    return {.success = TrackingData::GamePlay::ClickShuffleDone,
            .failure = TrackingData::GamePlay::ClickShuffleFail,
            .close = TrackingData::GamePlay::ClickShuffleClose};
  }
  void Grant() override;
};

class SortGuestPopup : public PaidPopup {
 public:
  void OnSortCoinButtonClicked() { OnCoinButtonClicked(); }
  void OnSortAdsButtonClicked() { OnVideoButtonClicked(); }
  SortGuestPopup() : PaidPopup(1500) {}
  void Describe(engine::Fields& f) override { DescribePaid(f, "_sortCoinButton", "_sortAdsButton"); }

 protected:
  Events events() const override {
    return {.success = TrackingData::GamePlay::ClickSortDone,
            .failure = TrackingData::GamePlay::ClickSortFail,
            .close = TrackingData::GamePlay::ClickSortClose};
  }
  void Grant() override;
};

class VipParkingPopup : public PaidPopup {
 public:
  void OnCoinShuffleButtonClicked() { OnCoinButtonClicked(); }
  void OnAdsButtonClicked() { OnVideoButtonClicked(); }
  VipParkingPopup() : PaidPopup(2000) {}
  // These field names say shuffle, though this popup's Grant unlocks the VIP slot.
  void Describe(engine::Fields& f) override { DescribePaid(f, "_coinShuffleButton", "_adsShuffleButton"); }

 protected:
  Events events() const override {
    return {.success = TrackingData::GamePlay::ClickVipSlotDone,
            .failure = TrackingData::GamePlay::ClickVipSlotFail,
            .close = TrackingData::GamePlay::ClickVipSlotClose};
  }
  void Grant() override;
};

// Each showing needs its own SetAction, made after the popup is shown, since every hide drops the
// action. With none set, an earned video still hides the popup and logs success but unlocks
// nothing.
class UnlockParkingPopup : public Zorv::Popup {
 public:
  engine::Ref<engine::Button> _unlockButton, _closeButton;
  engine::Delegate<void()> cb;  // unlocks the slot that was tapped; cleared at every hide

  // Replaces any earlier action, so a second tap while the popup shows moves the unlock to the
  // newer slot.
  void SetAction(engine::Delegate<void()> action) { cb = std::move(action); }
  void Initialize(Zorv::PopupManager* popupManager) override;
  void Hide() override;
  void OnUnlockButtonClicked();
  // Goes through the same Hide as the paid path, so it too clears the action and logs the close.
  void OnCloseButtonClicked() { Hide(); }
  void Describe(engine::Fields& f) override;
};
