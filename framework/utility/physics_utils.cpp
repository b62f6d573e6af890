/*
 * Checks layers against masks, gathers shape-cast hits through a fixed buffer, and derives unit
 * directions for two and three dimensions from one shared template.
 */
#include "framework/utility/physics_utils.h"

#include <array>
#include <glm/geometric.hpp>

#include "engine/physics/physics_2d.h"
#include "engine/scene/game_object.h"

namespace Zorv::Utils {
namespace {

// Below this length two points count as one, so no direction is made up from rounding noise.
constexpr float kSamePointLength = 0.00001f;

// The difference points from end to start, hence the negation: start (0, 0) and end (3, 4) give
// (-3, -4), length 5 and the result (0.6, 0.8).
template <class Vector>
Vector UnitTowards(const Vector& start, const Vector& end) {
  const Vector away = start - end;
  const float length = glm::length(away);
  return length > kSamePointLength ? -(away / length) : Vector(0);
}

}  // namespace

bool PhysicsUtils::IsInLayerMask(const engine::GameObject& gameObject, uint32_t layerMask) {
  return engine::InLayerMask(gameObject.layer(), layerMask);
}

std::vector<engine::RaycastHit2D> PhysicsUtils::CheckCollisions(const engine::Collider2D& collider,
                                                                glm::vec2 direction, float distance) {
  engine::ContactFilter2D filter;
  filter.layerMask = engine::Physics2D::GetLayerCollisionMask(collider.layer());
  filter.useTriggers = false;
  std::array<engine::RaycastHit2D, kMaxCastHits> buffer;
  const int found = collider.Cast(direction, filter, buffer, distance);
  // Copies just the entries the cast filled; this relies on the count lying between 0 and
  // kMaxCastHits.
  return {buffer.begin(), buffer.begin() + found};
}

glm::vec2 PhysicsUtils::ReverseVector(glm::vec2 start, glm::vec2 end) { return UnitTowards(start, end); }

glm::vec3 PhysicsUtils::ReverseVector(const glm::vec3& start, const glm::vec3& end) {
  return UnitTowards(start, end);
}

}  // namespace Zorv::Utils
