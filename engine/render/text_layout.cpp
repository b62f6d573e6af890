/*
 * Lays out styled text as positioned letters and later emits them as quads. LayoutText parses the
 * text, picks a scale, lets Break measure and split it into lines, and lets Place turn those lines
 * into letters with corners and atlas coordinates. Break and Place share one Measure, so Place
 * must follow a Break at the same scale. Positions are in local units with y up from the
 * rectangle's bottom-left, while glyphs are requested in whole pixels, with ppu converting between
 * the two. EmitText works from the finished layout alone and can be repeated with another
 * transform or alpha.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/rich_text.h"

namespace engine {

namespace {

constexpr float kItalicSlant = 0.2f;

struct Line {
  size_t begin = 0, end = 0;  // chars [begin, end)
  float width = 0;
  float maxSize = 0;
};

struct Measure {
  std::vector<StyledChar> chars;
  std::vector<float> advance;
  std::vector<Line> lines;
  float height = 0;
};

// Never below 1, so very small text still asks for a real glyph size.
int PixelSize(float size, float pixelsPerUnit) {
  return std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
}
bool IsBold(const StyledChar& c, const TextSettings& s) {
  return c.bold || s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic;
}
bool IsItalic(const StyledChar& c, const TextSettings& s) {
  return c.italic || s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic;
}

// Measures at a size scale and breaks lines; returns whether the text fits the rectangle.
bool Break(Measure& m, const TextSettings& s, float scale, glm::vec2 rect, float ppu) {
  const Font& font = *s.font;
  m.advance.resize(m.chars.size());
  for (size_t i = 0; i < m.chars.size(); ++i) {
    const StyledChar& c = m.chars[i];
    const int px = PixelSize(c.size * scale, ppu);
    float a = font.GetGlyph(c.codepoint, px, IsBold(c, s)).advance;
    // Kerning is counted in the advance of the right-hand character of a pair; there is none
    // across a newline.
    if (i > 0 && m.chars[i - 1].codepoint != '\n')
      a += font.Kerning(m.chars[i - 1].codepoint, c.codepoint, px);
    m.advance[i] = c.codepoint == '\n' ? 0 : a / ppu;
  }
  m.lines.clear();
  bool fits = true;
  Line line;
  size_t lastSpace = SIZE_MAX;
  // Closes the current line at end and starts the next one at next; the characters between, a
  // space or a newline, belong to neither.
  auto finish = [&](size_t end, size_t next) {
    line.end = end;
    line.width = 0;
    line.maxSize = 0;
    // Trailing spaces do not count towards the width, so they neither shift aligned text nor make
    // it overflow.
    size_t visibleEnd = end;
    while (visibleEnd > line.begin && m.chars[visibleEnd - 1].codepoint == ' ') --visibleEnd;
    for (size_t k = line.begin; k < end; ++k) {
      if (k < visibleEnd) line.width += m.advance[k];
      line.maxSize = std::max(line.maxSize, m.chars[k].size * scale);
    }
    // A blank line has no characters to take a size from, so it gets the text's own size and keeps
    // its height.
    if (line.maxSize == 0) line.maxSize = s.fontSize * scale;
    if (line.width > rect.x + 0.01f) fits = false;
    m.lines.push_back(line);
    line = Line{next};
    lastSpace = SIZE_MAX;
  };
  float width = 0;
  for (size_t i = 0; i < m.chars.size(); ++i) {
    const uint32_t cp = m.chars[i].codepoint;
    if (cp == '\n') {
      finish(i, i + 1);
      width = 0;
      continue;
    }
    // A space never forces a break, and a line keeps at least one character however narrow the
    // rectangle. With advances of 1 and a width of 4, "ab cd" overflows at d and breaks at the
    // space into "ab" and "cd". Without a space to go back to, the word is split before character
    // i.
    if (s.wrap && cp != ' ' && i > line.begin && width + m.advance[i] > rect.x) {
      const size_t breakAt = lastSpace != SIZE_MAX ? lastSpace : i;
      finish(breakAt, lastSpace != SIZE_MAX ? lastSpace + 1 : i);
      width = 0;
      // The characters after the space have moved to the new line, so their advances are counted
      // again; in the example that is c, giving 1.
      for (size_t k = line.begin; k < i; ++k) width += m.advance[k];
    }
    if (cp == ' ') lastSpace = i;
    width += m.advance[i];
  }
  finish(m.chars.size(), m.chars.size());
  m.height = 0;
  for (const Line& l : m.lines) m.height += font.lineHeight(PixelSize(l.maxSize, ppu)) / ppu * s.lineSpacing;
  return fits && m.height <= rect.y + 0.01f;
}

// Binary search over whole font sizes, taking it that a size fits whenever a larger one does. From
// 10 to 20 it tries 15 first, then 18 if that fits or 12 if not. When nothing fits, the minimum
// size is used. The result is relative to fontSize, so sizes set by tags scale along with the
// rest.
float BestFitScale(Measure& m, const TextSettings& s, glm::vec2 rect, float ppu) {
  int low = static_cast<int>(std::ceil(s.minSize)), high = static_cast<int>(std::floor(s.maxSize));
  int best = low;
  while (low <= high) {
    const int mid = (low + high) / 2;
    if (Break(m, s, static_cast<float>(mid) / s.fontSize, rect, ppu)) {
      best = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return static_cast<float>(best) / s.fontSize;
}

void Quad(const Glyph& g, glm::vec2 pen, float ppu, const Texture& atlas, bool italic,
          glm::vec2 (&corners)[4], glm::vec2 (&uvs)[4]) {
  const float left = pen.x + g.offset.x / ppu, top = pen.y + g.offset.y / ppu;
  const float right = left + g.atlasRect.z / ppu, bottom = top - g.atlasRect.w / ppu;
  // The slant is proportional to the height above the baseline: 10 units above moves 2 to the
  // right, 5 below moves 1 to the left, and the baseline itself stays put.
  const float slantTop = italic ? (top - pen.y) * kItalicSlant : 0,
              slantBottom = italic ? (bottom - pen.y) * kItalicSlant : 0;
  corners[0] = {left + slantBottom, bottom};
  corners[1] = {left + slantTop, top};
  corners[2] = {right + slantTop, top};
  corners[3] = {right + slantBottom, bottom};
  const float width = static_cast<float>(atlas.width()), height = static_cast<float>(atlas.height());
  const float u0 = g.atlasRect.x / width, u1 = (g.atlasRect.x + g.atlasRect.z) / width;
  const float v0 = g.atlasRect.y / height, v1 = (g.atlasRect.y + g.atlasRect.w) / height;
  uvs[0] = {u0, v1};
  uvs[1] = {u0, v0};
  uvs[2] = {u1, v0};
  uvs[3] = {u1, v1};
}

void Place(const Measure& m, const TextSettings& s, float scale, glm::vec2 rect, float ppu, TextLayout& out) {
  const Font& font = *s.font;
  // Alignment values count row by row from the top-left: 5 gives column 2 and row 1, the right
  // side at middle height.
  const int column = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
  // For a rectangle 10 high and text 4 high, the first line's top is at 10, 7 or 4 for top, middle
  // and bottom.
  float top = row == 0 ? rect.y : row == 1 ? (rect.y + m.height) * 0.5f : m.height;
  out.extent = {0, m.height};
  for (const Line& line : m.lines) {
    const int linePx = PixelSize(line.maxSize, ppu);
    // The largest character sets the baseline for the whole line, so mixed sizes stand on the same
    // one.
    const float baseline = top - font.ascender(linePx) / ppu;
    top -= font.lineHeight(linePx) / ppu * s.lineSpacing;
    out.extent.x = std::max(out.extent.x, line.width);
    float x = column == 0 ? 0 : column == 1 ? (rect.x - line.width) * 0.5f : rect.x - line.width;
    for (size_t i = line.begin; i < line.end; ++i) {
      const StyledChar& c = m.chars[i];
      const int px = PixelSize(c.size * scale, ppu);
      if (i > line.begin) x += font.Kerning(m.chars[i - 1].codepoint, c.codepoint, px) / ppu;
      const Glyph& g = font.GetGlyph(c.codepoint, px, IsBold(c, s));
      if (g.atlasRect.z > 0 && c.codepoint != ' ') {
        Letter& letter = out.letters.emplace_back();
        letter.codepoint = c.codepoint;
        // Counts characters after tag removal, including the spaces and newlines that get no
        // letter.
        letter.index = static_cast<int>(i);
        letter.hasColor = c.hasColor;
        letter.color = c.color;
        Quad(g, {x, baseline}, ppu, font.atlas(), IsItalic(c, s), letter.corners, letter.uvs);
        if (s.outline > 0) {
          // The outline is a fraction of the glyph's pixel size, at least one pixel: 0.05 at 40
          // pixels grows it by 2.
          const int grow = std::max(1, static_cast<int>(std::lround(s.outline * static_cast<float>(px))));
          const Glyph& og = font.GetGlyph(c.codepoint, px, IsBold(c, s), grow);
          glm::vec2 oc[4];
          Quad(og, {x, baseline}, ppu, font.atlas(), IsItalic(c, s), oc, letter.outlineUvs);
          // Stored as offsets from the letter's corners, which EmitText adds back, so the outline
          // follows corners that are moved after layout.
          for (int k = 0; k < 4; ++k) letter.outlineGrow[k] = oc[k] - letter.corners[k];
          letter.hasOutline = true;
        }
      }
      x += font.GetGlyph(c.codepoint, px, IsBold(c, s)).advance / ppu;
    }
  }
}

}  // namespace

void LayoutText(std::string_view text, const TextSettings& s, glm::vec2 rect, float ppu, TextLayout& out) {
  out.letters.clear();
  out.lineCount = 0;
  out.extent = {0, 0};
  out.fontSize = s.fontSize;
  if (!s.font || s.fontSize <= 0 || ppu <= 0) return;
  thread_local Measure m;
  // The atlas may grow or start over midway, which moves every glyph's texture coordinates: then once more.
  // It grows a few times at most, and starts over only when full, so this ends.
  constexpr int kAttempts = 8;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const uint32_t generation = s.font->generation();
    ParseRichText(text, s.fontSize, s.richText, m.chars);
    const float scale = s.bestFit ? BestFitScale(m, s, rect, ppu) : 1.0f;
    // Needed after a best fit too: the search leaves the lines of the last size it tried, which
    // may not be the one it chose.
    Break(m, s, scale, rect, ppu);
    out.letters.clear();
    Place(m, s, scale, rect, ppu, out);
    out.fontSize = s.fontSize * scale;
    out.lineCount = static_cast<int>(m.lines.size());
    out.fontGeneration = s.font->generation();
    if (generation == s.font->generation()) break;
  }
}

void EmitText(const TextLayout& layout, const TextSettings& s, const glm::mat4& toTarget, float alpha,
              DrawList& list) {
  if (!s.font || layout.letters.empty()) return;
  // The layout's texture coordinates refer to this atlas, so the settings must name the font the
  // text was laid out with.
  const Texture* atlas = &s.font->atlas();
  auto colourOf = [&](const Letter& l) {
    // A tag's colour replaces the text's colour but is still faded by its alpha: 0.5 and 0.5 give
    // 0.25.
    return l.hasColor ? l.color.WithAlpha(l.color.a * s.color.a) : s.color;
  };
  auto emit = [&](const Letter& l, bool outline, glm::vec2 shift, Color color) {
    Vertex v[4];
    const Color32 c = ToColor32(color.WithAlpha(color.a * alpha));
    for (int k = 0; k < 4; ++k) {
      const glm::vec2 p = l.corners[k] + (outline ? l.outlineGrow[k] : glm::vec2(0)) + shift;
      const glm::vec4 t = toTarget * glm::vec4(p, 0, 1);
      v[k] = {{t.x, t.y}, c, outline ? l.outlineUvs[k] : l.uvs[k]};
    }
    list.AddQuad(atlas, v);
  };
  // Shadows, outlines and faces go in separate passes over the letters, so that one letter's
  // shadow or outline does not cover its neighbour's face.
  if (s.shadowColor.a > 0) {
    // The offset is in font sizes, using the fitted size: 0.1 at size 20 moves the shadow by 2
    // units.
    const glm::vec2 shift = s.shadowOffset * layout.fontSize;
    for (const Letter& l : layout.letters) {
      emit(l, l.hasOutline, shift, s.shadowColor.WithAlpha(s.shadowColor.a * colourOf(l).a));
    }
  }
  for (const Letter& l : layout.letters) {
    if (l.hasOutline) emit(l, true, {0, 0}, s.outlineColor.WithAlpha(s.outlineColor.a * colourOf(l).a));
  }
  for (const Letter& l : layout.letters) emit(l, false, {0, 0}, colourOf(l));
}

}  // namespace engine
