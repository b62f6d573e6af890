#include "stage/rasterise.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "common/image_io.h"
#include "common/sidecar.h"

namespace art {
namespace {

// Runs the real rsvg-convert: catches a wrong zoom, a lost halving or a pivot that
// does not land on the SVG's origin.
TEST(Rasterise, StagesAWorldSpriteWithItsPivotAtTheOrigin) {
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "rsvg-convert missing";
  auto root = std::filesystem::temp_directory_path() / "art_rasterise_test";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "svg");
  // Two world units wide at 20 px per unit; the red square fills x 0..1, world y -1..0.
  std::ofstream(root / "svg" / "square.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="-1 -1 2 2">)"
      << R"(<rect x="0" y="0" width="1" height="1" fill="{{paint}}"/></svg>)";
  SpriteJob job;
  job.path = "Scene/Square";
  job.svg = "square.svg";
  job.vars = {{"paint", "#FF0000"}};
  job.ppu = 20;
  job.pivot_at_origin = true;
  Rasterise(job, {root / "svg", root / "work", root / "sprites", root});

  Image img = LoadPng(root / "sprites" / "Scene" / "Square.png");
  ASSERT_EQ(img.width, 40);
  ASSERT_EQ(img.height, 40);
  EXPECT_EQ(img.pixel(30, 30)[0], 255);
  EXPECT_EQ(img.pixel(30, 30)[3], 255);
  EXPECT_EQ(img.pixel(10, 10)[3], 0);
  EXPECT_EQ(img.pixel(19, 30)[3], 0);  // the square's edge falls on a pixel edge: no blur
  SpriteMeta meta = ReadSidecar(root / "sprites" / "Scene" / "Square.json");
  EXPECT_DOUBLE_EQ(meta.ppu, 20);
  EXPECT_DOUBLE_EQ(meta.pivot[0], 20);
  EXPECT_DOUBLE_EQ(meta.pivot[1], 20);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace art
