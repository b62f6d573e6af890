// The UI canvas drawn through the offscreen GL route: scale, order, nine-slice, groups and clipping.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

namespace tests {
namespace {

using namespace engine;

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

using CanvasDraw = UiFixture;

TEST_F(CanvasDraw, TheScalerFitsReferenceUnitsToTheScreen) {
  AddBox(canvas_->transform(), {0, 0}, {20, 20}, Color::FromHex(0xFF0000));
  auto frame = Frame();
  EXPECT_FLOAT_EQ(canvas_->scaleFactor, 2);
  // 20 units are 40 pixels around the centre (100, 200).
  EXPECT_TRUE(Near(frame->GetPixel32(81, 181), kRed));
  EXPECT_TRUE(Near(frame->GetPixel32(118, 218), kRed));
  EXPECT_TRUE(Near(frame->GetPixel32(78, 200), kBlack));
  EXPECT_TRUE(Near(frame->GetPixel32(122, 200), kBlack));
}

TEST_F(CanvasDraw, MatchBlendsWidthAndHeightScales) {
  CanvasScaler scaler;
  scaler.referenceResolution = {1080, 1920};
  const struct {
    glm::ivec2 screen;
    float match;
    float expected;
  } cases[] = {{{1080, 1920}, 0, 1},
               {{540, 1920}, 0, 0.5f},
               {{540, 1920}, 1, 1},
               {{540, 1920}, 0.5f, 0.70710677f},
               {{2160, 1920}, 1, 1}};
  for (const auto& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFor(c.screen), c.expected, 1e-5)
        << c.screen.x << "x" << c.screen.y << " " << c.match;
  }
  scaler.screenMatchMode = ScreenMatchMode::Expand;
  EXPECT_FLOAT_EQ(scaler.ScaleFor({540, 1920}), 0.5f);  // the smaller: everything fits
}

TEST_F(CanvasDraw, LaterSiblingsAndHigherCanvasesDrawInFront) {
  AddBox(canvas_->transform(), {0, 0}, {40, 40}, Color::FromHex(0xFF0000));
  AddBox(canvas_->transform(), {10, 0}, {40, 40}, Color::FromHex(0x00FF00));
  Ref<Canvas> front = AddCanvas(5);
  AddBox(front->transform(), {-30, 30}, {20, 20}, Color::FromHex(0x0000FF));
  Ref<Canvas> back = AddCanvas(-5);
  AddBox(back->transform(), {-30, 30}, {40, 40}, Color::FromHex(0xFF0000));
  auto frame = Frame();
  Keep(*frame, "ui_order");
  EXPECT_TRUE(Near(At(*frame, {-15, 0}), kRed));
  EXPECT_TRUE(Near(At(*frame, {5, 0}), kGreen)) << "the later sibling covers the overlap";
  EXPECT_TRUE(Near(At(*frame, {-30, 30}), kBlue)) << "sorting order 5 draws over -5";
  EXPECT_TRUE(Near(At(*frame, {-45, 30}), kRed));
}

TEST_F(CanvasDraw, ANestedCanvasThatSortsItselfLeavesItsParentsOrder) {
  Ref<Canvas> top = AddCanvas(3);
  AddBox(top->transform(), {0, 0}, {40, 40}, Color::FromHex(0xFF0000));
  GameObject& nested = CreateUiObject("Nested", &canvas_->transform());
  Ref<Canvas> inner = nested.AddComponent<Canvas>();
  AddBox(nested.transform(), {10, 0}, {40, 40}, Color::FromHex(0x00FF00));
  auto frame = Frame();
  EXPECT_TRUE(Near(At(*frame, {5, 0}), kRed)) << "inside its parent (order 0), under the canvas of order 3";
  inner->overrideSorting = true;
  inner->sortingOrder = 9;
  frame = Frame();
  EXPECT_TRUE(Near(At(*frame, {5, 0}), kGreen)) << "sorting itself at 9, over order 3";
  EXPECT_TRUE(Near(At(*frame, {-15, 0}), kRed));
}

TEST_F(CanvasDraw, NineSliceKeepsItsCornersAndStretchesItsMiddle) {
  // 12 x 12 pixels: a 4-pixel red border around a green middle.
  Texture panel(12, 12, kRed);
  for (int y = 4; y < 8; ++y) {
    for (int x = 4; x < 8; ++x) panel.SetPixel(x, y, kGreen);
  }
  WritePng("atlases/atlas0", panel);
  std::ofstream(root_ / "atlases/atlas0.json")
      << R"({"texture": "atlas0.png", "sprites": {"UI/Panel": {"rect": [0, 0, 12, 12], "pivot": [6, 6],)"
      << R"( "ppu": 1, "border": [4, 4, 4, 4]}}})";
  Ref<Image> image = AddBox(canvas_->transform(), {0, 0}, {60, 80}, Color::White());
  image->sprite = assets_->Load<Sprite>("UI/Panel");
  image->type = ImageType::Sliced;
  // Sharp sampling, so each slice shows its own pixels exactly.
  std::const_pointer_cast<Texture>(image->sprite->texture)->SetFilter(FilterMode::Point);
  auto frame = Frame();
  Keep(*frame, "ui_nine_slice");
  // The border stays 4 units (8 pixels) wide however large the panel.
  EXPECT_TRUE(Near(At(*frame, {-29, 0}), kRed));
  EXPECT_TRUE(Near(At(*frame, {-27, 0}), kRed));
  EXPECT_TRUE(Near(At(*frame, {-25, 0}), kGreen));
  EXPECT_TRUE(Near(At(*frame, {0, 0}), kGreen));
  EXPECT_TRUE(Near(At(*frame, {0, 38}), kRed));
  EXPECT_TRUE(Near(At(*frame, {0, 34}), kGreen));
}

TEST_F(CanvasDraw, GroupsFadeTheirSubtreeAndMasksClipIt) {
  GameObject& holder = CreateUiObject("Holder", &canvas_->transform());
  static_cast<RectTransform&>(holder.transform()).SetSizeDelta({40, 40});
  holder.AddComponent<CanvasGroup>()->alpha = 0.5f;
  holder.AddComponent<RectMask2D>();
  AddBox(holder.transform(), {0, 0}, {80, 80}, Color::FromHex(0x0000FF));
  auto frame = Frame();
  Keep(*frame, "ui_group_mask");
  EXPECT_TRUE(Near(At(*frame, {0, 0}), Color32{0, 0, 128, 255}, 3));
  EXPECT_TRUE(Near(At(*frame, {18, 18}), Color32{0, 0, 128, 255}, 3));
  EXPECT_TRUE(Near(At(*frame, {22, 0}), kBlack)) << "clipped by the mask";
  EXPECT_TRUE(Near(At(*frame, {0, -25}), kBlack)) << "clipped by the mask";
}

TEST_F(CanvasDraw, FilledAndScrollingImagesShowTheirPart) {
  Ref<Image> bar = AddBox(canvas_->transform(), {0, 40}, {60, 10}, Color::White());
  bar->SetSprite(Sprite::Whole(std::make_shared<Texture>(4, 4, kGreen)));
  bar->type = ImageType::Filled;
  bar->fillAmount = 0.25f;
  // A texture red on its left half, blue on its right, scrolled by three quarters: blue, red, blue.
  auto pattern = std::make_shared<Texture>(8, 2, kRed);
  for (int x = 4; x < 8; ++x) pattern->SetPixel(x, 0, kBlue), pattern->SetPixel(x, 1, kBlue);
  pattern->SetFilter(FilterMode::Point);
  GameObject& raw = CreateUiObject("Raw", &canvas_->transform());
  static_cast<RectTransform&>(raw.transform()).SetSizeDelta({40, 10});
  Ref<RawImage> image = raw.AddComponent<RawImage>();
  image->texture = pattern;
  image->uvRect = {0.75f, 0, 1, 1};
  auto frame = Frame();
  EXPECT_TRUE(Near(At(*frame, {-25, 40}), kGreen));
  EXPECT_TRUE(Near(At(*frame, {-10, 40}), kBlack)) << "past a quarter of the bar";
  EXPECT_TRUE(Near(At(*frame, {-15, 0}), kBlue));
  EXPECT_TRUE(Near(At(*frame, {-5, 0}), kRed));
  EXPECT_TRUE(Near(At(*frame, {5, 0}), kRed));
  EXPECT_TRUE(Near(At(*frame, {15, 0}), kBlue)) << "the pattern repeats";
}

TEST_F(CanvasDraw, ImagesAndRawImagesAreTintedByTheirMaterialsMainColour) {
  Material material;
  Ref<Image> box = AddBox(canvas_->transform(), {-20, 0}, {20, 20}, Color::White());
  GameObject& raw = CreateUiObject("Raw", &canvas_->transform());
  static_cast<RectTransform&>(raw.transform()).SetSizeDelta({20, 20});
  static_cast<RectTransform&>(raw.transform()).SetAnchoredPosition({20, 0});
  Ref<RawImage> picture = raw.AddComponent<RawImage>();
  picture->texture = std::make_shared<Texture>(2, 2, Color32{255, 255, 255, 255});
  box->material = picture->material = Ref<Material>(&material);
  auto white = Frame();
  EXPECT_TRUE(Near(At(*white, {-20, 0}), Color32{255, 255, 255, 255})) << "no main colour: white";
  EXPECT_TRUE(Near(At(*white, {20, 0}), Color32{255, 255, 255, 255}));
  material.SetColor(Material::kMainColor, Color::FromHex(0x00FF00));
  auto green = Frame();
  EXPECT_TRUE(Near(At(*green, {-20, 0}), kGreen));
  EXPECT_TRUE(Near(At(*green, {20, 0}), kGreen));
}

TEST_F(CanvasDraw, AnImageScrollsOrTilesItsSpriteWithinTheAtlas) {
  // "Pair" spans the red and the blue cell; the green cell beside it must never show.
  WriteCellAtlas({kRed, kBlue, kGreen}, 10, 1,
                 R"("Pair": {"rect": [0, 0, 20, 10], "pivot": [10, 5], "ppu": 1})");
  Ref<Image> image = AddBox(canvas_->transform(), {0, 0}, {40, 20}, Color::White());
  image->sprite = assets_->Load<Sprite>("Pair");
  std::const_pointer_cast<Texture>(image->sprite->texture)->SetFilter(FilterMode::Point);
  image->textureOffset = {0.5f, 0};
  auto frame = Frame();
  EXPECT_TRUE(Near(At(*frame, {-15, 0}), kBlue));
  EXPECT_TRUE(Near(At(*frame, {-5, 0}), kBlue));
  EXPECT_TRUE(Near(At(*frame, {5, 0}), kRed));
  EXPECT_TRUE(Near(At(*frame, {15, 0}), kRed));
  for (int x = -19; x < 20; ++x) EXPECT_FALSE(Near(At(*frame, {x, 0}), kGreen)) << x;
  // Tiled, the 20-unit sprite repeats across 40 units: red, blue, red, blue.
  image->textureOffset = {0, 0};
  image->type = ImageType::Tiled;
  frame = Frame();
  EXPECT_TRUE(Near(At(*frame, {-15, 0}), kRed));
  EXPECT_TRUE(Near(At(*frame, {-5, 0}), kBlue));
  EXPECT_TRUE(Near(At(*frame, {5, 0}), kRed));
  EXPECT_TRUE(Near(At(*frame, {15, 0}), kBlue));
}

TEST_F(CanvasDraw, LayoutGroupsPlaceActiveChildrenAndRestWhenNothingChanges) {
  GameObject& column = CreateUiObject("Column", &canvas_->transform());
  static_cast<RectTransform&>(column.transform()).SetSizeDelta({40, 100});
  Ref<VerticalLayoutGroup> group = column.AddComponent<VerticalLayoutGroup>();
  group->padding = {0, 0, 5, 0};
  group->spacing = 10;
  group->childAlignment = TextAnchor::UpperCenter;
  Ref<Image> a = AddBox(column.transform(), {0, 0}, {20, 20}, Color::White());
  Ref<Image> hidden = AddBox(column.transform(), {0, 0}, {20, 20}, Color::White());
  Ref<Image> b = AddBox(column.transform(), {0, 0}, {30, 10}, Color::White());
  hidden->gameObject().SetActive(false);
  Frame();
  // Top of the column is at +50: a sits at 45..25, b at 15..5.
  EXPECT_NEAR(a->transform().position().y, 200 + 35 * 2, 0.01);
  EXPECT_NEAR(b->transform().position().y, 200 + 10 * 2, 0.01);
  EXPECT_NEAR(b->transform().position().x, 100, 0.01);
  const int arranged = group->arrangeCount();
  const uint32_t version = a->transform().version();
  Frame();
  Frame();
  EXPECT_EQ(group->arrangeCount(), arranged) << "idle frames redo no layout";
  EXPECT_EQ(a->transform().version(), version);
  hidden->gameObject().SetActive(true);
  Frame();
  EXPECT_EQ(group->arrangeCount(), arranged + 1);
  EXPECT_NEAR(b->transform().position().y, 200 + (-20) * 2, 0.01);
}

}  // namespace
}  // namespace tests
