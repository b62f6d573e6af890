// Text: a label on a UI canvas, laid out in its rectangle (wrapping, alignment, best fit, rich text,
// outline and shadow). The layout is redone only when the text, its settings, its rectangle or the size it
// appears at change; effects may move its letters (letters()) after a ForceMeshUpdate.
#pragma once

#include <string>

#include "engine/render/font.h"
#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

ENGINE_ENUM(HorizontalWrapMode, int, Wrap, Overflow)

class Text : public Graphic {
 public:
  Asset<Font> font;
  int fontSize = 40;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  float lineSpacing = 1;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  float outlineWidth = 0;  // em
  Color outlineColor = Color::Black();
  glm::vec2 shadowOffset{0};  // em, y up
  Color shadowColor = Color::Clear();

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // Lays the text out now at the size last drawn, dropping any moved letters.
  void ForceMeshUpdate();
  std::vector<Letter>& letters() { return layout_.letters; }
  const TextLayout& layout() const { return layout_; }
  // How many times the layout was redone (for tests of idle frames).
  int layoutCount() const { return layoutCount_; }

  void DrawGraphic(UiDrawContext& context) override;
  void Describe(Fields& f) override;

 private:
  TextSettings Settings() const;
  TextSettings LayoutSettings() const;
  void Relayout(const TextSettings& settings, glm::vec2 size, float scale);

  std::string text_;
  TextLayout layout_;
  std::string laidOutText_;
  TextSettings laidOutSettings_;
  glm::vec2 laidOutSize_{-1};
  float laidOutScale_ = 1;
  int layoutCount_ = 0;
};

}  // namespace engine
