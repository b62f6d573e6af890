// The frame's budget on a board's worth of drawing: draw calls, and no layout on an idle frame.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "render_fixture.h"

namespace tests {
namespace {

using namespace engine;

// Builds one busy scene through the offscreen fixture, 300 sprites from a shared atlas and 20
// outlined, shadowed labels, and measures what a frame of it costs. SetUp runs before each test,
// so the counts start from a fresh world. One test draws a single frame and reads its statistics;
// the others step past the first frames, note a counter, step again and expect it unchanged.
class FrameBudget : public RenderFixture {
 protected:
  void SetUp() override {
    // Comes first, since it makes the world, the assets and the graphics that every later step
    // uses.
    Open({540, 960});
    InstallFont();
    std::vector<Color32> colours;
    colours.reserve(8);
    for (int i = 0; i < 8; ++i)
      colours.push_back({static_cast<uint8_t>(30 * i), 120, static_cast<uint8_t>(255 - 30 * i), 255});
    // Eight 16-pixel cells make one 128 x 16 texture; at 32 pixels per unit each sprite is half a
    // world unit wide. It has to be written before the loads of "Cells/<i>" below.
    WriteCellAtlas(colours, 16, 32);
    AddCamera(10, Color::FromHex(0xEDF0F7));
    for (int i = 0; i < 300; ++i) {
      GameObject& go = world_->CreateObject("Car");
      const int column = i % 20, row = i / 20;
      // Twenty columns half a unit apart, so neighbours touch, and fifteen rows: car 25 is column
      // 5, row 1, at (-2.5, -7). All lie within the camera's 10 units up and down and 5.625 to
      // each side.
      go.transform().SetPosition({-5 + static_cast<float>(column) * 0.5f, -8 + static_cast<float>(row), 0});
      Ref<SpriteRenderer> r = go.AddComponent<SpriteRenderer>();
      r->sprite = assets_->Load<Sprite>(fmt::format("Cells/{}", i % 8));
      // Seven orders against eight cells, so each order mixes colours instead of matching one.
      r->sortingOrder = i % 7;
    }
    input_ = std::make_unique<InputState>(*world_);
    ui_ = std::make_unique<UiSystem>(*world_);
    GameObject& canvas = CreateUiObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    for (int i = 0; i < 20; ++i) {
      GameObject& go = CreateUiObject("Label", &canvas.transform());
      auto& rect = static_cast<RectTransform&>(go.transform());
      rect.SetSizeDelta({400, 80});
      const int column = i % 2, row = i / 2;
      rect.SetAnchoredPosition(
          {static_cast<float>(column) * 500.0f - 250, 800 - static_cast<float>(row) * 160.0f});
      Ref<Text> label = go.AddComponent<Text>();
      label->font = assets_->Load<Font>("Fonts/CherryBomb-Regular");
      label->SetText(fmt::format("Level {}", i + 1));
      label->fontSize = 60;
      label->outlineWidth = 0.085f;
      label->shadowOffset = {0, -0.06f};
      label->shadowColor = Color::FromHex(0x27305A);
      labels_.push_back(label);
    }
  }
  void TearDown() override {
    // Both were built on the world, so they go before the base class destroys it.
    ui_.reset();
    input_.reset();
    RenderFixture::TearDown();
  }
  void Step() { world_->Frame(world_->clock().realtimeSinceStartup() + 1.0 / 60); }

  std::unique_ptr<InputState> input_;
  std::unique_ptr<UiSystem> ui_;
  std::vector<Ref<Text>> labels_;
};

TEST_F(FrameBudget, ThreeHundredSpritesAndTwentyLabelsTakeFewDrawCalls) {
  auto frame = Frame();
  Keep(*frame, "frame_budget");
  const FrameStats& stats = graphics_->lastFrame();
  EXPECT_LE(stats.drawCalls, 10);
  // "Level 1" has six visible characters, each drawn three times; two-digit labels only add to
  // this lower bound.
  EXPECT_GE(stats.quads, 300 + 20 * 3 * 6) << "every sprite and every letter's shadow, outline and fill";
  RecordProperty("drawCalls", stats.drawCalls);
}

// Allocations are counted by the render benchmark (bench/engine/render_bench.cpp).
TEST_F(FrameBudget, AnIdleFrameRedoesNoLayout) {
  for (int i = 0; i < 5; ++i) Step();  // warm: lists and glyphs reach their size
  std::vector<int> layouts;
  for (const Ref<Text>& label : labels_) layouts.push_back(label->layoutCount());
  for (int i = 0; i < 10; ++i) Step();
  for (size_t i = 0; i < labels_.size(); ++i) EXPECT_EQ(labels_[i]->layoutCount(), layouts[i]);
}

// The UI asks for its canvases, layout groups and event system every frame: an idle frame answers from the
// lists it already has, without walking every component.
TEST_F(FrameBudget, AnIdleFrameWalksNoComponents) {
  for (int i = 0; i < 5; ++i) Step();
  const size_t walks = world_->typeWalks();
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(world_->typeWalks(), walks);
  // A canvas added is found, and drawn, on the next frame.
  GameObject& canvas = CreateUiObject("Another canvas");
  canvas.AddComponent<Canvas>()->sortingOrder = 1;
  GameObject& label = CreateUiObject("Label", &canvas.transform());
  static_cast<RectTransform&>(label.transform()).SetSizeDelta({400, 80});
  Ref<Text> text = label.AddComponent<Text>();
  text->font = assets_->Load<Font>("Fonts/CherryBomb-Regular");
  text->SetText("More");
  Step();
  const int quads = graphics_->lastFrame().quads;
  canvas.SetActive(false);
  Step();
  // Were the new canvas not drawn within its one step, both counts would be equal and this would
  // fail.
  EXPECT_LT(graphics_->lastFrame().quads, quads) << "a canvas gone is no longer drawn";
}

}  // namespace
}  // namespace tests
