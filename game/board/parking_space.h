// The parking slots: ParkingCtrl owns the row of regular slots, the VIP slot and the free list (ascending by
// id, VIP first); ParkingSpace is one slot, whose first child is its road point; ParkCollider takes taps on
// a locked slot and offers to open it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Collider2D;
}  // namespace engine
class ParkingCtrl;

class ParkingSpace : public engine::Component {
 public:
  engine::Ref<ParkingCtrl> parkingCtrl;
  engine::Ref<engine::GameObject> LockTf;  // active while the slot is locked
  int parkId = 0;

  void Init(ParkingCtrl& ctrl, int id);
  // Locks the slot, or opens it (counted once: opening an open slot changes nothing).
  void SetUnLock(bool isUnLock);
  bool CheckUnlocked() const;
  void Describe(engine::Fields& f) override;
};

class ParkingCtrl : public engine::Component {
 public:
  static constexpr std::string_view kUnlockKey = "numUnlockDefault";

  std::vector<engine::Ref<ParkingSpace>> parkingSpaces;
  engine::Ref<ParkingSpace> vipParkingSpace;
  engine::Ref<engine::GameObject> parkingCover;
  std::vector<engine::Ref<ParkingSpace>> listParkAvailable;
  int countSlotUnlock = 0;

  static int numUnlockDefault();
  static void SetNumUnlockDefault(int value);
  int NumUnlockDefault() const { return numUnlockDefault(); }

  void Init();
  engine::Ref<ParkingSpace> GetPackTarget();
  int GetParkAvailable() const { return int(listParkAvailable.size()); }
  void AddPark(ParkingSpace& slot);
  bool CheckFullAllSlot() const { return countSlotUnlock >= int(parkingSpaces.size()); }
  void ShowVip();
  void HideCover();
  void UnLockNextSlot();
  void UnlockSlotAllTime();

  void Describe(engine::Fields& f) override;
};

// On a slot's lock: the collider is there only while the slot is locked.
class ParkCollider : public engine::Component {
 public:
  engine::Ref<ParkingSpace> parkingSpace;
  engine::Ref<engine::Collider2D> collider;

  void Update() override;
  // The tap itself, once it is known to hit this slot.
  void OnTapped();
  void Describe(engine::Fields& f) override;

 private:
  void OnUnlockEarned();
};
