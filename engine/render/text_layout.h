// Text layout: places the letters of a (rich) text in a rectangle: wrapping at spaces, kerning, alignment,
// line spacing, and best fit (the largest size from minSize to maxSize at which the text fits). Letters are
// quads that callers may move (a wobble) before they are drawn; outline and shadow follow their letter.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"

namespace engine {

ENGINE_ENUM(TextAnchor, int, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
            LowerLeft, LowerCenter, LowerRight)
ENGINE_ENUM(FontStyle, int, Normal, Bold, Italic, BoldAndItalic)

struct TextSettings {
  const Font* font = nullptr;
  float fontSize = 40;  // in layout units
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = true;  // otherwise lines run past the rectangle's sides
  float lineSpacing = 1;
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
  float outline = 0;  // width in em; 0 for none
  Color outlineColor = Color::Black();
  glm::vec2 shadowOffset{0};  // in em, y up
  Color shadowColor = Color::Clear();
  friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct Letter {
  uint32_t codepoint = 0;
  int index = 0;         // its place among the text's characters: blanks and line breaks count, tags do not
  glm::vec2 corners[4];  // bottom-left, top-left, top-right, bottom-right; units from the rect's bottom-left
  glm::vec2 uvs[4];
  glm::vec2 outlineGrow[4];  // the outline quad's corners relative to the letter's
  glm::vec2 outlineUvs[4];
  bool hasOutline = false;
  bool hasColor = false;  // a <color> tag gave it one; otherwise it takes the text's colour when drawn
  Color color = Color::White();
};

struct TextLayout {
  std::vector<Letter> letters;
  float fontSize = 0;   // the size used: fontSize, or the best fit
  glm::vec2 extent{0};  // width of the widest line, height of all lines
  int lineCount = 0;
  uint32_t fontGeneration = 0;
};

// Lays the text out in a rectangle of rectSize units; pixelsPerUnit says how large a unit is on the target,
// so glyphs are drawn at the size they appear.
void LayoutText(std::string_view text, const TextSettings& settings, glm::vec2 rectSize, float pixelsPerUnit,
                TextLayout& out);
// Draws a layout: shadows, then outlines, then letters, all in one batch of the font's atlas. `toTarget` maps
// layout units to target pixels; `alpha` fades everything.
void EmitText(const TextLayout& layout, const TextSettings& settings, const glm::mat4& toTarget, float alpha,
              DrawList& list);

}  // namespace engine
