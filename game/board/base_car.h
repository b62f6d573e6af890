// BaseCar: a pooled car with a colour, a size, a facing direction and seats.
//
// Its looks come from the car tables; its way out is tested with three rays along its arrow; a blocked car
// bumps forward and back to its resting place; a clear one drives along its exit path into a slot, takes
// guests and drives off full. Board and garage cars rest at `startPos`; belt cars (IDGate 0 or more) ride.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "game/board/base_object.h"

namespace engine {
class SpriteRenderer;
class PolygonCollider2D;
class Transform;
}  // namespace engine
class ParkingSpace;

class BaseCar : public BaseObject, public MaskCarObj {
 public:
  static constexpr float kScale = 0.35f;
  static constexpr float kPulseScale = 0.38f;
  static constexpr float kRayLength = 20;
  static constexpr float kDriveSpeed = 20;
  static constexpr float kBumpTime = 0.15f;
  static constexpr float kNudge = 0.1f;
  static constexpr int kParkedDirection = 4;  // the open-top sprite of a parked car faces down

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::SpriteRenderer> directDisplay;
  engine::Ref<engine::Transform> directArrow;
  engine::Ref<engine::PolygonCollider2D> polygonCollider;
  engine::Ref<engine::PolygonCollider2D> colliderTouch;
  std::vector<glm::vec2> posSit;
  std::vector<engine::Ref<BaseObject>> listGuest;
  engine::Ref<engine::Transform> posDoneMove;
  glm::vec2 startPos{0};
  int color = 0;
  int size = 0;
  int dirDefault = 0;
  bool isMystery = false;
  int IDGate = -1;

  void Init(int color, int size, int dir, int idGate, bool isMystery);
  void SetDirect(int dir);
  int CheckDirect(glm::vec2 target) const;
  void CheckDirectMove(glm::vec2 target) { SetDirect(CheckDirect(target)); }
  static int GetValueLayer(int dir);

  // True when the way out is clear (the colliders are then left off); a blocked car bumps unless shuffling.
  bool CheckMove(bool isShuffle);
  void SetEnableCollier(bool enable);
  void MoveToPark(std::vector<glm::vec3> path, ParkingSpace& parkTarget, engine::Delegate<void()> cb);
  void MoveFromGarage(glm::vec2 pos, const engine::Delegate<void()>& cb);
  engine::Ref<ParkingSpace> GetPark() const;
  glm::vec2 GetPosSit(BaseObject& guest);
  int GetNumSlotAvailable() const { return int(posSit.size()) - int(listGuest.size()); }
  bool CheckAllPosSit() const { return listGuest.size() >= posSit.size(); }
  void MoveFinish(engine::Delegate<void()> cb);
  bool CheckGenCar() override;

  void ChangeColor(int newColor);
  void SetColorDefault();
  void ShuffleColor();

  // Whether the car has set off for a slot (it is no longer part of the board).
  bool hasLeft() const { return hasLeft_; }
  void Nudge(glm::vec2 offset) override;
  glm::vec2 RestingPosition() const override;

  void Describe(engine::Fields& f) override;

 private:
  struct Blocker;
  bool FindBlocker(Blocker& out);
  void Bump(const Blocker& blocker);
  void OnBumpWaypoint(int index);
  void OnBumpDone();
  void OnParkWaypoint(int index);
  void OnParkDone();
  void OnFinishWaypoint(int index);
  void OnFinishDone();
  void OnPulseUp();
  void ShowBody(int dir);
  glm::vec2 Position() const;

  std::vector<glm::vec3> path_;
  engine::Delegate<void()> done_;
  engine::Ref<engine::Transform> bumpTarget_;
  glm::vec2 bumpDir_{0};
  glm::vec2 bumpFxPoint_{0};
  bool hasLeft_ = false;
};
