/*
 * Keeps which parking slots are open and which of them are free. Opening a slot through SetUnLock
 * puts it on the controller's free list and raises the count of open slots; GetPackTarget takes
 * slots off that list and AddPark puts them back in id order. Init must run first at each level
 * start, since it links the slots to the controller and clears both records.
 */
#include "game/board/parking_space.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/platform/prefs.h"
#include "engine/scene/game_object.h"
#include "game/tracking/tracking.h"

void ParkingSpace::Describe(engine::Fields& f) {
  f("parkingCtrl", parkingCtrl)("LockTf", LockTf)("parkId", parkId);
}

void ParkingSpace::Init(ParkingCtrl& ctrl, int id) {
  parkingCtrl = engine::Ref<ParkingCtrl>(&ctrl);
  parkId = id;
}

bool ParkingSpace::CheckUnlocked() const { return !LockTf || !LockTf->activeSelf(); }

void ParkingSpace::SetUnLock(bool isUnLock) {
  if (isUnLock && CheckUnlocked()) return;  // already open: nothing to count again
  if (LockTf) LockTf->SetActive(!isUnLock);
  if (!isUnLock) return;
  ++Tracking::NumUnlock;
  parkingCtrl->AddPark(*this);
  ++parkingCtrl->countSlotUnlock;
}

void ParkingCtrl::Describe(engine::Fields& f) {
  f("parkingSpaces", parkingSpaces)("vipParkingSpace", vipParkingSpace)("parkingCover", parkingCover);
}

int ParkingCtrl::numUnlockDefault() { return engine::Prefs::Current().GetInt(kUnlockKey, 4); }
void ParkingCtrl::SetNumUnlockDefault(int value) { engine::Prefs::Current().SetInt(kUnlockKey, value); }

void ParkingCtrl::Init() {
  countSlotUnlock = 0;
  listParkAvailable.clear();
  vipParkingSpace->Init(*this, 0);
  vipParkingSpace->gameObject().SetActive(false);
  HideCover();
  for (size_t i = 0; i < parkingSpaces.size(); ++i) {
    parkingSpaces[i]->Init(*this, int(i) + 1);
    // SetUnLock(true) returns early on an open slot, so without this lock a slot left open would
    // be neither listed nor counted.
    if (parkingSpaces[i]->LockTf) parkingSpaces[i]->LockTf->SetActive(true);  // every level starts locked
    // A saved count of 4 opens indices 0 to 3, which are ids 1 to 4.
    parkingSpaces[i]->SetUnLock(int(i) < numUnlockDefault());
  }
}

engine::Ref<ParkingSpace> ParkingCtrl::GetPackTarget() {
  if (listParkAvailable.empty()) return nullptr;
  // The slot leaves the list here, so it is not handed out again until AddPark returns it.
  engine::Ref<ParkingSpace> first = listParkAvailable.front();
  listParkAvailable.erase(listParkAvailable.begin());
  return first;
}

void ParkingCtrl::AddPark(ParkingSpace& slot) {
  const engine::Ref<ParkingSpace> ref(&slot);
  if (std::find(listParkAvailable.begin(), listParkAvailable.end(), ref) != listParkAvailable.end()) return;
  // Inserts before the first higher id: 3 added to 1, 4 gives 1, 3, 4.
  const auto at = std::find_if(listParkAvailable.begin(), listParkAvailable.end(),
                               [&](const engine::Ref<ParkingSpace>& s) { return s->parkId > slot.parkId; });
  listParkAvailable.insert(at, ref);
}

void ParkingCtrl::ShowVip() {
  vipParkingSpace->gameObject().SetActive(true);
  // Listed without SetUnLock, so countSlotUnlock keeps counting regular slots alone.
  AddPark(*vipParkingSpace);
  if (parkingCover) parkingCover->SetActive(true);
}

void ParkingCtrl::HideCover() {
  if (parkingCover) parkingCover->SetActive(false);
}

void ParkingCtrl::UnLockNextSlot() {
  for (const auto& slot : parkingSpaces) {
    if (!slot->CheckUnlocked()) {
      slot->SetUnLock(true);
      return;
    }
  }
}

void ParkingCtrl::UnlockSlotAllTime() {
  UnLockNextSlot();
  // The saved count takes effect at the next Init; the clamp stops it at the number of regular
  // slots.
  SetNumUnlockDefault(std::clamp(numUnlockDefault() + 1, 0, int(parkingSpaces.size())));
  engine::Prefs::Current().Save();
}
