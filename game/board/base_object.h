// BaseObject: the common base of the pooled board objects (cars, garages, belts, guests), so that the level
// can track them in one list and return them all to the pool at the next level start.
#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class BaseObject : public engine::Component {
 public:
  // The tween that moves this object: one at a time, killed before the next and when the pool takes it back.
  engine::Tween tween;

  // A short push from a blocked car: out by `offset` and back to where the object rests.
  virtual void Nudge(glm::vec2 offset);
  // Where the object rests between motions.
  virtual glm::vec2 RestingPosition() const;

  // Despawning kills the motion: a pooled object's tween must never complete into the next level.
  void OnDisable() override { tween.Kill(); }
};

// A car source: a garage, or a mystery car waiting to be revealed.
class MaskCarObj {
 public:
  virtual ~MaskCarObj() = default;
  virtual void SetupCar(class BaseCar& /*car*/) {}
  virtual bool CheckGenCar() { return false; }
};
