/*
 * Casts rays against box colliders. Awake enters each collider in the current PhysicsRegistry;
 * Physics::Raycast goes through that list, filters by layer and trigger, and keeps the nearest hit
 * that IntersectRay reports. IntersectRay expects a ray of unit length, which Raycast provides, so
 * that its distances are world units.
 */
#include "engine/physics/box_collider.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/assets/fields.h"
#include "engine/physics/physics_registry.h"
#include "engine/scene/game_object.h"

namespace engine {

int Collider::layer() const { return gameObject().layer(); }

void Collider::Awake() { PhysicsRegistry::Current().colliders3D.emplace_back(this); }

void Collider::Describe(Fields& f) {
  bool on = enabled();
  f("enabled", on)("isTrigger", isTrigger_);
  // The flag passes through a local copy because it is changed only by SetEnabled, and only when
  // fields are being read in.
  if (f.reading()) SetEnabled(on);
}

void BoxCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("center", center_)("size", size_);
}

// Slab test in the box's local space. The object's transform is affine, so a point at distance t along
// the world ray is at parameter t along the local ray too: t stays a world distance.
bool BoxCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const glm::mat4& toWorld = transform().localToWorld();
  // Written as a negated comparison so that a NaN determinant is refused too; a flat matrix has no
  // inverse.
  if (!(std::abs(glm::determinant(glm::mat3(toWorld))) > 1e-12f)) return false;  // scaled to nothing
  const glm::mat4 toLocal = glm::inverse(toWorld);
  const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1));
  // The zero w leaves out the translation. The direction must not be normalized here, or t would
  // stop being a world distance: with a unit box at the origin scaled by 2, a ray from x = -5
  // along +x has local origin -2.5 and direction 0.5, and enters at (-0.5 + 2.5) / 0.5 = 4.
  const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0));
  const glm::vec3 lower = center_ - glm::abs(size_) * 0.5f;
  const glm::vec3 upper = center_ + glm::abs(size_) * 0.5f;

  float enter = 0, exit = maxDistance;
  int enterAxis = -1;
  float enterSign = 0;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(direction[axis]) < 1e-12f) {
      // A ray parallel to these faces never crosses them, so it misses unless it already runs
      // between them.
      if (origin[axis] < lower[axis] || origin[axis] > upper[axis]) return false;
      continue;
    }
    float near = (lower[axis] - origin[axis]) / direction[axis];
    float far = (upper[axis] - origin[axis]) / direction[axis];
    float sign = -1;  // entering through the lower face: its normal points down the axis
    if (near > far) {
      // Moving down the axis, the ray meets the upper face first, so the normal points up.
      std::swap(near, far);
      sign = 1;
    }
    // Since enter starts at 0, a face behind the origin never counts as the entry, and enterAxis
    // stays -1 for a ray that starts inside.
    if (near > enter) {
      enter = near;
      enterAxis = axis;
      enterSign = sign;
    }
    exit = std::min(exit, far);
    // This also rejects a box behind the origin, where exit is negative, and one beyond
    // maxDistance, where exit began.
    if (enter > exit) return false;
  }
  // Written only after the last way to miss, so a miss leaves the caller's hit untouched.
  hit = RaycastHit{};
  if (enterAxis < 0) {
    hit.normal = -ray.direction;  // the ray starts inside
  } else {
    glm::vec3 localNormal(0);
    localNormal[enterAxis] = enterSign;
    // Normals go to world space by the inverse transpose, which keeps them perpendicular to the
    // face under uneven scale.
    hit.normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * localNormal);
  }
  hit.distance = enter;
  hit.point = ray.GetPoint(enter);
  hit.collider = Ref<Collider>(const_cast<BoxCollider*>(this));
  hit.transform = Ref<Transform>(&transform());
  return true;
}

namespace Physics {

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
  const float length = glm::length(ray.direction);
  // The negated comparisons turn away NaN as well as a zero direction and a negative distance.
  if (!(length > 0) || !(maxDistance >= 0)) return false;
  // With unit length, a direction of (0, 0, 2) and a maxDistance of 5 reach 5 units, not 10.
  const Ray unit{ray.origin, ray.direction / length};
  PhysicsRegistry& registry = PhysicsRegistry::Current();
  RaycastHit nearest;
  PhysicsRegistry::ForEachLive(registry.colliders3D, [&](const Collider& c) {
    if (!InLayerMask(c.layer(), layerMask) || (c.isTrigger() && !registry.queriesHitTriggers)) return;
    RaycastHit candidate;
    // On equal distances the collider met first in the list wins.
    if (c.IntersectRay(unit, maxDistance, candidate) && (!nearest || candidate.distance < nearest.distance)) {
      nearest = candidate;
    }
  });
  if (nearest) hit = nearest;
  return bool(nearest);
}

}  // namespace Physics
}  // namespace engine
