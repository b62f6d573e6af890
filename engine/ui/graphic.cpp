/*
 * Turns image components into quads on a canvas's draw list. Each DrawGraphic folds colour, state
 * tint, material tint and the context's alpha into one tint, stops if that is fully transparent,
 * then emits geometry in local space together with the matrix that carries it to target pixels. An
 * Image chooses its emitter by type, while a RawImage goes straight to the repeating one.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Graphic::drawColor(float alpha) const {
  Color c = color * stateTint_ * MaterialTint(material);
  // Alphas multiply: a colour alpha of 0.5 under a group alpha of 0.5 draws at 0.25 when the tints
  // are opaque.
  c.a *= alpha;
  return c;
}

Rect Graphic::rect() const {
  if (const RectTransform* r = rectTransform()) return r->rect();
  // Without a RectTransform the graphic gets a 100 x 100 square centred on its origin, the same
  // rectangle a default RectTransform has under no parent.
  return {-50, -50, 100, 100};
}

void Graphic::Describe(Fields& f) { f("color", color)("material", material)("raycastTarget", raycastTarget); }

void Image::SetNativeSize() {
  if (RectTransform* r = rectTransform(); r && sprite) {
    // A 200 x 100 pixel sprite at 2 pixels per unit gives a size delta of 100 x 50. That is the
    // whole size only while the anchors coincide, since their span is added to it.
    r->SetSizeDelta(glm::vec2(sprite->rect.z, sprite->rect.w) * (1.0f / sprite->pixelsPerUnit));
  }
}

void Image::DrawGraphic(UiDrawContext& c) {
  const Color32 tint = ToColor32(drawColor(c.alpha));
  if (tint.a == 0) return;
  const Rect r = rect();
  glm::vec4 box{r.xMin(), r.yMin(), r.xMax(), r.yMax()};
  const Sprite* s = sprite.get();
  if (!s || !s->texture) {
    EmitQuad(c.list, nullptr, box, {0, 0, 1, 1}, c.toTarget, tint);
    return;
  }
  // The height checks keep both divisions below from dividing by zero. A 200 x 100 sprite has
  // aspect 2; in a 100 x 100 rectangle the ratio 1 is not above 2, so the width stays 100 and the
  // height becomes 50, centred.
  if (preserveAspect && type != ImageType::Sliced && s->rect.w > 0 && r.height > 0) {
    const float aspect = s->rect.z / s->rect.w;
    glm::vec2 size = r.size();
    if (size.x / size.y > aspect) {
      size.x = size.y * aspect;
    } else {
      size.y = size.x / aspect;
    }
    const glm::vec2 centre = r.center();
    box = {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
  }
  if (textureOffset != glm::vec2(0) && type == ImageType::Simple) {
    const glm::vec2 a = s->Uv({0, 0}), b = s->Uv({s->rect.z, s->rect.w});
    EmitRepeated(c.list, s->texture.get(), {a.x, a.y, b.x, b.y}, box, {textureOffset, 1, 1}, c.toTarget,
                 tint);
    return;
  }
  switch (type) {
    case ImageType::Sliced:
      // The scale is canvas units per sprite pixel: 2 pixels per unit with a multiplier of 2 makes
      // a 20 pixel border 5 units wide.
      EmitSliced(c.list, *s, box, 1.0f / (s->pixelsPerUnit * pixelsPerUnitMultiplier), c.toTarget, tint);
      break;
    case ImageType::Tiled: {
      // The sprite at its native size, repeated from the bottom-left corner.
      const glm::vec2 tile = glm::vec2(s->rect.z, s->rect.w) / s->pixelsPerUnit;
      const glm::vec2 a = s->Uv({0, 0}), b = s->Uv({s->rect.z, s->rect.w});
      // The last two numbers are repeat counts and may be fractions: a box 250 wide with a tile
      // 100 wide shows 2.5 tiles.
      EmitRepeated(c.list, s->texture.get(), {a.x, a.y, b.x, b.y}, box,
                   {0, 0, (box.z - box.x) / tile.x, (box.w - box.y) / tile.y}, c.toTarget, tint);
      break;
    }
    case ImageType::Filled:
      EmitFilled(c.list, *s, box, fillMethod, fillAmount, c.toTarget, tint);
      break;
    default:
      EmitSprite(c.list, *s, box, c.toTarget, tint);
      break;
  }
}

void Image::Describe(Fields& f) {
  Graphic::Describe(f);
  // "type" names the component in scene data, so the image type is read as "imageType".
  f("sprite", sprite)("imageType", type)("fillMethod", fillMethod)("fillAmount", fillAmount);
  f("preserveAspect", preserveAspect)("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
  f("textureOffset", textureOffset);
}

void RawImage::DrawGraphic(UiDrawContext& c) {
  const Color32 tint = ToColor32(drawColor(c.alpha));
  if (tint.a == 0) return;
  const Rect r = rect();
  EmitRepeated(c.list, texture.get(), {0, 0, 1, 1}, {r.xMin(), r.yMin(), r.xMax(), r.yMax()}, uvRect,
               c.toTarget, tint);
}

void RawImage::Describe(Fields& f) {
  Graphic::Describe(f);
  f("uvRect", uvRect);
}

}  // namespace engine
