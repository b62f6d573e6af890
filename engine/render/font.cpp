/*
 * Loads a face through FreeType and draws its glyphs into one growing atlas when they are first
 * asked for. GetGlyph looks in the cache and calls Rasterise on a miss, which shapes the glyph,
 * has Place find room on the current shelf and copies the coverage in. The face, cache, shelf and
 * atlas are shared state changed even by const methods. A change of generation_ tells holders of
 * atlas positions to build again.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/data_error.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// A length in the face's design units, at a pixel size.
float Scaled(FT_Face face, long units, int pixelSize) {
  return static_cast<float>(units) * static_cast<float>(pixelSize) / static_cast<float>(face->units_per_EM);
}
// The atlas starts a few rows of glyphs tall and doubles its height as they fill it, up to a square.
constexpr int kAtlasSize = 2048;
constexpr int kFirstAtlasHeight = 256;
constexpr int kPadding = 2;
constexpr Color32 kClearWhite{255, 255, 255, 0};

uint64_t GlyphKey(uint32_t codepoint, int pixelSize, bool bold, int outline) {
  // Codepoint in bits 0 to 31, size in 32 to 47, bold in 48, outline in 49 to 56, so the variants
  // of a character are cached apart.
  return codepoint | (static_cast<uint64_t>(pixelSize & 0xffff) << 32) | (static_cast<uint64_t>(bold) << 48) |
         (static_cast<uint64_t>(outline & 0xff) << 49);
}
}  // namespace

struct Font::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  std::vector<FT_Byte> bytes;  // FreeType reads the face from here for as long as it lives
  int sizeSet = 0;
  // The stroker and face belong to the library, so it goes last. The bytes, being a member, are
  // freed only after this body, when the face no longer reads them.
  ~Face() {
    if (stroker) FT_Stroker_Done(stroker);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  void SetSize(int pixelSize) {
    if (sizeSet == pixelSize) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    sizeSet = pixelSize;
  }
};

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(fmt::format("{}: cannot read the font (no such file)", file.string()));
  // Owned from here on, so the throws below release whichever FreeType handles were already made.
  std::shared_ptr<Font> font(new Font());
  font->name_ = file.stem().string();
  font->face_ = std::make_unique<Face>();
  Face& f = *font->face_;
  f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (FT_Init_FreeType(&f.library) != 0) throw DataError(fmt::format("{}: no font engine", file.string()));
  if (FT_New_Memory_Face(f.library, f.bytes.data(), static_cast<FT_Long>(f.bytes.size()), 0, &f.face) != 0 ||
      !FT_IS_SCALABLE(f.face)) {
    throw DataError(
        fmt::format("{}: not a font this game can read (corrupt or not OpenType)", file.string()));
  }
  FT_Stroker_New(f.library, &f.stroker);
  font->atlas_ = std::make_shared<Texture>(kAtlasSize, kFirstAtlasHeight, kClearWhite);
  return font;
}

Font::~Font() = default;

const Glyph& Font::GetGlyph(uint32_t codepoint, int pixelSize, bool bold, int outline) const {
  pixelSize = std::clamp(pixelSize, 1, 1024);
  const uint64_t key = GlyphKey(codepoint, pixelSize, bold, outline);
  auto it = glyphs_.find(key);
  // Rasterise may clear glyphs_, so its result is complete before emplace touches the map. The
  // same clearing ends references returned earlier: copy a glyph to keep it across calls.
  // Characters the face lacks are cached as well.
  if (it == glyphs_.end()) it = glyphs_.emplace(key, Rasterise(codepoint, pixelSize, bold, outline)).first;
  return it->second;
}

bool Font::Place(int w, int h, glm::ivec2& at) const {
  if (shelf_.x + w + kPadding > kAtlasSize) {
    // A new shelf starts below the tallest glyph of the last one: after a first shelf at y 1 with
    // height 30, the next is at 1 + 30 + 2 = 33.
    shelf_ = {1, shelf_.y + shelfHeight_ + kPadding};
    shelfHeight_ = 0;
  }
  if (shelf_.y + h + kPadding > kAtlasSize || w + 2 * kPadding > kAtlasSize) return false;
  if (shelf_.y + h + kPadding > atlas_->height()) {
    // Taller, with every glyph where it was; their texture coordinates change, so text is built again.
    int height = atlas_->height();
    while (shelf_.y + h + kPadding > height) height *= 2;
    // AddRows takes the number of rows to add, not the new height: a glyph 40 tall at y 230 needs
    // 272, so 256 doubles to 512 and 256 rows are added.
    atlas_->AddRows(std::min(height, kAtlasSize) - atlas_->height(), kClearWhite);
    ++generation_;
  }
  at = shelf_;
  shelf_.x += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

Glyph Font::Rasterise(uint32_t codepoint, int pixelSize, bool bold, int outline) const {
  Glyph glyph;
  Face& f = *face_;
  f.SetSize(pixelSize);
  const FT_UInt index = FT_Get_Char_Index(f.face, codepoint);
  if (index == 0 || FT_Load_Glyph(f.face, index, FT_LOAD_NO_BITMAP) != 0) return glyph;
  glyph.present = true;
  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(f.face->glyph, &shape) != 0) return glyph;
  // In FreeType's 64ths of a pixel: size 48 gives 128, or two pixels, and small sizes get at least
  // half a pixel. The advance grows by the same amount, so bold letters do not crowd each other.
  const FT_Pos embolden = bold ? std::max<FT_Pos>(pixelSize * 64 / 24, 32) : 0;
  glyph.advance = static_cast<float>(f.face->glyph->advance.x + embolden) / 64.0f;
  if (shape->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (bold) FT_Outline_Embolden(&reinterpret_cast<FT_OutlineGlyph>(shape)->outline, embolden);
    if (outline > 0) {
      FT_Stroker_Set(f.stroker, static_cast<FT_Fixed>(outline) * 64, FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      // Keeps only the outer border, which replaces shape and frees the old one.
      FT_Glyph_StrokeBorder(&shape, f.stroker, false, true);
    }
  }
  // On success shape becomes the bitmap and the outline is freed; on failure it stays as it was,
  // so the one FT_Done_Glyph below suits both. A space has an empty bitmap and keeps just its
  // advance.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    glm::ivec2 at{0, 0};
    bool placed = w > 0 && h > 0 && Place(w, h, at);
    if (w > 0 && h > 0 && !placed) {
      // The atlas is full: start it over. Text built before sees the new generation and builds again.
      log::Warning("{}: glyph atlas full, starting over", name_);
      // The cached rectangles point at pixels about to be wiped, so they must go together with
      // them.
      glyphs_.clear();
      atlas_->Fill(kClearWhite);
      shelf_ = {1, 1};
      shelfHeight_ = 0;
      ++generation_;
      placed = Place(w, h, at);
      if (!placed) log::Warning("{}: a glyph of {} x {} pixels cannot fit the atlas", name_, w, h);
    }
    if (placed) {
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          // Coverage becomes the alpha of white. Rows are stepped by pitch, which may differ from
          // the width.
          atlas_->SetPixel(at.x + x, at.y + y, Color32{255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]});
        }
      }
      atlas_->Apply();
      glyph.atlasRect = {at.x, at.y, w, h};
    }
    glyph.offset = {static_cast<float>(bitmapGlyph->left), static_cast<float>(bitmapGlyph->top)};
  }
  FT_Done_Glyph(shape);
  return glyph;
}

float Font::Kerning(uint32_t left, uint32_t right, int pixelSize) const {
  if (!FT_HAS_KERNING(face_->face)) return 0;
  // FreeType scales kerning to the size currently set on the face, which another call may have
  // changed.
  face_->SetSize(pixelSize);
  FT_Vector delta{0, 0};
  FT_Get_Kerning(face_->face, FT_Get_Char_Index(face_->face, left), FT_Get_Char_Index(face_->face, right),
                 FT_KERNING_UNFITTED, &delta);
  return static_cast<float>(delta.x) / 64.0f;
}

float Font::ascender(int pixelSize) const { return Scaled(face_->face, face_->face->ascender, pixelSize); }
float Font::descender(int pixelSize) const { return Scaled(face_->face, face_->face->descender, pixelSize); }
float Font::lineHeight(int pixelSize) const { return Scaled(face_->face, face_->face->height, pixelSize); }

}  // namespace engine
