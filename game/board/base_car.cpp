/*
 * Sets up a pooled car for a level and keeps its sprites, arrow and colliders in line with its
 * colour, size and direction. Init stores those values first, because the drawing methods read
 * them from the fields. Later colour changes redraw the body in the default direction and leave
 * mystery cars covered.
 */
#include "game/board/base_car.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/board/parking_space.h"
#include "game/data/car_data.h"

void BaseCar::Describe(engine::Fields& f) {
  f("spriteRenderer", spriteRenderer)("directDisplay", directDisplay)("directArrow", directArrow)(
      "polygonCollider", polygonCollider)("colliderTouch", colliderTouch);
}

// The car must already stand in its place: the sorting order and startPos are both taken from the
// transform's current position.
void BaseCar::Init(int newColor, int newSize, int dir, int idGate, bool mystery) {
  color = newColor;
  size = newSize;
  isMystery = mystery;
  dirDefault = dir;
  hasLeft_ = false;
  directDisplay->gameObject().SetActive(true);
  SetDirect(dir);
  // Must follow SetDirect, which has just set the ordinary body and arrow sprites that these
  // replace.
  if (isMystery) {
    spriteRenderer->sprite = CarData::GetSpriteMystery(size, dir);
    directDisplay->sprite = CarData::GetQuest(dir);
  }
  // A car at y -2 gets order 200, one at y 1.5 gets -150.
  const int order = static_cast<int>(transform().position().y * -100);  // lower cars are drawn in front
  spriteRenderer->sortingOrder = order;
  directDisplay->sortingOrder = order;
  const CarData& data = *CarData::Instance();
  posSit = data.GetPosSit(size);
  listGuest.clear();
  SetEnableCollier(true);
  transform().SetLocalScale(glm::vec3(kScale));
  startPos = Position();
  tween.Kill();
  IDGate = idGate;
  polygonCollider->SetPath(0, data.GetColliderDirect(size, dir));
  colliderTouch->SetPath(0, data.GetColliderTouch(size, dir));
}

void BaseCar::SetDirect(int dir) {
  directDisplay->sprite = CarData::GetArrow(size, dir);
  ShowBody(dir);
  const CarData& data = *CarData::Instance();
  const glm::vec2 spot = data.GetPosDirect(size, dir);
  directDisplay->transform().SetLocalPosition(glm::vec3(spot, 0));
  const float angle = dir % 2 == 0 ? float(dir) * 45.0f : CarData::GetRotDirect(dir);
  directArrow->SetRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
}

void BaseCar::ShowBody(int dir) {
  spriteRenderer->sprite = CarData::Instance()->GetSpriteDirect(color, size, dir);
  spriteRenderer->flipX = dir >= 5;  // 5 to 7 are 3 to 1 seen in a mirror
}

// Directions count in eighths of a turn, counter-clockwise from 0, up. Offsets within 0.5 count as
// level: (0.8, 0.2) gives 6, right, and (-0.7, 1) gives 1, up and left.
int BaseCar::CheckDirect(glm::vec2 target) const {
  const glm::vec2 d = target - Position();
  if (d.y > 0.5f) return d.x > 0.5f ? 7 : d.x < -0.5f ? 1 : 0;
  if (d.y < -0.5f) return d.x > 0.5f ? 5 : d.x < -0.5f ? 3 : 4;
  return d.x > 0 ? 6 : 2;
}

int BaseCar::GetValueLayer(int dir) {
  static constexpr int kValues[8] = {0, -1, 0, 1, 0, -1, 0, 1};
  return dir >= 1 && dir <= 7 ? kValues[dir] : 0;
}

void BaseCar::SetEnableCollier(bool enable) {
  polygonCollider->SetEnabled(enable);
  colliderTouch->SetEnabled(enable);
}

// The slot is the parent of the stopping point; null when either is absent.
engine::Ref<ParkingSpace> BaseCar::GetPark() const {
  if (!posDoneMove || !posDoneMove->parent()) return nullptr;
  return posDoneMove->parent()->gameObject().GetComponent<ParkingSpace>();
}

void BaseCar::ChangeColor(int newColor) {
  color = newColor;
  if (!isMystery) ShowBody(dirDefault);
}

void BaseCar::SetColorDefault() {
  if (!isMystery) ShowBody(dirDefault);
}

void BaseCar::ShuffleColor() {
  if (isMystery) return;
  // ShowBody reads the field, so the real colour is put aside and restored once the random one is
  // drawn.
  const int shown = color;
  color = engine::SharedRandom().Range(0, 8);
  ShowBody(dirDefault);
  color = shown;
}

glm::vec2 BaseCar::RestingPosition() const { return IDGate < 0 ? startPos : Position(); }

glm::vec2 BaseCar::Position() const { return {transform().position()}; }
