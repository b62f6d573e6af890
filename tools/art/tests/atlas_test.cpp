/*
 * Checks the path from a staged sprite to a described atlas page: trimming, packing, rendering and
 * the JSON description. The sprites are built in memory with a known opaque block, so every
 * expected number follows from the frame, the block and the padding.
 */
#include <gtest/gtest.h>

#include "common/art_error.h"
#include "pack/atlas_writer.h"

namespace art {
namespace {

// A w x h staged sprite with an opaque block at (bx, by), size bw x bh.
StagedSprite Block(std::string path, int w, int h, Rect block, std::uint8_t shade = 200) {
  StagedSprite s{std::move(path), Image(w, h), {}};
  for (int y = block.y; y < block.y + block.h; ++y)
    for (int x = block.x; x < block.x + block.w; ++x) {
      std::uint8_t* p = s.image.pixel(x, y);
      p[0] = shade;
      p[3] = 255;
    }
  // The pivot is the centre of the full frame, not of the block, so trimming an off-centre block
  // has to shift it.
  s.meta.pivot = {w / 2.0, h / 2.0};
  return s;
}

TEST(Trim, MovesPivotAndBorderIntoTheTrimmedFrame) {
  StagedSprite s = Block("UI/Panel", 40, 30, {5, 3, 30, 20});
  // Border order is left, top, right, bottom. The pivot (20, 15) loses the 5 px cut at the left
  // and the 3 at the top, giving (15, 12).
  s.meta.border = std::array<int, 4>{12, 10, 12, 10};
  TrimmedSprite t = Trim(s);
  EXPECT_EQ(t.image.width, 30);
  EXPECT_EQ(t.image.height, 20);
  EXPECT_DOUBLE_EQ(t.meta.pivot[0], 15);
  EXPECT_DOUBLE_EQ(t.meta.pivot[1], 12);
  // 5 px cut on each side horizontally, 3 at the top and 7 at the bottom.
  EXPECT_EQ(*t.meta.border, (std::array<int, 4>{7, 7, 7, 3}));
}

// The blocks fill their frames, so Trim cuts nothing and the side stays as given. The shade
// differs per sprite, so a swap of two sprites shows in the rendered bytes.
std::vector<TrimmedSprite> Sprites(int count, int side) {
  std::vector<TrimmedSprite> out;
  out.reserve(count);
  for (int i = 0; i < count; ++i)
    out.push_back(Trim(Block("S/" + std::to_string(i), side, side, {0, 0, side, side}, std::uint8_t(i))));
  return out;
}

TEST(PackPages, SpillsOntoNewPagesKeepsPaddingAndRepeats) {
  auto sprites = Sprites(9, 60);  // 64 px with padding: four fit a 128 page
  PackOptions options{128, 2};
  auto pages = PackPages(sprites, options);
  ASSERT_EQ(pages.size(), 3u);
  std::size_t total = 0;
  for (const AtlasPage& page : pages) {
    EXPECT_LE(page.width, 128);
    for (const Placement& p : page.placements) {
      // The 2 px of padding must also fit between a sprite and the page edge.
      EXPECT_GE(p.rect.x, 2);
      EXPECT_LE(p.rect.x + p.rect.w + 2, page.width);
      for (const Placement& q : page.placements)
        if (&p != &q) {
          // Neighbours each bring their own 2 px, so the gap is at least 4: a 60 px sprite at x =
          // 2 ends at 62, and the next may start at 66.
          EXPECT_TRUE(p.rect.x + p.rect.w + 4 <= q.rect.x || q.rect.x + q.rect.w + 4 <= p.rect.x ||
                      p.rect.y + p.rect.h + 4 <= q.rect.y || q.rect.y + q.rect.h + 4 <= p.rect.y);
        }
    }
    total += page.placements.size();
  }
  EXPECT_EQ(total, 9u);
  EXPECT_EQ(pages.back().width, 64);  // the lone sprite of the last page gets a small page
  EXPECT_EQ(pages.back().height, 64);
  auto again = PackPages(sprites, options);
  // Comparing rendered bytes covers placement and content at once, so the same input has to give
  // the same pages.
  for (std::size_t i = 0; i < pages.size(); ++i)
    EXPECT_EQ(RenderPage(pages[i], sprites, 2).rgba, RenderPage(again[i], sprites, 2).rgba);
}

TEST(PackPages, NamesTheSpriteThatCannotFit) {
  // 126 px plus 2 px of padding on both sides makes 130, just too wide for a 128 page.
  auto sprites = Sprites(1, 126);
  try {
    PackPages(sprites, {128, 2});
    FAIL() << "expected an error";
  } catch (const ArtError& e) {
    EXPECT_NE(std::string(e.what()).find("S/0"), std::string::npos);
  }
}

TEST(DescribePage, GivesRectPivotPpuAndBorderPerPath) {
  // The block leaves 2 px empty at the left and right only. Trimming therefore moves the pivot
  // from (10, 5) to (8, 5) and takes 2 from the left and right borders, while top and bottom keep
  // their 4.
  StagedSprite s = Block("UI/Button/Blue", 20, 10, {2, 0, 16, 10});
  s.meta.ppu = 1.5;
  s.meta.border = std::array<int, 4>{4, 4, 4, 4};
  std::vector<TrimmedSprite> sprites{Trim(s)};
  auto pages = PackPages(sprites, {64, 2});
  nlohmann::json j = DescribePage(pages[0], sprites, "atlas0.png");
  EXPECT_EQ(j["texture"], "atlas0.png");
  const auto& e = j["sprites"]["UI/Button/Blue"];
  // The rect starts at (2, 2), after the padding, and covers the sprite without it.
  EXPECT_EQ(e["rect"], nlohmann::json({2, 2, 16, 10}));
  EXPECT_EQ(e["pivot"], nlohmann::json({8, 5}));
  EXPECT_EQ(e["ppu"], 1.5);
  EXPECT_EQ(e["border"], nlohmann::json({2, 4, 2, 4}));
}

}  // namespace
}  // namespace art
