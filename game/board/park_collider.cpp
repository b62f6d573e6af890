#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/physics/collider_2d.h"
#include "game/board/parking_space.h"
#include "game/play/game_play.h"
#include "game/play/game_services.h"
#include "game/play/pointer.h"
#include "game/tracking/tracking.h"
#include "game/tracking/tracking_data.h"

void ParkCollider::Describe(engine::Fields& f) { f("parkingSpace", parkingSpace)("collider", collider); }

void ParkCollider::Update() {
  if (!collider || !collider->isActiveAndEnabled()) return;
  const auto tap = pointer::TapThisFrame();
  if (tap && collider->OverlapPoint(*tap)) OnTapped();
}

void ParkCollider::OnTapped() {
  if (pointer::IsOverUI() || !parkingSpace || parkingSpace->parkingCtrl->GetParkAvailable() <= 0) return;
  GameServices::Current().LogEvent(TrackingData::GamePlay::ClickParkSlot,
                                   {{"level_id", Tracking::FormatLevel(GamePlay::CurrentLevel())}});
  GameServices::Current().ShowUnlockParkingPopup(
      engine::Delegate<void()>(this, &ParkCollider::OnUnlockEarned));
}

void ParkCollider::OnUnlockEarned() {
  parkingSpace->SetUnLock(true);
  ++Tracking::ParkUnlock;
  Tracking::UseBooster(fmt::format("{}{}", TrackingData::Booster::Unlock, Tracking::ParkUnlock));
}
