// PhysicsUtils: layer-mask tests, shape casts that respect the layer collision settings, and directions.
//
//   for (const RaycastHit2D& hit : PhysicsUtils::CheckCollisions(*collider, moveDirection, 20)) ...
//
// Holds no state.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {
class GameObject;
}

namespace Zorv::Utils {

class PhysicsUtils {
 public:
  // The most hits one cast reports.
  static constexpr int kMaxCastHits = 10;

  // Whether the mask has the bit of the object's layer.
  static bool IsInLayerMask(const engine::GameObject& gameObject, uint32_t layerMask);
  // Sweeps the collider's shape along direction up to distance against the layers its own layer collides
  // with, leaving triggers out; at most kMaxCastHits hits, nearest first.
  static std::vector<engine::RaycastHit2D> CheckCollisions(const engine::Collider2D& collider,
                                                           glm::vec2 direction, float distance);
  // The unit vector from start toward end; zero when the two (nearly) coincide.
  static glm::vec2 ReverseVector(glm::vec2 start, glm::vec2 end);
  static glm::vec3 ReverseVector(const glm::vec3& start, const glm::vec3& end);
};

}  // namespace Zorv::Utils
