// Text layout with the game's font: wrapping, alignment, best fit, rich text, kerning, crisp glyphs.
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/font.h"
#include "engine/render/rich_text.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace tests {
namespace {

using namespace engine;

// Lays short strings out with a real font and judges the result by numbers: the letters' corners,
// the line count, the fitted size and the font generation. Each fixture test edits the shared
// settings and then calls Lay, so a changed setting holds for the later layouts of that test. The
// two atlas tests go through the font itself: asking for ever larger glyphs makes the atlas grow
// or start over, and a layout kept from before must then differ from the font in its generation. A
// font that cannot be loaded is tested apart, without the fixture.
std::shared_ptr<Font> GameFont() {
  const std::filesystem::path file = GameFontFile();
  return file.empty() ? nullptr : Font::Load(file);
}

// Positions are in the rectangle's units with y growing upwards, so the top edge of a 300 by 100
// rectangle is y 100.
class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = GameFont();
    // A skip in SetUp keeps the test body from running, so the tests use font_ without a null
    // check.
    if (!font_) GTEST_SKIP() << "the game's font is not installed";
    // The settings hold a plain pointer, so font_ has to stay alive as long as they are used.
    settings_.font = font_.get();
    settings_.fontSize = 20;
  }
  // At the default ppu of 1 a unit is a pixel, so font size 20 also means glyphs rasterised at 20.
  TextLayout Lay(std::string_view text, glm::vec2 rect, float ppu = 1) {
    TextLayout layout;
    LayoutText(text, settings_, rect, ppu, layout);
    return layout;
  }
  // Corners run bottom left, top left, top right, bottom right. The outline offsets and the uvs
  // are read in the same order below.
  static float Left(const Letter& l) { return std::min(l.corners[0].x, l.corners[1].x); }
  static float Right(const Letter& l) { return std::max(l.corners[2].x, l.corners[3].x); }
  static float Top(const Letter& l) { return l.corners[1].y; }
  static float Bottom(const Letter& l) { return l.corners[0].y; }
  std::shared_ptr<Font> font_;
  TextSettings settings_;
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidthAndStopsWrappingWhenTold) {
  const TextLayout wrapped = Lay("park the car now", {90, 200});
  EXPECT_GT(wrapped.lineCount, 1);
  for (const Letter& l : wrapped.letters) {
    EXPECT_GE(Left(l), -1.0f);
    EXPECT_LE(Right(l), 91.0f) << "letter " << l.index;
  }
  // Words stay whole: every letter of a word shares a line (its bottom is on the same baseline band).
  const Letter& p = wrapped.letters[0];
  // Letter 3 is the k of "park". The p reaches below the baseline and the k does not, so their
  // bottoms may differ by a few units, but by far less than a line at size 20.
  const Letter& k = wrapped.letters[3];
  EXPECT_NEAR(Bottom(p), Bottom(k), 6);
  settings_.wrap = false;
  EXPECT_EQ(Lay("park the car now", {90, 200}).lineCount, 1);
  // Wrapping is still off here: a newline breaks the line all the same.
  EXPECT_EQ(Lay("one\ntwo", {500, 200}).lineCount, 2);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheRectangle) {
  const glm::vec2 rect{300, 100};
  struct Case {
    TextAnchor anchor;
    // Read for the centred case alone; the two corner cases compare the box with the rectangle's
    // edges instead.
    float expectedCentreX, expectedCentreY;  // of the letters' box, as fractions of the rectangle
  };
  for (const Case& c : {Case{TextAnchor::MiddleCenter, 0.5f, 0.5f}, Case{TextAnchor::UpperLeft, -1, -1},
                        Case{TextAnchor::LowerRight, -1, -1}}) {
    settings_.alignment = c.anchor;
    const TextLayout layout = Lay("Level", rect);
    // The box starts inside out, so the first letter sets all four sides.
    float x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const Letter& l : layout.letters) {
      x0 = std::min(x0, Left(l)), x1 = std::max(x1, Right(l));
      y0 = std::min(y0, Bottom(l)), y1 = std::max(y1, Top(l));
    }
    if (c.anchor == TextAnchor::MiddleCenter) {
      EXPECT_NEAR((x0 + x1) / 2, rect.x * c.expectedCentreX, 3);
      EXPECT_NEAR((y0 + y1) / 2, rect.y * c.expectedCentreY, 6);
    } else if (c.anchor == TextAnchor::UpperLeft) {
      EXPECT_LT(x0, 4);
      EXPECT_GT(y1, rect.y - 10);
    } else {
      EXPECT_GT(x1, rect.x - 4);
      EXPECT_LT(y0, 10);
    }
  }
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
  settings_.bestFit = true;
  settings_.minSize = 8;
  settings_.maxSize = 80;
  const glm::vec2 rect{120, 40};
  const TextLayout fitted = Lay("Next level", rect);
  // Below the maximum, so the size was cut down to fit and not simply taken from maxSize.
  EXPECT_LT(fitted.fontSize, 80);
  EXPECT_GE(fitted.fontSize, 8);
  EXPECT_LE(fitted.extent.x, rect.x + 0.01f);
  EXPECT_LE(fitted.extent.y, rect.y + 0.01f);
  // One size up would not fit.
  settings_.bestFit = false;
  // The same text at a fixed size, one above the fitted one.
  settings_.fontSize = fitted.fontSize + 1;
  const TextLayout larger = Lay("Next level", rect);
  // With wrapping on, a size too large may fold the text onto another line instead of passing the
  // width, so more lines count as not fitting too.
  EXPECT_TRUE(larger.extent.x > rect.x || larger.extent.y > rect.y || larger.lineCount > fitted.lineCount);
}

TEST_F(TextLayoutTest, RichTagsStyleLettersAndTakeNoLetterNumbers) {
  const TextLayout plain = Lay("aba", {500, 200});
  // The same three visible letters as the plain text. Size 40 is twice the fixture's 20, so the
  // last letter should be about twice as tall; the check asks for 1.6 times, which leaves room for
  // rounding to whole texels.
  const TextLayout tagged = Lay("a<b>b</b><size=40><color=#FF0000>a</color></size>", {500, 200});
  ASSERT_EQ(tagged.letters.size(), 3u);
  EXPECT_EQ(tagged.letters[2].index, 2);
  EXPECT_GT(Right(tagged.letters[1]) - Left(tagged.letters[1]),
            Right(plain.letters[1]) - Left(plain.letters[1]))
      << "bold is wider";
  EXPECT_GT(Top(tagged.letters[2]) - Bottom(tagged.letters[2]),
            1.6f * (Top(plain.letters[2]) - Bottom(plain.letters[2])));
  EXPECT_TRUE(tagged.letters[2].hasColor);
  EXPECT_EQ(tagged.letters[2].color, Color::FromHex(0xFF0000));
  EXPECT_FALSE(tagged.letters[0].hasColor);
  // Tags that are not ours, or not closed in order, stay as text.
  EXPECT_EQ(Lay("<u>x</u>", {500, 200}).letters.size(), 8u);
  settings_.richText = false;
  // With rich text off even a known tag is plain text: 3 + 1 + 4 characters make 8 letters.
  EXPECT_EQ(Lay("<b>x</b>", {500, 200}).letters.size(), 8u);
}

TEST_F(TextLayoutTest, ParsesUtf8AndNamedColours) {
  std::vector<uint32_t> cps;
  // Sequences of two, three and four bytes, then a byte that is never valid in UTF-8, which must
  // become the replacement character U+FFFD. For the first, C3 97 gives 3 * 64 + 23 = 215, or
  // 0xD7.
  DecodeUtf8("\xC3\x97 3 \xE2\x82\xAC\xF0\x9F\x98\x80\xFF", cps);
  EXPECT_EQ(cps, (std::vector<uint32_t>{0xD7, ' ', '3', ' ', 0x20AC, 0x1F600, 0xFFFD}));
  EXPECT_EQ(ParseTagColor("Red"), Color::FromHex(0xFF0000));
  // Eight digits carry the opacity last: 0x80 is 128 of 255.
  EXPECT_EQ(ParseTagColor("#00FF0080"), Color::FromHex(0x00FF00, 128 / 255.0f));
  EXPECT_FALSE(ParseTagColor("nope"));
}

TEST_F(TextLayoutTest, KerningPullsPairsTogether) {
  const TextLayout pair = Lay("AV", {500, 200});
  const float a = font_->GetGlyph('A', 20).advance, kern = font_->Kerning('A', 'V', 20);
  ASSERT_LT(kern, 0) << "the game's font kerns A and V";
  const float vStart = Left(pair.letters[1]) - font_->GetGlyph('V', 20).offset.x;
  // A letter's left edge less its glyph's offset is where the pen stood. The pen moves from A to V
  // by A's advance plus the kerning, which is negative.
  EXPECT_NEAR(vStart - (Left(pair.letters[0]) - font_->GetGlyph('A', 20).offset.x), a + kern, 0.01);
}

TEST_F(TextLayoutTest, GlyphsAreRasterisedAtTheSizeTheyAreShown) {
  // The same text at twice the pixels per unit: glyph bitmaps twice as tall, one texel per pixel.
  for (float ppu : {1.0f, 2.0f, 3.5f}) {
    const TextLayout layout = Lay("H", {500, 200}, ppu);
    // At 3.5 pixels per unit the glyph is made at size 70, and the letter's height in units times
    // 3.5 must equal the bitmap's height in texels.
    const Glyph& glyph = font_->GetGlyph('H', static_cast<int>(std::lround(20 * ppu)));
    EXPECT_NEAR((Top(layout.letters[0]) - Bottom(layout.letters[0])) * ppu, glyph.atlasRect.w, 0.01) << ppu;
  }
}

TEST_F(TextLayoutTest, AnOutlineGrowsEachLetterAndFollowsIt) {
  settings_.outline = 0.1f;
  const TextLayout layout = Lay("O", {500, 200});
  const Letter& o = layout.letters[0];
  // The growth is kept apart from the corners, as one offset for each, so opposite corners must
  // move in opposite directions.
  ASSERT_TRUE(o.hasOutline);
  EXPECT_LT(o.outlineGrow[0].x, -1);  // bottom-left moves out and down
  EXPECT_LT(o.outlineGrow[0].y, -1);
  EXPECT_GT(o.outlineGrow[2].x, 1);  // top-right out and up
  EXPECT_GT(o.outlineGrow[2].y, 1);
}

TEST_F(TextLayoutTest, AFullAtlasStartsOverAndLayoutsBuiltBeforeKnowItIsStale) {
  const TextLayout before = Lay("Shop", {500, 200});
  EXPECT_EQ(before.fontGeneration, font_->generation());
  LogCapture log;
  // Each new size is another bitmap to store, so the atlas fills up. The limit of 1000 ends the
  // loop if the message never comes.
  for (int size = 200; !log.Contains("glyph atlas full") && size < 1000; size += 7) {
    font_->GetGlyph('W', size);
  }
  ASSERT_TRUE(log.Contains("glyph atlas full")) << "the atlas never filled";
  EXPECT_NE(font_->generation(), before.fontGeneration);
  const TextLayout after = Lay("Shop", {500, 200});
  EXPECT_EQ(after.fontGeneration, font_->generation());
  ASSERT_EQ(after.letters.size(), 4u);
  // The letters sit in the new atlas: their glyphs are there again, where the layout says.
  const Glyph& s = font_->GetGlyph('S', 20);
  // A uv is the texel position divided by the atlas size; corner 1 is the glyph's top left.
  EXPECT_FLOAT_EQ(after.letters[0].uvs[1].x, s.atlasRect.x / font_->atlas().width());
}

TEST_F(TextLayoutTest, TheAtlasStartsSmallAndGrowsKeepingItsGlyphsAndLayoutsBuiltBeforeKnowItIsStale) {
  const TextLayout before = Lay("Shop", {500, 200});
  const int firstHeight = font_->atlas().height();
  EXPECT_LE(firstHeight, font_->atlas().width() / 4);
  // A copy, not a reference: the rectangle from before the growth is needed for comparison after
  // later glyphs have changed the font's store.
  const Glyph s = font_->GetGlyph('S', 20);
  // Looks the atlas up at each call, so the same rectangle can be read before and after it grows.
  const auto texelsOf = [&](const Glyph& g) {
    std::vector<Color32> texels;
    for (int y = 0; y < g.atlasRect.w; ++y) {
      for (int x = 0; x < g.atlasRect.z; ++x) {
        texels.push_back(font_->atlas().GetPixel32(static_cast<int>(g.atlasRect.x) + x,
                                                   static_cast<int>(g.atlasRect.y) + y));
      }
    }
    return texels;
  };
  const std::vector<Color32> drawn = texelsOf(s);
  LogCapture log;
  // Stops at the first growth, well before the atlas could fill, so that growing is tested apart
  // from starting over.
  for (int size = 100; font_->atlas().height() == firstHeight && size < 400; size += 5)
    font_->GetGlyph('W', size);
  ASSERT_GT(font_->atlas().height(), firstHeight) << "the atlas never grew";
  EXPECT_FALSE(log.Contains("glyph atlas full"));
  // The glyph keeps its texels and its place, but v is y divided by the height: if the height
  // doubles, v halves. Layouts built before are therefore stale.
  EXPECT_NE(font_->generation(), before.fontGeneration);
  EXPECT_EQ(font_->GetGlyph('S', 20).atlasRect, s.atlasRect);
  EXPECT_EQ(texelsOf(s), drawn);
  const TextLayout after = Lay("Shop", {500, 200});
  EXPECT_EQ(after.fontGeneration, font_->generation());
  EXPECT_FLOAT_EQ(after.letters[0].uvs[1].y, s.atlasRect.y / font_->atlas().height());
}

TEST(FontFile, AMissingOrCorruptFontIsAnErrorThatNamesTheFile) {
  const auto bad = std::filesystem::temp_directory_path() / "not_a_font.otf";
  { std::ofstream(bad) << "garbage"; }
  // Two ways to fail: a file that exists but holds no font, and a path where there is no file.
  for (const auto& file : {bad, std::filesystem::path("/nowhere/Missing.otf")}) {
    try {
      Font::Load(file);
      // Records the failure without leaving the test, so the other file is still tried and the
      // temporary one removed.
      ADD_FAILURE() << "loaded " << file;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
  }
  std::filesystem::remove(bad);
}

}  // namespace
}  // namespace tests
