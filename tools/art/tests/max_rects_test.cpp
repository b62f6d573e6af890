/*
 * Checks the bin both with many pseudo-random rectangles, where only the rules of a valid packing
 * are tested, and with sizes whose outcome is known exactly.
 */
#include "pack/max_rects.h"

#include <gtest/gtest.h>

namespace art {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so rectangles that merely share an edge do not overlap.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(MaxRectsBin, PlacesRectanglesInsideWithoutOverlap) {
  MaxRectsBin bin(256, 256);
  std::vector<Rect> placed;
  // A fixed seed gives the same sizes on every run: widths 4 to 43, heights 4 to 33.
  unsigned seed = 7;
  for (int i = 0; i < 200; ++i) {
    seed = seed * 1103515245u + 12345u;
    int w = 4 + int(seed >> 16) % 40, h = 4 + int(seed >> 8) % 30;
    auto r = bin.Insert(w, h);
    if (!r) continue;
    EXPECT_EQ(r->w, w);
    EXPECT_GE(r->x, 0);
    EXPECT_GE(r->y, 0);
    EXPECT_LE(r->x + r->w, 256);
    EXPECT_LE(r->y + r->h, 256);
    for (const Rect& other : placed) ASSERT_FALSE(Overlap(*r, other));
    placed.push_back(*r);
  }
  // Refusals are skipped above, so without this a bin that refused everything would pass.
  EXPECT_GT(placed.size(), 40u);
}

TEST(MaxRectsBin, FillsAPageExactlyAndThenRefuses) {
  // 60 x 100 plus twice 40 x 50 is the full 10000 px, leaving no room even for 1 x 1.
  MaxRectsBin bin(100, 100);
  EXPECT_TRUE(bin.Insert(60, 100));
  EXPECT_TRUE(bin.Insert(40, 50));
  EXPECT_TRUE(bin.Insert(40, 50));
  EXPECT_FALSE(bin.Insert(1, 1));
  EXPECT_FALSE(MaxRectsBin(10, 10).Insert(11, 2));
}

}  // namespace
}  // namespace art
