// 2D queries against the colliders of the current world: rays, point tests and the collision settings.
//
//   RaycastHit2D hit = Physics2D::Raycast(origin, transform().up(), 20, layers.GetMask({"CarObstacle"}));
//   if (hit) Bump(hit.point);
//
// Queries see transforms as they are now, skip disabled colliders and inactive objects, and hit at
// distance 0 from inside. A zero direction is a point test. Results come nearest first; colliders at the
// same distance come in the order they woke.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine::Physics2D {

// The nearest hit of a ray along `direction` (any length) within `distance`, or a hit that reads as false.
RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = kUnlimitedDistance,
                     uint32_t layerMask = kDefaultRaycastLayers);
// Every hit of the ray, nearest first.
std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                     float distance = kUnlimitedDistance,
                                     uint32_t layerMask = kDefaultRaycastLayers);
// The first collider, in waking order, that contains the point; null when none does.
Ref<Collider2D> OverlapPoint(glm::vec2 point, uint32_t layerMask = kDefaultRaycastLayers);
std::vector<Ref<Collider2D>> OverlapPointAll(glm::vec2 point, uint32_t layerMask = kDefaultRaycastLayers);

// Whether rays and point tests see trigger colliders (on by default). Shape casts follow their filter.
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool hit);

// The layer collision settings: the mask of layers that `layer` collides with (all, by default).
uint32_t GetLayerCollisionMask(int layer);
void SetLayerCollisionMask(int layer, uint32_t mask);
// Makes two layers ignore each other (or collide again), both ways.
void IgnoreLayerCollision(int a, int b, bool ignore = true);

}  // namespace engine::Physics2D
