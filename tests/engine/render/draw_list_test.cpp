// What a draw list says its quads cover, the rasteriser's work that the benchmarks set beside the bare
// program's, and which of its batches need no blending.
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace tests {
namespace {

using engine::ClipRect;
using engine::DrawList;
using engine::Texture;
using engine::Vertex;

// A square of the given side around a centre, turned by the given angle.
void AddSquare(DrawList& list, glm::vec2 centre, float side, float radians = 0) {
  const float c = std::cos(radians) * side / 2, s = std::sin(radians) * side / 2;
  const glm::vec2 across{c, s}, up{-s, c};
  const Vertex corners[4] = {{centre - across - up, {}, {}},
                             {centre - across + up, {}, {}},
                             {centre + across + up, {}, {}},
                             {centre + across - up, {}, {}}};
  list.AddQuad(nullptr, corners);
}

TEST(DrawListFill, CountsTheCoveredPixelsInsideTheTargetAndClip) {
  const glm::vec2 target{100, 100};
  struct Case {
    const char* what;
    glm::vec2 centre;
    float side;
    float radians;
    std::optional<ClipRect> clip;
    float pixelScale;
    double filled;
  };
  const Case cases[] = {
      {.what = "inside",
       .centre = {50, 50},
       .side = 20,
       .radians = 0,
       .clip = {},
       .pixelScale = 1,
       .filled = 400},
      {.what = "half off the right edge",
       .centre = {100, 50},
       .side = 20,
       .radians = 0,
       .clip = {},
       .pixelScale = 1,
       .filled = 200},
      {.what = "wholly off the target",
       .centre = {-50, 50},
       .side = 20,
       .radians = 0,
       .clip = {},
       .pixelScale = 1,
       .filled = 0},
      {.what = "turned: its area, not its bounds'",
       .centre = {50, 50},
       .side = 20,
       .radians = 0.785398f,
       .clip = {},
       .pixelScale = 1,
       .filled = 400},
      {.what = "a quarter inside its clip",
       .centre = {50, 50},
       .side = 20,
       .radians = 0,
       .clip = ClipRect{.x = 50, .y = 50, .w = 50, .h = 50},
       .pixelScale = 1,
       .filled = 100},
      {.what = "in a window twice as dense",
       .centre = {50, 50},
       .side = 20,
       .radians = 0,
       .clip = {},
       .pixelScale = 2,
       .filled = 1600},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.SetPixelScale(c.pixelScale);
    list.SetClip(c.clip);
    AddSquare(list, c.centre, c.side, c.radians);
    EXPECT_NEAR(list.FilledPixels(target), c.filled, 0.5) << c.what;
  }
}

TEST(DrawListFill, CountsOverlapsEachTime) {
  DrawList list;
  AddSquare(list, {30, 30}, 20);
  AddSquare(list, {35, 35}, 20);
  EXPECT_NEAR(list.FilledPixels({100, 100}), 800, 0.5);
}

// Opaque quads batch apart from blended ones of the same texture; a quad so small that it samples a smaller
// copy, whose texels at a sprite's edge take in those around it, and an untextured one are blended.
TEST(DrawListBatches, OpaqueQuadsOfTheirFullSizeTextureAloneDrawWithoutBlending) {
  Texture page(256, 256);
  page.SetUseMipmaps(true);
  const auto quad = [&](DrawList& list, glm::vec2 at, float side, const Texture* texture) {
    const Vertex corners[4] = {{at, {}, {0, 1}},
                               {at + glm::vec2(0, side), {}, {0, 0}},
                               {at + glm::vec2(side), {}, {1, 0}},
                               {at + glm::vec2(side, 0), {}, {1, 1}}};
    list.AddQuad(texture, corners);
  };
  struct Case {
    const char* what;
    float side;  // pixels the whole page is drawn over
    bool textured;
    bool opaque;  // what the batch says
  };
  const Case cases[] = {
      {.what = "at full size", .side = 256, .textured = true, .opaque = true},
      {.what = "at a quarter size, a smaller copy", .side = 64, .textured = true, .opaque = false},
      {.what = "untextured", .side = 256, .textured = false, .opaque = false},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.SetRegroup(true);
    quad(list, {0, 0}, c.side, c.textured ? &page : nullptr);
    list.SetOpaque(true);
    quad(list, {300, 0}, c.side, c.textured ? &page : nullptr);
    list.SetOpaque(false);
    quad(list, {600, 0}, c.side, c.textured ? &page : nullptr);
    ASSERT_EQ(list.batches().size(), c.opaque ? 2u : 1u) << c.what;
    EXPECT_EQ(list.batches().back().opaque, c.opaque) << c.what;
    EXPECT_FALSE(list.batches().front().opaque) << c.what;
  }
}

}  // namespace
}  // namespace tests
