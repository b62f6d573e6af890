/*
 * Draws one sprite per renderer: localBounds places the rectangle around the pivot, and Draw tints
 * it, mirrors it and passes it to the sprite mesh functions in target space.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite_mesh.h"
#include "engine/scene/transform.h"

namespace engine {

glm::vec4 SpriteRenderer::localBounds() const {
  const Sprite* s = sprite.get();
  if (!s) return glm::vec4(0);
  const glm::vec2 extent = drawMode == SpriteDrawMode::Sliced ? size : s->size();
  const glm::vec2 pivot = s->normalizedPivot();
  // Puts the pivot at the local origin: a pivot of (0.5, 0) with extent (2, 1) gives (-1, 0, 1,
  // 1).
  const glm::vec2 low = -pivot * extent;
  return {low.x, low.y, low.x + extent.x, low.y + extent.y};
}

void SpriteRenderer::Draw(DrawContext& context) {
  const Sprite* s = sprite.get();
  const Color tint = color * MaterialTint(material);
  if (!s || !s->texture || tint.a <= 0) return;
  glm::vec4 bounds = localBounds();
  // Mirroring turns the quad about the pivot and swaps the texture coordinates to match.
  if (flipX) bounds = {-bounds.z, bounds.y, -bounds.x, bounds.w};
  // Negating swaps the low and high ends, so they trade places to stay ordered: y from -1 to 3
  // becomes -3 to 1.
  if (flipY) bounds = {bounds.x, -bounds.w, bounds.z, -bounds.y};
  const glm::mat4 toTarget = context.worldToTarget * transform().localToWorld();
  if (drawMode == SpriteDrawMode::Sliced && s->hasBorder()) {
    EmitSliced(context.list, *s, bounds, 1.0f / s->pixelsPerUnit, toTarget, ToColor32(tint));
  } else {
    const Color32 tinted = ToColor32(tint);
    // A translucent tint makes even an opaque sprite need blending. The flag stays set on the
    // list, so it is cleared again after this sprite.
    context.list.SetOpaque(s->opaque && tinted.a == 255);
    EmitSprite(context.list, *s, bounds, toTarget, tinted, flipX, flipY);
    context.list.SetOpaque(false);
  }
}

void SpriteRenderer::Describe(Fields& f) {
  Renderer2D::Describe(f);
  f("sprite", sprite)("color", color)("material", material)("flipX", flipX)("flipY", flipY)(
      "drawMode", drawMode)("size", size);
}

}  // namespace engine
