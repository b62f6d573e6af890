// (Header only.) Where things are drawn, as boxes in screen pixels from the bottom-left corner: a UI
// rectangle through its screen-overlay canvas, a sprite through the main camera.
#pragma once

#include <algorithm>
#include <glm/vec2.hpp>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace tests {

struct DrawnBox {
  glm::vec2 min{0}, max{0};

  bool Overlaps(const DrawnBox& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  // Whether the other box lies inside this one, allowing half a pixel of rounding.
  bool Holds(const DrawnBox& o) const {
    constexpr float kSlack = 0.5f;
    return o.min.x >= min.x - kSlack && o.min.y >= min.y - kSlack && o.max.x <= max.x + kSlack &&
           o.max.y <= max.y + kSlack;
  }
  float height() const { return max.y - min.y; }
};

inline DrawnBox Drawn(const engine::Transform& uiRect) {
  glm::vec3 corners[4];  // bottom-left, top-left, top-right, bottom-right
  dynamic_cast<const engine::RectTransform&>(uiRect).GetWorldCorners(corners);
  return {engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]),
          engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2])};
}

inline DrawnBox Drawn(const engine::SpriteRenderer& sprite) {
  const glm::vec4 b = sprite.localBounds();
  const engine::Camera& camera = *engine::Camera::main();
  const glm::vec2 low(camera.WorldToScreenPoint(sprite.transform().TransformPoint({b.x, b.y, 0})));
  const glm::vec2 high(camera.WorldToScreenPoint(sprite.transform().TransformPoint({b.z, b.w, 0})));
  return {glm::min(low, high), glm::max(low, high)};
}

}  // namespace tests
