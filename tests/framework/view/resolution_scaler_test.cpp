// A camera drawn at a quarter of the screen's resolution, through the offscreen GL route.
#include "engine/register_types.h"
#include "engine/render/sprite_renderer.h"
#include "framework/register_ui_types.h"
#include "framework/view/view_components.h"
#include "tests/engine/render/render_fixture.h"

namespace tests {
namespace {

// Opens a 200 x 200 screen and writes a red atlas cell, which the tests load as the sprite
// "Cells/0".
class ResolutionScalerDraw : public RenderFixture {
 protected:
  void SetUp() override {
    RegisterEngineTypes();
    RegisterFrameworkUiTypes();
    Open({200, 200});
    WriteCellAtlas({{255, 0, 0, 255}}, 20, 10);
  }
};

TEST_F(ResolutionScalerDraw, TheSceneFillsTheScreenInSquarePixelsOfTheScale) {
  Ref<Camera> camera = AddCamera(5);
  GameObject& go = world_->CreateObject("Ball");
  // Off the centre and tilted, so the square's edges cross the 4 x 4 blocks; drawn at full
  // resolution they would leave blocks of mixed colour.
  go.transform().SetPosition({0.33f, 0.41f, 0});
  go.transform().SetLocalEulerAngles({0, 0, 30});
  go.AddComponent<SpriteRenderer>()->sprite = assets_->Load<Sprite>("Cells/0");
  Ref<ResolutionScaler> scaler = camera->gameObject().AddComponent<ResolutionScaler>();
  scaler->Scale = 4;
  Frame();
  ASSERT_TRUE(scaler->texture());
  EXPECT_EQ(scaler->texture()->size(), glm::ivec2(50, 50));
  // A second frame is read, after the first has given the scaler its texture of 200 / 4 = 50
  // pixels a side.
  std::shared_ptr<Texture> frame = Frame();
  Keep(*frame, "resolution_scaler");
  // 200 pixels span 10 units, 20 pixels each: x is 100 + 6.6, and y, counted from the top, is 100
  // - 8.2, so this is the middle of the square.
  EXPECT_TRUE(Near(frame->GetPixel32(106, 92), {255, 0, 0, 255})) << "the scene shows";
  int blocksMixed = 0;
  int edges = 0;
  for (int by = 0; by < 50; ++by) {
    for (int bx = 0; bx < 50; ++bx) {
      const Color32 first = frame->GetPixel32(bx * 4, by * 4);
      bool uniform = true;
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
          uniform = uniform && Near(frame->GetPixel32(bx * 4 + x, by * 4 + y), first, 2);
      }
      blocksMixed += !uniform;
      // Counts colour changes between a block and its left neighbour. Without them an evenly
      // coloured frame would pass the block check.
      edges += bx > 0 && !Near(first, frame->GetPixel32(bx * 4 - 4, by * 4), 2);
    }
  }
  EXPECT_GT(edges, 10) << "the tilted square has edges";
  EXPECT_EQ(blocksMixed, 0) << "every 4 x 4 block is one texture pixel";
}

TEST_F(ResolutionScalerDraw, ItScalesAgainAfterADisableAndAnEnable) {
  Ref<Camera> camera = AddCamera(5);
  GameObject& go = world_->CreateObject("Ball");
  go.AddComponent<SpriteRenderer>()->sprite = assets_->Load<Sprite>("Cells/0");
  Ref<ResolutionScaler> scaler = camera->gameObject().AddComponent<ResolutionScaler>();
  scaler->Scale = 4;
  Frame();
  scaler->SetEnabled(false);
  Frame();
  EXPECT_EQ(camera->targetTexture, nullptr) << "disabled: the camera draws to the screen";
  scaler->SetEnabled(true);
  Frame();
  EXPECT_EQ(camera->targetTexture, scaler->texture());
  std::shared_ptr<Texture> frame = Frame();
  EXPECT_TRUE(Near(frame->GetPixel32(100, 100), {255, 0, 0, 255})) << "the scaled picture shows";
  std::vector<Ref<RawImage>> pictures;
  world_->FindObjectsByType(pictures);
  // Enabling again must reuse or replace the first picture, not add another over it.
  EXPECT_EQ(pictures.size(), 1u) << "one picture of the scaled view";
}

}  // namespace
}  // namespace tests
