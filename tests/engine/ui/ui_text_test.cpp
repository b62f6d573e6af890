// UI text drawn through the offscreen GL route: letters, outline and shadow, and idle frames.
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace tests {
namespace {

using namespace engine;

// Adds centred labels to the small canvas and judges them by counting pixels of a known colour
// inside a box, which leaves room for small differences in how the letters are rasterised.
class UiText : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    InstallFont();
  }
  Ref<Text> AddText(const std::string& text, glm::vec2 size, int fontSize) {
    GameObject& go = CreateUiObject("Label", &canvas_->transform());
    // The unchecked cast relies on CreateUiObject giving its objects a RectTransform.
    static_cast<RectTransform&>(go.transform()).SetSizeDelta(size);
    Ref<Text> label = go.AddComponent<Text>();
    label->font = assets_->Load<Font>("Fonts/CherryBomb-Regular");
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = TextAnchor::MiddleCenter;
    return label;
  }
  // Counts the pixels of the frame inside a box (in canvas units) close to a colour.
  static int Count(const Texture& frame, glm::vec4 box, Color32 colour, int tolerance = 40) {
    int n = 0;
    // The box is {left, bottom, right, top} with y up, while pixel rows run down, so the top edge
    // gives the first row. {-45, -20, 45, 20} covers columns 10 to 189 and rows 160 to 239.
    for (int y = static_cast<int>(200 - box.w * 2); y < static_cast<int>(200 - box.y * 2); ++y) {
      for (int x = static_cast<int>(100 + box.x * 2); x < static_cast<int>(100 + box.z * 2); ++x) {
        const Color32 c = frame.GetPixel32(x, y);
        // Each match adds one. Alpha is not compared.
        n += std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance &&
             std::abs(c.b - colour.b) <= tolerance;
      }
    }
    return n;
  }
};

TEST_F(UiText, OutlinedTextDrawsLettersInsideTheirOutlineAndShadow) {
  // The purple backing differs from the ink by 57 in red and 90 in blue, well beyond the tolerance
  // of 10, so it is not counted as outline.
  AddBox(canvas_->transform(), {0, 0}, {100, 60}, Color::FromHex(0x6016B4));
  Ref<Text> label = AddText("Level 27", {90, 40}, 20);
  const Color32 white{255, 255, 255, 255}, ink{0x27, 0x30, 0x5A, 255};
  label->outlineWidth = 0.085f;
  label->outlineColor = Color::FromHex(0x27305A);
  label->shadowOffset = {0, -0.06f};
  label->shadowColor = Color::FromHex(0x27305A);
  auto frame = Frame();
  Keep(*frame, "ui_text_outlined");
  const int letters = Count(*frame, {-45, -20, 45, 20}, white, 10);
  const int outline = Count(*frame, {-45, -20, 45, 20}, ink, 10);
  EXPECT_GT(letters, 300) << "white letters";
  EXPECT_GT(outline, 150) << "ink outline";
  // This strip starts above the label's top edge at 20 and ends at the backing's top edge at 30.
  EXPECT_EQ(Count(*frame, {-50, 22, 50, 30}, white, 10), 0) << "nothing above the line";
  // Without outline there is no ink at all.
  label->outlineWidth = 0;
  // The shadow has the same ink colour as the outline, so both must go before the ink count can be
  // zero.
  label->shadowColor = Color::Clear();
  auto plain = Frame();
  EXPECT_EQ(Count(*plain, {-45, -20, 45, 20}, ink, 10), 0);
  EXPECT_GT(Count(*plain, {-45, -20, 45, 20}, white, 10), letters / 2);
}

TEST_F(UiText, IdleFramesRedoNoLayoutAndColourChangesNeedNone) {
  Ref<Text> label = AddText("2480", {90, 40}, 20);
  Frame();
  // The first frame has done the initial layout, so this count is the baseline. An idle frame and
  // a recoloured one must leave it alone, while a new text of the same length adds exactly one.
  const int layouts = label->layoutCount();
  Frame();
  label->color = Color::FromHex(0xFFE45C);
  Frame();
  EXPECT_EQ(label->layoutCount(), layouts);
  label->SetText("2490");
  Frame();
  EXPECT_EQ(label->layoutCount(), layouts + 1);
}

TEST_F(UiText, LettersMovedAfterAMeshUpdateAreDrawnWhereTheyWereMoved) {
  Ref<Text> label = AddText("I", {90, 40}, 30);
  auto before = Frame();
  // Builds the letters now, so that there are corners to move. The next frame must draw the moved
  // corners and not lay the text out afresh over them.
  label->ForceMeshUpdate();
  for (glm::vec2& corner : label->letters()[0].corners) corner.y += 15;  // 30 pixels up
  auto after = Frame();
  const Color32 white{255, 255, 255, 255};
  EXPECT_GT(Count(*before, {-10, -8, 10, 0}, white, 10), 20);
  // The letter's old place must be empty as well, which rules out a second copy drawn where it
  // stood.
  EXPECT_EQ(Count(*after, {-10, -12, 10, -2}, white, 10), 0);
  EXPECT_GT(Count(*after, {-10, 12, 10, 20}, white, 10), 20);
}

TEST_F(UiText, ARowOfButtonsWithLabelsSharesDrawCallsAndStillOverlapsRightly) {
  WriteCellAtlas({{0x3F, 0xBE, 0x2E, 255}, {0x2F, 0x8B, 0xF0, 255}}, 8, 100);
  for (int i = 0; i < 4; ++i) {
    Ref<Image> panel =
        AddBox(canvas_->transform(), {-36 + static_cast<float>(i) * 24.0f, -60}, {22, 14}, Color::White());
    // The two cells alternate but come from one atlas, so the four panels can share a call. Their
    // centres are 24 apart and they are 22 wide, so no panel touches its neighbour's label and all
    // the labels can follow in a second call.
    panel->sprite = assets_->Load<Sprite>(i % 2 ? "Cells/1" : "Cells/0");
    GameObject& go = CreateUiObject("Label", &panel->transform());
    static_cast<RectTransform&>(go.transform()).SetSizeDelta({22, 14});
    Ref<Text> label = go.AddComponent<Text>();
    label->font = assets_->Load<Font>("Fonts/CherryBomb-Regular");
    label->SetText("Go");
    label->fontSize = 8;
    label->alignment = TextAnchor::MiddleCenter;
  }
  // A panel over the first label: it must stay in front of it, so it cannot join the panels' batch.
  Ref<Image> cover = AddBox(canvas_->transform(), {-36, -60}, {22, 14}, Color::White());
  cover->sprite = assets_->Load<Sprite>("Cells/1");
  auto frame = Frame();
  Keep(*frame, "ui_button_row");
  EXPECT_EQ(graphics_->lastFrame().drawCalls, 3) << "panels, labels, then the cover";
  const Color32 white{255, 255, 255, 255};
  // Each box lies within one panel: the second spans -23 to -1 around its centre at -12, the first
  // -47 to -25 around -36.
  EXPECT_GT(Count(*frame, {-23, -66, -1, -54}, white, 10), 10) << "the second label shows";
  EXPECT_EQ(Count(*frame, {-47, -66, -25, -54}, white, 10), 0) << "the first label is covered";
}

}  // namespace
}  // namespace tests
