// Atlases joined into pages: where each goes, and that sprites of different atlases draw as before in one
// draw call.
#include "engine/render/atlas_page.h"

#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"
#include "tests/support/log_capture.h"

namespace tests {
namespace {

using namespace engine;

TEST(AtlasPages, PicturesFillRowsThenPagesInOrder) {
  struct Case {
    const char* what;
    std::vector<glm::ivec2> sizes;
    std::vector<PagePlace> places;
    std::vector<glm::ivec2> pages;
  };
  const glm::ivec2 atlas{2048, 2048};
  const Case cases[] = {
      {"the shipped five: four fill a page, the fifth starts another",
       {atlas, atlas, atlas, atlas, {2048, 1280}},
       {{0, {0, 0}}, {0, {2048, 0}}, {0, {0, 2048}}, {0, {2048, 2048}}, {1, {0, 0}}},
       {{4096, 4096}, {2048, 1280}}},
      {"a row is as tall as its tallest picture",
       {{1000, 300}, {1000, 500}, {3000, 100}, {200, 200}},
       {{0, {0, 0}}, {0, {1000, 0}}, {0, {0, 500}}, {0, {3000, 500}}},
       {{3200, 700}}},
      {"a picture wider than a row has a row of its own",
       {{100, 100}, {5000, 50}, {100, 100}},
       {{0, {0, 0}}, {0, {0, 100}}, {0, {0, 150}}},
       {{5000, 250}}},
  };
  for (const Case& c : cases) {
    std::vector<glm::ivec2> pages;
    const std::vector<PagePlace> places = LayOutPages(c.sizes, pages);
    ASSERT_EQ(places.size(), c.places.size()) << c.what;
    for (size_t i = 0; i < places.size(); ++i) {
      EXPECT_EQ(places[i].page, c.places[i].page) << c.what << ", picture " << i;
      EXPECT_EQ(places[i].offset, c.places[i].offset) << c.what << ", picture " << i;
    }
    EXPECT_EQ(pages, c.pages) << c.what;
  }
}

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class AtlasPageRender : public RenderFixture {
 protected:
  void SetUp() override {
    Open({200, 200});
    WriteCellAtlas({kRed, kGreen}, 20, 10);
    // A second atlas, as the packer writes the next one, with a blue square.
    Texture second(40, 40);
    for (int y = 10; y < 30; ++y) {
      for (int x = 10; x < 30; ++x) second.SetPixel(x, y, kBlue);
    }
    ASSERT_TRUE(second.SavePng(root_ / "atlases/atlas1.png"));
    std::ofstream(root_ / "atlases/atlas1.json")
        << R"({"texture": "atlas1.png", "sprites": {"Blue": {"rect": [10, 10, 20, 20], "pivot": [10, 10],)"
        << R"( "ppu": 10}}})";
    AddCamera(5);  // 20 pixels a unit
  }
  void Add(const std::string& sprite, glm::vec3 at, int order) {
    GameObject& go = world_->CreateObject(sprite);
    go.transform().SetPosition(at);
    Ref<SpriteRenderer> r = go.AddComponent<SpriteRenderer>();
    r->sprite = assets_->Load<Sprite>(sprite);
    r->sortingOrder = order;
  }
  static Color32 At(const Texture& frame, glm::vec2 world) {
    return frame.GetPixel32(static_cast<int>(100 + world.x * 20), static_cast<int>(100 - world.y * 20));
  }
};

TEST_F(AtlasPageRender, SpritesOfTwoAtlasesShareAPageAndInterleaveInOneDrawCall) {
  const auto red = assets_->Load<Sprite>("Cells/0"), blue = assets_->Load<Sprite>("Blue");
  ASSERT_TRUE(red && blue);
  EXPECT_EQ(red->texture, blue->texture);
  // Red, blue over it, green over both: three atlases' worth of changes that once cost three calls.
  Add("Cells/0", {0, 0, 0}, 0);
  Add("Blue", {1, 0, 0}, 1);
  Add("Cells/1", {2, 0, 0}, 2);
  auto frame = Frame();
  EXPECT_TRUE(Near(At(*frame, {-0.5f, 0}), kRed));
  EXPECT_TRUE(Near(At(*frame, {0.5f, 0}), kBlue));
  EXPECT_TRUE(Near(At(*frame, {1.5f, 0}), kGreen));
  EXPECT_TRUE(Near(At(*frame, {2.5f, 0}), kGreen));
  EXPECT_EQ(graphics_->lastFrame().drawCalls, 2);  // the camera's background, then every sprite
}

TEST_F(AtlasPageRender, ABrokenPictureIsNamedAndTheOtherAtlasStillServes) {
  LogCapture log;
  std::ofstream(root_ / "atlases/atlas1.png") << "not a picture";
  EXPECT_FALSE(assets_->Load<Sprite>("Blue"));
  EXPECT_TRUE(log.Contains("atlas1.png")) << (log.lines().empty() ? "" : log.lines().front());
  const auto green = assets_->Load<Sprite>("Cells/1");
  ASSERT_TRUE(green);
  Add("Cells/1", {0, 0, 0}, 0);
  EXPECT_TRUE(Near(At(*Frame(), {0, 0}), kGreen));
}

}  // namespace
}  // namespace tests
