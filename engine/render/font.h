// Font: a FreeType face and the atlas of the glyphs drawn from it so far.
//
// Glyphs are rasterised at the pixel size they are drawn at, so text stays crisp at every window size. A
// glyph may be plain, bold, or the outline shape (the glyph grown by a border) that outlined text draws
// behind the letters. All sizes share one atlas texture, so every label of a font can share a draw call.
#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {

struct Glyph {
  glm::vec4 atlasRect{0};  // x, y, width, height in atlas pixels, y down
  glm::vec2 offset{0};     // of the bitmap's top-left corner from the pen, pixels, y up
  float advance = 0;       // pixels
  bool present = false;    // the face has this character
};

class Font {
 public:
  // Reads an OpenType or TrueType file; throws DataError naming the file when it is missing or corrupt.
  static std::shared_ptr<Font> Load(const std::filesystem::path& file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The glyph at a pixel size; outline > 0 gives the glyph grown by that many pixels.
  const Glyph& GetGlyph(uint32_t codepoint, int pixelSize, bool bold = false, int outline = 0) const;
  // Pixels to add between the two characters at the pixel size.
  float Kerning(uint32_t left, uint32_t right, int pixelSize) const;
  // Ascender, descender (negative) and line height, in pixels at the size.
  float ascender(int pixelSize) const;
  float descender(int pixelSize) const;
  float lineHeight(int pixelSize) const;

  const Texture& atlas() const { return *atlas_; }
  // Bumped when the atlas grows or fills up and starts over; text built before must be built again.
  uint32_t generation() const { return generation_; }
  const std::string& name() const { return name_; }

 private:
  struct Face;
  Font() = default;
  Glyph Rasterise(uint32_t codepoint, int pixelSize, bool bold, int outline) const;
  bool Place(int w, int h, glm::ivec2& at) const;

  std::string name_;
  std::unique_ptr<Face> face_;
  std::shared_ptr<Texture> atlas_;
  mutable std::unordered_map<uint64_t, Glyph> glyphs_;
  mutable glm::ivec2 shelf_{1, 1};  // where the next glyph goes
  mutable int shelfHeight_ = 0;
  mutable uint32_t generation_ = 0;
};

}  // namespace engine
