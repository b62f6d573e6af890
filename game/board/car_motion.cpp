// BaseCar's motions: the way-out test with its bump, the drive to a slot, the move out of a garage, the
// boarding pulse, the drive off, and the mystery reveal.
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/registry/main.h"
#include "framework/sound/sound_manager.h"
#include "game/board/base_car.h"
#include "game/board/levels_controller.h"
#include "game/board/parking_space.h"
#include "game/data/car_data.h"
#include "game/play/game_play.h"

namespace {

uint32_t ObstacleMask() { return engine::World::Current().layers().GetMask({"CarObstacle"}); }

glm::vec3 Flat(glm::vec2 p) { return {p, 0}; }

float PathLength(glm::vec3 from, const std::vector<glm::vec3>& path) {
  float length = 0;
  for (const glm::vec3& point : path) {
    length += glm::distance(glm::vec2(from), glm::vec2(point));
    from = point;
  }
  return length;
}

}  // namespace

struct BaseCar::Blocker {
  engine::Ref<engine::Transform> transform;
  glm::vec2 effectPoint{0};
  glm::vec2 centre{0};  // the hit moved onto the car's centre line
};

bool BaseCar::CheckMove(bool isShuffle) {
  // A board car is tested from where it rests, so that taps during a bump or nudge see the same board.
  if (IDGate < 0 && !hasLeft_) {
    tween.Kill();
    transform().SetPosition(Flat(startPos));
  }
  SetEnableCollier(false);
  Blocker blocker;
  if (!FindBlocker(blocker)) return true;
  if (!isShuffle) Bump(blocker);
  if (IDGate < 0) SetEnableCollier(true);
  return false;
}

bool BaseCar::FindBlocker(Blocker& out) {
  const auto& outline = polygonCollider->GetPath(0);
  if (outline.size() < 4) return false;
  const glm::vec2 position = Position();
  const glm::vec2 up = glm::vec2(directArrow->up());
  const uint32_t mask = ObstacleMask();
  bool taken = false;
  float sideDistance = 0;
  for (const glm::vec2 side : {(outline[0] + outline[1]), (outline[2] + outline[3])}) {
    const glm::vec2 origin = position + side * kScale / 2.0f;
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, up, kRayLength, mask);
    if (!hit || (taken && hit.distance >= sideDistance)) continue;
    out = {hit.transform, hit.point, hit.point - origin + position};
    sideDistance = hit.distance;
    taken = true;
  }
  const engine::RaycastHit2D centre = engine::Physics2D::Raycast(position, up, kRayLength, mask);
  if (centre && (!taken || centre.distance - sideDistance < 0.5f)) {
    out = {centre.transform, centre.point, centre.point};
    taken = true;
  }
  return taken;
}

void BaseCar::Bump(const Blocker& blocker) {
  const glm::vec2 position = Position();
  const glm::vec2 toHit = blocker.centre - position;
  const glm::vec2 dir = glm::length(toHit) > 1e-5f ? glm::normalize(toHit) : glm::vec2(0);
  const float d = glm::length(polygonCollider->GetPath(0)[0] * kScale) - 0.3f;
  tween.Kill();
  if (IDGate >= 0) GamePlay::Instance()->StopAllConveyor(false);
  path_ = {Flat(blocker.centre - d * dir), Flat(IDGate < 0 ? startPos : position)};
  bumpTarget_ = blocker.transform;
  bumpDir_ = dir;
  bumpFxPoint_ = blocker.effectPoint;
  tween = engine::tween::MovePath(transform(), path_, kBumpTime)
              .SetEase(engine::Ease::Linear)
              .OnWaypoint(engine::Delegate<void(int)>(this, &BaseCar::OnBumpWaypoint))
              .OnKill(engine::Delegate<void()>(this, &BaseCar::OnBumpDone));
}

void BaseCar::OnBumpWaypoint(int index) {
  if (index != 1) return;
  if (auto sound = Main::Sound()) sound->Play("car_blocked", /*loop=*/false);
  GamePlay::Instance()->levelCtrl->SpawnCollieFx(bumpFxPoint_);
  if (!bumpTarget_) return;
  if (auto object = bumpTarget_->gameObject().GetComponentInParent<BaseObject>())
    object->Nudge(bumpDir_ * kNudge);
}

// Runs however the bump ends, so that a belt stop is always matched by its resume.
void BaseCar::OnBumpDone() {
  if (IDGate < 0 || !gameObject().activeInHierarchy()) return;
  if (!hasLeft_) SetEnableCollier(true);
  GamePlay::Instance()->StopAllConveyor(true);
}

void BaseCar::Nudge(glm::vec2 offset) {
  if (hasLeft_) return;  // a car on its way to a slot is no longer on the board
  if (IDGate >= 0) {
    // A belt car rides on: only its look is pushed, relative to wherever the belt has taken it.
    return;
  }
  BaseObject::Nudge(offset);
}

void BaseCar::MoveToPark(std::vector<glm::vec3> path, ParkingSpace& parkTarget, engine::Delegate<void()> cb) {
  isMystery = false;
  hasLeft_ = true;
  directDisplay->gameObject().SetActive(false);
  posDoneMove = engine::Ref<engine::Transform>(parkTarget.transform().GetChild(0));
  tween.Kill();
  path_ = std::move(path);
  done_ = std::move(cb);
  const float length = PathLength(transform().position(), path_);
  tween = engine::tween::MovePath(transform(), path_, length / kDriveSpeed)
              .SetEase(engine::Ease::Linear)
              .OnWaypoint(engine::Delegate<void(int)>(this, &BaseCar::OnParkWaypoint))
              .OnComplete(engine::Delegate<void()>(this, &BaseCar::OnParkDone));
}

// Index i is 0 as the drive starts and k on reaching the k-th point: the car faces the point it heads for.
// Reaching the last point heads for nothing more.
void BaseCar::OnParkWaypoint(int index) {
  if (index >= int(path_.size())) return;
  SetDirect(CheckDirect(glm::vec2(path_[index])));
  if (index == int(path_.size()) - 1) {
    spriteRenderer->sprite = CarData::Instance()->GetSpriteOpen(color, size);
    spriteRenderer->flipX = false;
  }
}

void BaseCar::OnParkDone() {
  const engine::Delegate<void()> cb = done_;
  if (cb) cb();
}

void BaseCar::MoveFromGarage(glm::vec2 pos, const engine::Delegate<void()>& cb) {
  tween.Kill();
  tween = engine::tween::Move(transform(), Flat(pos), 0.1f).SetEase(engine::Ease::Linear);
  startPos = pos;
  if (cb) cb();
}

glm::vec2 BaseCar::GetPosSit(BaseObject& guest) {
  listGuest.emplace_back(&guest);
  tween.Kill();
  tween = engine::tween::Scale(transform(), kPulseScale, 0.05f)
              .SetEase(engine::Ease::Linear)
              .OnComplete(engine::Delegate<void()>(this, &BaseCar::OnPulseUp));
  const size_t seat = listGuest.size() - 1;
  return seat < posSit.size() ? posSit[seat] : glm::vec2(0);
}

void BaseCar::OnPulseUp() {
  tween = engine::tween::Scale(transform(), kScale, 0.02f).SetEase(engine::Ease::Linear);
}

void BaseCar::MoveFinish(engine::Delegate<void()> cb) {
  const glm::vec3 road = posDoneMove ? posDoneMove->position() : transform().position();
  path_ = {glm::vec3(road.x, road.y, 0), glm::vec3(30, road.y, 0)};
  for (const auto& guest : listGuest) {
    if (guest) GamePlay::Instance()->levelCtrl->DespawnObj(*guest);
  }
  // Its guests leave the seats, so the roof goes on: the closed body facing down, as the open one parks.
  ShowBody(kParkedDirection);
  done_ = std::move(cb);
  tween.Kill();
  transform().SetLocalScale(glm::vec3(kScale));
  tween = engine::tween::MovePath(transform(), path_, 1.0f)
              .SetEase(engine::Ease::InSine)
              .OnWaypoint(engine::Delegate<void(int)>(this, &BaseCar::OnFinishWaypoint))
              .OnComplete(engine::Delegate<void()>(this, &BaseCar::OnFinishDone));
}

void BaseCar::OnFinishWaypoint(int index) {
  if (index > 0 && index < int(path_.size())) SetDirect(CheckDirect(glm::vec2(path_[index])));
}

void BaseCar::OnFinishDone() {
  const engine::Delegate<void()> cb = done_;
  GamePlay::Instance()->levelCtrl->DespawnObj(*this);
  if (cb) cb();
}

bool BaseCar::CheckGenCar() {
  if (!isMystery) return false;
  const auto& outline = polygonCollider->GetPath(0);
  if (outline.size() < 4) return false;
  SetEnableCollier(false);
  const glm::vec2 up = glm::vec2(directArrow->up());
  const uint32_t mask = ObstacleMask();
  if (engine::Physics2D::Raycast(Position() + outline[0] * kScale, up, kRayLength, mask)) {
    SetEnableCollier(true);
    return false;
  }
  const bool blocked =
      bool(engine::Physics2D::Raycast(Position() + outline[2] * kScale, up, kRayLength, mask));
  SetEnableCollier(true);
  if (!blocked) {
    isMystery = false;
    SetColorDefault();
    directDisplay->sprite = CarData::GetArrow(size, dirDefault);
  }
  return false;
}
