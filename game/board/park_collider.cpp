/*
 * Turns a tap on a slot's collider into an offer to unlock it. Update tests the frame's tap
 * against the collider, OnTapped brings up the popup and gives it OnUnlockEarned as its action,
 * and that callback opens the slot and reports the booster use.
 */
#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/physics/collider_2d.h"
#include "framework/registry/main.h"
#include "framework/ui/ui_manager.h"
#include "game/board/parking_space.h"
#include "game/play/game_play.h"
#include "game/play/pointer.h"
#include "game/tracking/game_events_log.h"
#include "game/tracking/tracking.h"
#include "game/tracking/tracking_data.h"
#include "game/view/booster_popups.h"

void ParkCollider::Describe(engine::Fields& f) { f("parkingSpace", parkingSpace)("collider", collider); }

void ParkCollider::Update() {
  if (!collider || !collider->isActiveAndEnabled()) return;
  const auto tap = pointer::TapThisFrame();
  if (tap && collider->OverlapPoint(*tap)) OnTapped();
}

void ParkCollider::OnTapped() {
  // With no free slot left in the list the tap makes no offer.
  if (pointer::IsOverUI() || !parkingSpace || parkingSpace->parkingCtrl->GetParkAvailable() <= 0) return;
  LogGameEvent(TrackingData::GamePlay::ClickParkSlot, {{"level_id", GamePlay::CurrentLevelId()}});
  const engine::Ref<UIManager> ui = Main::UI();
  if (!ui) return;
  // A second tap while the popup shows gets no new popup: the showing one takes the new slot.
  engine::Ref<UnlockParkingPopup> popup = ui->ShowPopup<UnlockParkingPopup>(true);
  if (!popup) popup = ui->GetPopup<UnlockParkingPopup>();
  if (popup) popup->SetAction(engine::Delegate<void()>(this, &ParkCollider::OnUnlockEarned));
}

void ParkCollider::OnUnlockEarned() {
  parkingSpace->SetUnLock(true);
  // Raised before the name is built: a count of 2 becomes 3 and the name ends in 3.
  ++Tracking::ParkUnlock;
  Tracking::UseBooster(fmt::format("{}{}", TrackingData::Booster::Unlock, Tracking::ParkUnlock));
}
