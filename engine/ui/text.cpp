/*
 * Draws a label from a cached layout. DrawGraphic compares the current text, settings, size, scale
 * and font generation with those that Relayout stored, lays out again on a difference, and then
 * emits the letters with the current colours. Every layout goes through Relayout, so the cached
 * result and its stored inputs change together.
 */
#include "engine/ui/text.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

TextSettings Text::Settings() const {
  TextSettings s;
  s.font = font.get();
  s.fontSize = static_cast<float>(fontSize);
  s.fontStyle = fontStyle;
  s.color = color;
  s.alignment = alignment;
  s.richText = supportRichText;
  s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  s.lineSpacing = lineSpacing;
  s.bestFit = resizeTextForBestFit;
  s.minSize = static_cast<float>(resizeTextMinSize);
  s.maxSize = static_cast<float>(resizeTextMaxSize);
  s.outline = outlineWidth;
  s.outlineColor = outlineColor;
  s.shadowOffset = shadowOffset;
  s.shadowColor = shadowColor;
  return s;
}

// Everything stored here is compared in DrawGraphic; a new layout input has to be stored and
// compared too, or a change to it would go unnoticed.
void Text::Relayout(const TextSettings& settings, glm::vec2 size, float scale) {
  LayoutText(text_, settings, size, scale, layout_);
  laidOutText_ = text_;
  laidOutSettings_ = settings;
  laidOutSize_ = size;
  laidOutScale_ = scale;
  ++layoutCount_;
}

// Colours do not move letters: they stay out of the layout's settings and apply when drawing.
TextSettings Text::LayoutSettings() const {
  TextSettings s = Settings();
  // One fixed colour for all three makes keys that differ only in colour compare equal.
  s.color = s.outlineColor = s.shadowColor = Color::White();
  return s;
}

// Uses the last scale, 1 before the first layout. If the next draw has another scale, it lays out
// again and replaces letters moved since.
void Text::ForceMeshUpdate() { Relayout(LayoutSettings(), rect().size(), laidOutScale_); }

void Text::DrawGraphic(UiDrawContext& c) {
  const TextSettings key = LayoutSettings();
  if (!key.font || text_.empty()) return;
  const Rect r = rect();
  if (text_ != laidOutText_ || !(key == laidOutSettings_) || r.size() != laidOutSize_ ||
      c.pixelsPerUnit != laidOutScale_ || layout_.fontGeneration != key.font->generation()) {
    Relayout(key, r.size(), c.pixelsPerUnit);
  }
  TextSettings settings = Settings();
  settings.color = drawColor(1);
  // The layout's origin is put on the rectangle's lower-left corner: for a rectangle from (-50,
  // -20), layout point (0, 0) lands there.
  const glm::mat4 toTarget = c.toTarget * glm::translate(glm::mat4(1), glm::vec3(r.xMin(), r.yMin(), 0));
  EmitText(layout_, settings, toTarget, c.alpha, c.list);
}

void Text::Describe(Fields& f) {
  Graphic::Describe(f);
  f("text", text_)("font", font)("fontSize", fontSize)("fontStyle", fontStyle)("alignment", alignment);
  f("supportRichText", supportRichText)("lineSpacing", lineSpacing)("horizontalOverflow", horizontalOverflow);
  f("resizeTextForBestFit", resizeTextForBestFit)("resizeTextMinSize", resizeTextMinSize);
  f("resizeTextMaxSize", resizeTextMaxSize)("outlineWidth", outlineWidth)("outlineColor", outlineColor);
  f("shadowOffset", shadowOffset)("shadowColor", shadowColor);
}

}  // namespace engine
