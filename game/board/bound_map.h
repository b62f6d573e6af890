// BoundMap: the board's bounds, found once from the camera's view of the ground, and the exit path from a
// car's place and direction along the edges and the road into a parking slot.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

class BoundMap : public engine::Component {
 public:
  engine::Ref<engine::Transform> road;
  float xScreen = 6.5f;   // the right edge; the left edge is its negative
  float yScreen = -9.5f;  // the bottom edge

  void GetBoundMap();
  // The waypoints to the slot `park`; nothing for a direction outside 0 to 7.
  std::optional<std::vector<glm::vec3>> GetPathMove(glm::vec2 pos, int direct,
                                                    const engine::Transform& park) const;
  void Describe(engine::Fields& f) override;
};
