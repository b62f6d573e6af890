// The shipped world art drawn as the game's camera shows it: the lot, a few rows of cars in every direction
// (5 to 7 mirrored from 3 to 1) with their arrows, and a queue of guests. Kept as a picture for a person to
// judge; skipped until the atlases are in assets/.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace tests {
namespace {

using namespace engine;

TEST_F(RenderFixture, TheShippedWorldArtDrawsAsTheGameCameraShowsIt) {
  const char* repository = std::getenv("TOZZLE_ASSETS");
  if (!repository || !std::filesystem::exists(std::filesystem::path(repository) / "atlases/atlas0.json")) {
    GTEST_SKIP() << "the shipped atlases are not in assets/ yet";
  }
  Open({1080, 1920});
  assets_ = std::make_unique<Assets>(repository);
  RegisterRenderLoaders(*assets_);
  Ref<Camera> camera = AddCamera(13, Color::FromHex(0xD8DEEC));
  camera->transform().SetPosition({0, -1.4f, -50});
  auto place = [&](const std::string& sprite, glm::vec3 at, float scale, int order, bool flip = false) {
    GameObject& go = world_->CreateObject(sprite);
    go.transform().SetPosition(at);
    go.transform().SetLocalScale(glm::vec3(scale));
    Ref<SpriteRenderer> r = go.AddComponent<SpriteRenderer>();
    r->sprite = assets_->Load<Sprite>(sprite);
    r->sortingOrder = order;
    r->flipX = flip;
    return r;
  };
  ASSERT_TRUE(place("Scene/Lot", {0, -3.1f, 0}, 1, -100)->sprite) << "the lot";
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const int direction = (row * 4 + column) % 8;
      const int color = (row * 3 + column) % 8;
      const int size = (row + column) % 3;
      const int drawn = direction <= 4 ? direction : 8 - direction;  // 5..7 mirror 3..1
      const glm::vec3 at{-4.2f + static_cast<float>(column) * 2.8f, 0.4f - static_cast<float>(row) * 2.6f, 0};
      const int order = 5000 - static_cast<int>(at.y * 10);
      place(fmt::format("Cars/{}/Size{}/{}", color, size, drawn), at, 0.35f, order, direction > 4);
      place(fmt::format("Data/Sprites/Arrows/{}", direction), at + glm::vec3(0, 0.35f, 0), 0.35f, order + 1);
    }
  }
  for (int i = 0; i < 6; ++i)
    place(fmt::format("Guests/{}/idle/0", i % 8), {-2.4f + static_cast<float>(i) * 0.6f, 7.55f, 0}, 1, 6000);
  auto frame = Frame();
  Keep(*frame, "shipped_world_look");
  const Color32 lot = frame->GetPixel32(540, 1500);
  EXPECT_GT(lot.r, 200) << "the lot's pale ground shows between the cars";
  RecordProperty("drawCalls", graphics_->lastFrame().drawCalls);
}

}  // namespace
}  // namespace tests
