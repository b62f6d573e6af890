// The colliders of one world, in the order they woke, with the world's query settings.
//
// Colliders join when they wake and are dropped once destroyed; a query walks the list and skips those
// that are disabled or on inactive objects. There is no broad phase: a board has about a hundred outlines,
// and three rays against all of them take microseconds.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider;
class Collider2D;

struct PhysicsRegistry {
  std::vector<Ref<Collider2D>> colliders2D;
  std::vector<Ref<Collider>> colliders3D;
  // Per layer, the layers it collides with (for shape casts filtered by the collision settings).
  std::array<uint32_t, Layers::kCount> collisionMasks = Everything();
  // Whether rays and point tests see trigger colliders.
  bool queriesHitTriggers = true;

  // The registry of the current world.
  static PhysicsRegistry& Current();

  // Calls visit(collider) for every collider a query may see, in the order they woke.
  template <class C, class F>
  static void ForEachLive(std::vector<Ref<C>>& colliders, F&& visit) {
    bool destroyedSeen = false;
    for (size_t i = 0; i < colliders.size(); ++i) {
      C* c = colliders[i].get();
      if (!c) {
        destroyedSeen = true;
      } else if (c->isActiveAndEnabled()) {
        visit(*c);
      }
    }
    if (destroyedSeen) std::erase_if(colliders, [](const Ref<C>& c) { return !c; });
  }

 private:
  static std::array<uint32_t, Layers::kCount> Everything() {
    std::array<uint32_t, Layers::kCount> masks;
    masks.fill(0xFFFFFFFFu);
    return masks;
  }
};

}  // namespace engine
