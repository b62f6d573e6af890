/*
 * Pushes a board object out and back along a path of two points.
 */
#include "game/board/base_object.h"

#include <array>

#include "engine/scene/transform.h"

void BaseObject::Nudge(glm::vec2 offset) {
  const glm::vec2 rest = RestingPosition();
  // Both points keep the current z, so the push leaves depth unchanged.
  const float z = transform().position().z;
  const std::array<glm::vec3, 2> path = {glm::vec3(rest + offset, z), glm::vec3(rest, z)};
  tween.Kill();
  tween = engine::tween::MovePath(transform(), path, 0.1f).SetEase(engine::Ease::Linear);
}

glm::vec2 BaseObject::RestingPosition() const { return {transform().position()}; }
