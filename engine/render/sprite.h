// Sprite: a rectangle of a texture (usually an atlas) with a pivot, a scale and, for panels, a nine-slice
// border. Sprites are resources: Assets::Load<Sprite>("Data/Sprites/Arrows/3") finds the path in the
// atlases under assets/atlases/, or else reads "<path>.png" as a whole picture.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/render/register_render_types.h"  // RegisterRenderLoaders, for the loaders' users
#include "engine/render/texture.h"

namespace engine {

struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  glm::vec4 rect{0};   // x, y, width, height in texture pixels, y down
  glm::vec2 pivot{0};  // pixels from the rect's top-left corner, y down; may lie outside the rect
  float pixelsPerUnit = 100;
  glm::vec4 border{0};  // nine-slice border in pixels: left, top, right, bottom
  // Every texel drawing it whole can sample is opaque: those of its rect and the ring around it, which
  // filtering reaches at its edges. Then it needs no blending.
  bool opaque = false;

  // A sprite of the whole texture, pivot at its centre.
  static std::shared_ptr<Sprite> Whole(std::shared_ptr<const Texture> texture, float pixelsPerUnit = 100);

  // Size in local units.
  glm::vec2 size() const { return glm::vec2(rect.z, rect.w) / pixelsPerUnit; }
  // The pivot as a fraction of the rect, from its bottom-left corner, y up (as the UI uses pivots).
  glm::vec2 normalizedPivot() const;
  // Texture coordinates (0..1, y down) of a point given in pixels from the rect's top-left corner.
  glm::vec2 Uv(glm::vec2 rectPixel) const;
  bool hasBorder() const { return border != glm::vec4(0); }
};

}  // namespace engine
