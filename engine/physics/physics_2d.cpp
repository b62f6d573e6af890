/*
 * Runs the world-wide ray and point queries by walking the registry's live colliders, filtering
 * them by layer and trigger setting, and leaving the geometry to each Collider2D. Directions are
 * normalized here, since IntersectRay expects a unit vector, and a zero direction is handed to the
 * point tests. The remaining functions read and write settings kept in the current world's
 * registry, so they apply to that world only.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/physics_registry.h"
#include "engine/scene/transform.h"

namespace engine::Physics2D {
namespace {

bool Visible(const Collider2D& c, uint32_t layerMask, bool hitTriggers) {
  return InLayerMask(c.layer(), layerMask) && (hitTriggers || !c.isTrigger());
}

// Calls visit(collider) for each collider that rays and point tests with this mask see.
template <class F>
void ForEachQueried(uint32_t layerMask, F&& visit) {
  // The trigger setting is read once, before the walk, so one query applies the same rule to each
  // collider.
  PhysicsRegistry& registry = PhysicsRegistry::Current();
  const bool hitTriggers = registry.queriesHitTriggers;
  PhysicsRegistry::ForEachLive(registry.colliders2D, [&](Collider2D& c) {
    if (Visible(c, layerMask, hitTriggers)) visit(c);
  });
}

// Distance, fraction and normal stay at zero, as a point test has no direction to derive them
// from.
RaycastHit2D PointHit(Collider2D& c, glm::vec2 point) {
  RaycastHit2D hit;
  hit.collider = Ref<Collider2D>(&c);
  hit.transform = Ref<Transform>(&c.transform());
  hit.point = point;
  return hit;
}

}  // namespace

std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                     uint32_t layerMask) {
  std::vector<RaycastHit2D> hits;
  const float length = glm::length(direction);
  // Also true for a NaN length, which would otherwise spread into the unit vector.
  if (!(length > 0)) {
    for (const Ref<Collider2D>& c : OverlapPointAll(origin, layerMask)) hits.push_back(PointHit(*c, origin));
    return hits;
  }
  const glm::vec2 unit = direction / length;
  ForEachQueried(layerMask, [&](Collider2D& c) {
    if (RaycastHit2D hit; c.IntersectRay(origin, unit, distance, hit)) hits.push_back(hit);
  });
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return hits;
}

RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask) {
  const float length = glm::length(direction);
  if (!(length > 0)) {
    Ref<Collider2D> c = OverlapPoint(origin, layerMask);
    return c ? PointHit(*c, origin) : RaycastHit2D{};
  }
  const glm::vec2 unit = direction / length;
  RaycastHit2D nearest;
  float reach = distance;  // shrinks to the nearest hit so far
  ForEachQueried(layerMask, [&](Collider2D& c) {
    RaycastHit2D hit;
    // Later colliders are tested only up to the nearest hit so far. The strict comparison keeps
    // the first woken of two at the same distance.
    if (c.IntersectRay(origin, unit, reach, hit) && (!nearest || hit.distance < nearest.distance)) {
      nearest = hit;
      reach = hit.distance;
    }
  });
  // IntersectRay worked out the fraction against the shrunken reach, so it is redone. With
  // distance 20, a hit at 10 and then one at 5, it reported 5 / 10 = 0.5; the result must be 5 /
  // 20 = 0.25.
  if (nearest) nearest.fraction = std::isfinite(distance) && distance > 0 ? nearest.distance / distance : 0;
  return nearest;
}

Ref<Collider2D> OverlapPoint(glm::vec2 point, uint32_t layerMask) {
  Ref<Collider2D> found;
  ForEachQueried(layerMask, [&](Collider2D& c) {
    // The walk cannot stop early, so `!found` skips the remaining tests and keeps the first match.
    if (!found && c.OverlapPoint(point)) found = Ref<Collider2D>(&c);
  });
  return found;
}

std::vector<Ref<Collider2D>> OverlapPointAll(glm::vec2 point, uint32_t layerMask) {
  std::vector<Ref<Collider2D>> found;
  ForEachQueried(layerMask, [&](Collider2D& c) {
    if (c.OverlapPoint(point)) found.emplace_back(&c);
  });
  return found;
}

bool queriesHitTriggers() { return PhysicsRegistry::Current().queriesHitTriggers; }
void SetQueriesHitTriggers(bool hit) { PhysicsRegistry::Current().queriesHitTriggers = hit; }

uint32_t GetLayerCollisionMask(int layer) {
  // An unknown layer collides with nothing; the check also guards the array index.
  if (layer < 0 || layer >= Layers::kCount) return 0;
  return PhysicsRegistry::Current().collisionMasks[layer];
}

void SetLayerCollisionMask(int layer, uint32_t mask) {
  // Changes this layer's mask alone; IgnoreLayerCollision is the one that keeps both sides in
  // step.
  if (layer >= 0 && layer < Layers::kCount) PhysicsRegistry::Current().collisionMasks[layer] = mask;
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return;
  auto& masks = PhysicsRegistry::Current().collisionMasks;
  if (ignore) {
    // For layers 3 and 5, this clears bit 5 in mask 3 and bit 3 in mask 5.
    masks[a] &= ~(1u << b);
    masks[b] &= ~(1u << a);
  } else {
    masks[a] |= 1u << b;
    masks[b] |= 1u << a;
  }
}

}  // namespace engine::Physics2D
