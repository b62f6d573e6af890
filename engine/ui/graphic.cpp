#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Graphic::drawColor(float alpha) const {
  Color c = color * stateTint_;
  c.a *= alpha;
  return c;
}

Rect Graphic::rect() const {
  if (const RectTransform* r = rectTransform()) return r->rect();
  return {-50, -50, 100, 100};
}

void Graphic::Describe(Fields& f) { f("color", color)("raycastTarget", raycastTarget); }

void Image::SetNativeSize() {
  if (RectTransform* r = rectTransform(); r && sprite) {
    r->SetSizeDelta(glm::vec2(sprite->rect.z, sprite->rect.w) * (100.0f / sprite->pixelsPerUnit));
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
  switch (type) {
    case ImageType::Sliced:
      EmitSliced(c.list, *s, box, 100.0f / s->pixelsPerUnit / pixelsPerUnitMultiplier, c.toTarget, tint);
      break;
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
}

void RawImage::DrawGraphic(UiDrawContext& c) {
  const Color32 tint = ToColor32(drawColor(c.alpha));
  if (tint.a == 0) return;
  const Rect r = rect();
  const glm::vec4 uv = uvRect;
  if (uv.z <= 0 || uv.w <= 0) return;
  // The GPU clamps texture coordinates, so a pattern repeats by one quad per whole tile the rectangle spans.
  const float u0 = uv.x, u1 = uv.x + uv.z, v0 = uv.y, v1 = uv.y + uv.w;
  for (float tv = std::floor(v0); tv < v1; tv += 1) {
    for (float tu = std::floor(u0); tu < u1; tu += 1) {
      const float a = std::max(u0, tu), b = std::min(u1, tu + 1), d = std::max(v0, tv),
                  e = std::min(v1, tv + 1);
      if (b <= a || e <= d) continue;
      const glm::vec4 box{r.xMin() + (a - u0) / uv.z * r.width, r.yMin() + (d - v0) / uv.w * r.height,
                          r.xMin() + (b - u0) / uv.z * r.width, r.yMin() + (e - v0) / uv.w * r.height};
      // Texture rows run down, the rectangle's v runs up.
      const glm::vec4 texture{a - tu, 1 - (e - tv), b - tu, 1 - (d - tv)};
      EmitQuad(c.list, this->texture.get(), box, texture, c.toTarget, tint);
    }
  }
}

void RawImage::Describe(Fields& f) {
  Graphic::Describe(f);
  f("uvRect", uvRect);
}

}  // namespace engine
