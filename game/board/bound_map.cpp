/*
 * Finds the board's edges by casting a ray through a corner of the screen, then builds drive paths
 * from them. GetBoundMap stores the edges in xScreen and yScreen and GetPathMove reads them, so a
 * path asked for before a successful cast uses the default edges. A path leads from the car to the
 * edge or road it meets first, follows the edges up to the road, and ends at the slot's first
 * child and then the slot itself.
 */
#include "game/board/bound_map.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

void BoundMap::Describe(engine::Fields& f) { f("road", road)("xScreen", xScreen)("yScreen", yScreen); }

void BoundMap::GetBoundMap() {
  const engine::Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera) return;
  const glm::ivec2 screen = engine::Graphics::ScreenSize();
  const engine::Ray view = camera->ScreenPointToRay(glm::vec3(screen.x, screen.y, 0));
  engine::RaycastHit hit;
  const uint32_t ground = engine::World::Current().layers().GetMask({"Ground"});
  if (!engine::Physics::Raycast(view, hit, engine::kUnlimitedDistance, ground)) return;
  // A hit at (6.7, 12.5) gives a right edge of 6.5 and a bottom edge of -9.5. Without a camera or
  // a hit, both keep their earlier values.
  xScreen = hit.point.x - 0.2f;
  yScreen = 3 - hit.point.y;
}

std::optional<std::vector<glm::vec3>> BoundMap::GetPathMove(glm::vec2 pos, int direct,
                                                            const engine::Transform& park) const {
  const float X = xScreen, Y = yScreen, R = road ? road->position().y : 3.5f;
  const float x = pos.x, y = pos.y;
  const glm::vec3 A = park.GetChild(0)->position(), S = park.position();
  auto P = [](float px, float py) { return glm::vec3(px, py, 0); };
  switch (direct) {
    case 0:
      return std::vector{P(x, R), A, S};
    case 1: {
      // A diagonal covers both axes equally, so the smaller of h and v tells what is met first.
      // With X 6.5 and R 3.5, a car at (0, 0) meets the road at (-3.5, 3.5), and one at (-5, 0)
      // meets the left edge at (-6.5, 1.5).
      const float h = std::abs(x + X), v = std::abs(y - R);
      if (h > v) return std::vector{P(h - X - v, R), A, S};
      return std::vector{P(-X, h + R - v), P(-X, R), A, S};
    }
    case 2:
      return std::vector{P(-X, y), P(-X, R), A, S};
    case 3: {
      const float h = std::abs(x + X), v = std::abs(y - Y);
      if (h > v) return std::vector{P(h - X - v, Y), P(-X, Y), P(-X, R), A, S};
      return std::vector{P(-X, v + Y - h), P(-X, R), A, S};
    }
    case 4:
      // Straight down, the car goes round by the side it is nearer to; at exactly x 0 it takes the
      // left.
      if (x > 0) return std::vector{P(x, Y), P(X, Y), P(X, R), A, S};
      return std::vector{P(x, Y), P(-X, Y), P(-X, R), A, S};
    case 5: {
      const float h = std::abs(X - x), v = std::abs(y - Y);
      if (h > v) return std::vector{P(v + X - h, Y), P(X, Y), P(X, R), A, S};
      return std::vector{P(X, v + Y - h), P(X, R), A, S};
    }
    case 6:
      return std::vector{P(X, y), P(X, R), A, S};
    case 7: {
      const float h = std::abs(X - x), v = std::abs(y - R);
      if (h > v) return std::vector{P(v + X - h, R), A, S};
      return std::vector{P(X, h + R - v), P(X, R), A, S};
    }
    default:
      return std::nullopt;
  }
}
