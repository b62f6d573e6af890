// The quads of a sprite: whole, nine-sliced (corners keep their size, edges and middle stretch), or filled
// part way (a progress bar). Rectangles are local: x0, y0 (bottom-left), x1, y1 (top-right), y up.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/enum_names.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

ENGINE_ENUM(FillMethod, int, Horizontal, Vertical, Radial360)

// A quad of `uvRect` (u0, v0 at the top-left, u1, v1 at the bottom-right) over the local rectangle.
void EmitQuad(DrawList& list, const Texture* texture, glm::vec4 rect, glm::vec4 uvRect,
              const glm::mat4& toTarget, Color32 color);
// The sprite's whole picture over the rectangle; mirrored sprites swap their texture coordinates.
void EmitSprite(DrawList& list, const Sprite& sprite, glm::vec4 rect, const glm::mat4& toTarget,
                Color32 color, bool flipX = false, bool flipY = false);
// Nine slices; `unitsPerPixel` turns the sprite's border pixels into local units.
void EmitSliced(DrawList& list, const Sprite& sprite, glm::vec4 rect, float unitsPerPixel,
                const glm::mat4& toTarget, Color32 color);
// A picture repeated over the rectangle: `window` (x, y from the bottom-left, width, height, in pictures)
// is the part of the endless repetition shown; `picture` is the picture's texture rectangle (u0, v0 at the
// top-left, u1, v1). Scrolling the window scrolls the pattern.
void EmitRepeated(DrawList& list, const Texture* texture, glm::vec4 picture, glm::vec4 rect, glm::vec4 window,
                  const glm::mat4& toTarget, Color32 color);
// The part `amount` (0..1) of the sprite, from the left (Horizontal), the bottom (Vertical) or clockwise from
// the top (Radial360).
void EmitFilled(DrawList& list, const Sprite& sprite, glm::vec4 rect, FillMethod method, float amount,
                const glm::mat4& toTarget, Color32 color);

}  // namespace engine
