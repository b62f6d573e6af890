/*
 * Draws text in the world by turning the fields into layout settings, laying the letters out again
 * only when something that moves them has changed, and emitting the kept layout on each draw. The
 * last text, settings and scale are the layout's cache key, so they must be updated together with
 * it.
 */
#include "engine/render/text_mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/transform.h"

namespace engine {

TextSettings TextMesh::Settings() const {
  TextSettings s;
  s.font = font.get();
  s.fontSize = fontSize;
  s.color = color;
  s.alignment = anchor;
  s.richText = richText;
  s.wrap = width > 0;
  s.outline = outline;
  s.outlineColor = outlineColor;
  s.shadowOffset = shadowOffset;
  s.shadowColor = shadowColor;
  return s;
}

void TextMesh::Draw(DrawContext& context) {
  const TextSettings settings = Settings();
  if (!settings.font || text.empty()) return;
  // Colours do not move letters: they stay out of the layout's settings and apply when drawing.
  TextSettings key = settings;
  key.color = key.outlineColor = key.shadowColor = Color::White();
  // The object's vertical scale counts towards the glyph size, so scaling it lays the text out
  // again.
  const float scale = context.pixelsPerUnit * transform().lossyScale().y;
  if (text != laidOutText_ || !(key == laidOutSettings_) || scale != laidOutScale_ ||
      layout_.fontGeneration != settings.font->generation()) {
    LayoutText(text, key, {width, 0}, scale, layout_);
    laidOutText_ = text;
    laidOutSettings_ = key;
    laidOutScale_ = scale;
  }
  // The layout's rectangle has zero size: the anchor places the text around the origin.
  const int column = static_cast<int>(anchor) % 3;
  // Moves the layout sideways so that the anchor's column falls on the origin: a width of 6 shifts
  // by 0 for a left anchor, -3 for a centred one and -6 for a right one.
  const float shift = width > 0 ? -width * (static_cast<float>(column) * 0.5f) : 0;
  const glm::mat4 toTarget = context.worldToTarget * transform().localToWorld() *
                             glm::translate(glm::mat4(1), glm::vec3(shift, 0, 0));
  EmitText(layout_, settings, toTarget, 1.0f, context.list);
}

void TextMesh::Describe(Fields& f) {
  Renderer2D::Describe(f);
  f("text", text)("font", font)("fontSize", fontSize)("color", color)("anchor", anchor)("width", width);
  f("richText", richText)("outline", outline)("outlineColor", outlineColor)("shadowOffset", shadowOffset);
  f("shadowColor", shadowColor);
}

}  // namespace engine
