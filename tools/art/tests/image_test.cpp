/*
 * Checks the pixel operations on images small enough to work out by hand: halving, visible bounds,
 * colour bleeding and padded copies. Several cases look at the colour stored under transparent
 * pixels, not just at alpha.
 */
#include "common/image.h"

#include <gtest/gtest.h>

namespace art {
namespace {

Image Filled(int w, int h, std::array<std::uint8_t, 4> c) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) std::copy(c.begin(), c.end(), img.pixel(x, y));
  return img;
}

TEST(Halve, EdgeNextToTransparencyKeepsItsColour) {
  // Transparent pixels are stored black; a plain average would darken the edge.
  Image src(2, 2);
  std::array<std::uint8_t, 4> red{220, 30, 50, 255};
  std::copy(red.begin(), red.end(), src.pixel(0, 0));
  std::copy(red.begin(), red.end(), src.pixel(1, 0));
  // Colour is weighted by alpha, so red stays 220 where a plain average gives 110. Alpha is
  // averaged over all four pixels: 510 / 4 = 127.5, rounded to 128.
  Image out = Halve(src);
  ASSERT_EQ(out.width, 1);
  EXPECT_EQ(out.pixel(0, 0)[0], 220);
  EXPECT_EQ(out.pixel(0, 0)[1], 30);
  EXPECT_EQ(out.pixel(0, 0)[3], 128);
}

TEST(OpaqueBounds, FindsTheVisiblePixelsAndKeepsEmptyImagesPlaceable) {
  Image img(10, 8);
  // An alpha of 1 already counts as visible. Columns 3 to 6 and rows 2 to 5, both ends included,
  // give a 4 x 4 rect.
  img.pixel(3, 2)[3] = 1;
  img.pixel(6, 5)[3] = 255;
  EXPECT_EQ(OpaqueBounds(img), (Rect{3, 2, 4, 4}));
  EXPECT_EQ(OpaqueBounds(Image(5, 5)), (Rect{0, 0, 1, 1}));
}

TEST(BleedColour, ColoursTheTransparentRingsRoundVisiblePixelsOnly) {
  Image img(7, 1);
  std::uint8_t* red = img.pixel(0, 0);
  red[0] = 200;
  red[3] = 255;
  BleedColour(img, 2);
  EXPECT_EQ(img.pixel(1, 0)[0], 200);  // first ring
  EXPECT_EQ(img.pixel(2, 0)[0], 200);  // second ring
  EXPECT_EQ(img.pixel(3, 0)[0], 0);    // beyond the rings: left alone
  for (int x = 1; x < 7; ++x) EXPECT_EQ(img.pixel(x, 0)[3], 0);
}

TEST(BlitExtruded, RepeatsTheOuterPixelsIntoThePadding) {
  Image src = Filled(2, 1, {10, 20, 30, 255});
  src.pixel(1, 0)[0] = 99;
  // The size is the 2 x 1 source plus 2 px on each side. Columns 0 and 1 repeat the left source
  // pixel, 4 and 5 the right one.
  Image dst(6, 5);
  BlitExtruded(dst, src, 2, 2, 2);
  EXPECT_EQ(dst.pixel(0, 0)[0], 10);  // corner takes the nearest source pixel
  EXPECT_EQ(dst.pixel(5, 4)[0], 99);
  EXPECT_EQ(dst.pixel(3, 2)[0], 99);
  EXPECT_EQ(dst.pixel(2, 4)[3], 255);
}

}  // namespace
}  // namespace art
