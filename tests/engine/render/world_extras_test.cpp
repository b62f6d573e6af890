// The rest of the world's drawing: frame animation, world text, debug lines, pixels of textures and the
// screen written to a PNG, and components loaded from their data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/object_builder.h"
#include "engine/assets/types.h"
#include "engine/render/animator.h"
#include "engine/render/debug_draw.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/text.h"
#include "render_fixture.h"
#include "tests/support/log_capture.h"

namespace tests {
namespace {

using namespace engine;

// Draws small scenes into a 200 by 200 frame and reads single pixels back, or builds objects from
// JSON and reads their fields. The camera shows 10 units, so a world point (x, y) lands on pixel
// (100 + 20x, 100 - 20y), and the pixel numbers in the tests follow from that. Time moves when a
// test steps a frame, while a screenshot shows the world as it stands at the call.
const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

class WorldExtras : public RenderFixture {
 protected:
  void SetUp() override {
    Open({200, 200});
    // Cells of 20 pixels at 10 per unit are 2 units wide, so one at the origin covers pixels 80 to
    // 120.
    WriteCellAtlas({kRed, kGreen, kBlue}, 20, 10);
    AddCamera(5);
  }
  // The world's Frame takes a point in time, not a duration, so the step is added to the clock's
  // present time.
  void Step(double dt) { world_->Frame(world_->clock().realtimeSinceStartup() + dt); }
};

TEST_F(WorldExtras, AnAnimatorShowsItsStateFramesAndSwitchesOnABool) {
  GameObject& go = world_->CreateObject("Guest");
  Ref<SpriteRenderer> renderer = go.AddComponent<SpriteRenderer>();
  Ref<Animator> animator = go.AddComponent<Animator>();
  // Two frames at 10 a second, looping, so a full round takes 0.2 s.
  AnimationState idle{"idle", {assets_->Load<Sprite>("Cells/0"), assets_->Load<Sprite>("Cells/1")}, 10, true};
  AnimationState run{"run", {assets_->Load<Sprite>("Cells/2")}, 10, false};
  animator->states = {idle, run};
  // From, to, the bool's name and the value it must have: one bool leads both ways.
  animator->transitions = {{"idle", "run", "running", true}, {"run", "idle", "running", false}};
  Step(1.0 / 60);
  EXPECT_EQ(animator->currentState(), "idle");
  EXPECT_EQ(renderer->sprite.path, "Cells/0");
  Step(0.12);  // past 1/10 s: the second frame
  EXPECT_EQ(renderer->sprite.path, "Cells/1");
  // Now between 0.22 and 0.24 s into the state, which is frame 2 of a two-frame loop and so frame
  // 0 again.
  Step(0.1);
  EXPECT_EQ(renderer->sprite.path, "Cells/0") << "idle loops";
  // No frame is stepped before the checks: the state and the sprite must change within the call
  // itself.
  animator->SetBool("running", true);
  EXPECT_EQ(animator->currentState(), "run");
  EXPECT_EQ(renderer->sprite.path, "Cells/2");
  EXPECT_TRUE(Near(Frame()->GetPixel32(100, 100), kBlue));
  animator->SetBool("running", false);
  EXPECT_EQ(animator->currentState(), "idle");
  LogCapture log;
  animator->Play("fly");
  // An unknown name leaves the running state alone and is logged.
  EXPECT_EQ(animator->currentState(), "idle");
  EXPECT_TRUE(log.Contains("fly"));
}

TEST_F(WorldExtras, WorldTextDrawsAroundItsAnchorAndDebugLinesOverEverything) {
  InstallFont();
  GameObject& go = world_->CreateObject("Label");
  go.transform().SetPosition({0, 2, 0});
  Ref<TextMesh> text = go.AddComponent<TextMesh>();
  text->font = assets_->Load<Font>("Fonts/CherryBomb-Regular");
  text->text = "322";
  text->fontSize = 1.5f;
  // World y -3 is pixel row 160, and x -4 to 4 is columns 20 to 180.
  DebugDraw::Line({-4, -3, 0}, {4, -3, 0}, Color::FromHex(0x00FF00), 0);
  auto frame = Frame();
  Keep(*frame, "world_text");
  int white = 0, leftHalf = 0;
  // Rows 40 to 119 are world y 3 down to -1: they take in the text around y 2 and leave out the
  // line at row 160.
  for (int y = 40; y < 120; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Color32 c = frame->GetPixel32(x, y);
      if (c.r > 200 && c.g > 200 && c.b > 200) {
        ++white;
        leftHalf += x < 100;
      }
    }
  }
  EXPECT_GT(white, 100);
  // The digits are not symmetrical, so the left half may differ from an even share by a fifth of
  // all the white pixels.
  EXPECT_NEAR(leftHalf, white / 2.0, white / 5.0) << "centred on its position";
  EXPECT_TRUE(Near(frame->GetPixel32(100, 160), kGreen)) << "the debug line at y -3";
  // Half a unit below the line, which shows that it is thin.
  EXPECT_TRUE(Near(frame->GetPixel32(100, 170), kBlack));
  Step(1.0 / 60);
  Step(1.0 / 60);
  EXPECT_TRUE(Near(graphics_->Screenshot()->GetPixel32(100, 160), kBlack))
      << "a line of no duration lasts a frame";
}

TEST_F(WorldExtras, TexturesAreReadAndWrittenByPixelAndTheScreenSavesAsAPng) {
  auto painted = std::make_shared<Texture>(4, 4, Color32{0, 0, 0, 0});
  painted->SetPixel(1, 2, Color{1, 0, 0, 1});
  painted->SetPixel(9, 9, kGreen);  // outside: ignored
  EXPECT_EQ(painted->GetPixel32(1, 2), kRed);
  EXPECT_EQ(painted->GetPixel(0, 0).a, 0);
  painted->Apply();
  GameObject& go = world_->CreateObject("Painted");
  Ref<SpriteRenderer> r = go.AddComponent<SpriteRenderer>();
  // Each texel is shown 10 pixels wide; without point sampling neighbouring texels would blend and
  // the colours read below would not be pure.
  painted->SetFilter(FilterMode::Point);
  r->SetSprite(Sprite::Whole(painted, 2));  // 4 px at 2 per unit: 2 units, 40 screen pixels
  const auto file = root_ / "shots/screen.png";
  ASSERT_TRUE(graphics_->SaveScreenshot(file));
  auto saved = Texture::LoadPng(file);
  EXPECT_EQ(saved->size(), glm::ivec2(200, 200));
  // Texel (1, 2) covers screen x 90..100, y 100..110.
  EXPECT_TRUE(Near(saved->GetPixel32(95, 105), kRed));
  EXPECT_TRUE(Near(saved->GetPixel32(85, 105), kBlack));
  // A later write reaches the GPU after Apply (as the part written, not the whole picture).
  painted->SetPixel(0, 2, kBlue);
  painted->Apply();
  EXPECT_TRUE(Near(graphics_->Screenshot()->GetPixel32(85, 105), kBlue));
  // The red texel was not written again, so it must survive the partial upload.
  EXPECT_TRUE(Near(graphics_->Screenshot()->GetPixel32(95, 105), kRed));
}

TEST_F(WorldExtras, ClearTexelsBesideAPicturesEdgeTakeItsColourSoEdgesDoNotDarken) {
  // One opaque texel and two clear black ones. Smooth sampling halfway between the first two would
  // give (125, 100, 50), a dark fringe, if the clear one stayed black.
  Texture edge(3, 1, Color32{0, 0, 0, 0});
  edge.SetPixel(0, 0, Color32{250, 200, 100, 255});
  WritePng("Edge", edge);
  auto loaded = Texture::LoadPng(root_ / "Edge.png");
  EXPECT_EQ(loaded->GetPixel32(1, 0), (Color32{250, 200, 100, 0})) << "still clear, now of the edge's colour";
  // The colour spreads by one texel and no further.
  EXPECT_EQ(loaded->GetPixel32(2, 0), (Color32{0, 0, 0, 0})) << "beyond the neighbours: untouched";
}

TEST_F(WorldExtras, ComponentsLoadFromTheirDataWithRegisteredNames) {
  // Registration comes before building, since the data names its component types by text.
  RegisterRenderTypes();
  RegisterUiTypes();
  const nlohmann::json nodes = nlohmann::json::parse(R"([
    {"name": "Car", "components": [
      {"type": "SpriteRenderer", "sprite": "Cells/2", "color": "#FF000080", "flipX": true,
       "sortingOrder": 3}]},
    {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
     "children": [{"name": "Label", "transform": {"type": "RectTransform", "anchorMin": [0, 1],
                   "anchorMax": [0, 1], "sizeDelta": [270, 88]},
                   "components": [{"type": "Text", "text": "Level 27", "fontSize": 52, "alignment": "MiddleCenter"}]}]}
  ])");
  const auto roots = BuildObjects(nodes, "test.json", {});
  // The label is a child of the canvas, so it is not among the roots and is looked up through the
  // canvas below.
  ASSERT_EQ(roots.size(), 2u);
  Ref<SpriteRenderer> car = roots[0]->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(car && car->sprite);
  EXPECT_EQ(car->sprite->name, "Cells/2");
  EXPECT_TRUE(car->flipX);
  EXPECT_EQ(car->sortingOrder, 3);
  Ref<Text> label = roots[1]->GetComponentInChildren<Text>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "Level 27");
  EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
  // The cast is unchecked and relies on the data giving the label a RectTransform.
  EXPECT_EQ(static_cast<RectTransform&>(label->transform()).sizeDelta(), glm::vec2(270, 88));
}

}  // namespace
}  // namespace tests
