#include <gtest/gtest.h>

#include "common/art_error.h"
#include "stage/rasterise.h"

namespace art {
namespace {

TEST(OriginPixel, MapsTheUserSpaceOriginToPixels) {
  // World units with y flipped: x -10..10, world y 16..8.75, drawn at 80 px per unit.
  auto p = OriginPixel(
      R"(<svg xmlns="x" width="1600" height="580" viewBox="-10 -16 20 7.25"><rect width="3"/></svg>)",
      "lawn.svg");
  EXPECT_DOUBLE_EQ(p[0], 800);
  EXPECT_DOUBLE_EQ(p[1], 1280);
}

TEST(OriginPixel, NeedsWidthAndViewBox) {
  EXPECT_THROW(OriginPixel(R"(<svg height="5" viewBox="0 0 1 1"><rect width="3"/></svg>)", "a.svg"),
               ArtError);
  EXPECT_THROW(OriginPixel("<rect/>", "b.svg"), ArtError);
}

}  // namespace
}  // namespace art
