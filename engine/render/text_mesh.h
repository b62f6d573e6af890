// TextMesh: text in the world, anchored at its object's position (no box, no wrapping unless a width is
// given). Letters are rasterised at the size the camera shows them.
#pragma once

#include <string>

#include "engine/assets/fields.h"
#include "engine/render/font.h"
#include "engine/render/renderer_2d.h"
#include "engine/render/text_layout.h"

namespace engine {

class TextMesh : public Renderer2D {
 public:
  std::string text;
  Asset<Font> font;
  float fontSize = 0.5f;  // the em height in world units
  Color color = Color::White();
  TextAnchor anchor = TextAnchor::MiddleCenter;
  float width = 0;  // wrap at this width (world units); 0 for one line per line break
  bool richText = true;
  float outline = 0;  // em
  Color outlineColor = Color::Black();
  glm::vec2 shadowOffset{0};  // em
  Color shadowColor = Color::Clear();

  // The letters as last laid out (for effects that move them).
  const TextLayout& layout() const { return layout_; }

  void Draw(DrawContext& context) override;
  void Describe(Fields& f) override;

 private:
  TextSettings Settings() const;
  TextLayout layout_;
  std::string laidOutText_;
  TextSettings laidOutSettings_;
  float laidOutScale_ = 0;
};

}  // namespace engine
