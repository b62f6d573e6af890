/*
 * Saves a generated image, loads it again and compares size and bytes, then encodes it twice to
 * show that the output is repeatable.
 */
#include "common/png_writer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/image_io.h"

namespace art {
namespace {

TEST(PngWriter, RoundTripsEveryPixelExactly) {
  // Gradients, noise and transparency exercise every filter type.
  Image img(37, 23);
  unsigned seed = 3;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      seed = seed * 1664525u + 1013904223u;
      std::uint8_t* p = img.pixel(x, y);
      p[0] = std::uint8_t(x * 7);
      p[1] = std::uint8_t(y * 11);
      p[2] = std::uint8_t(seed >> 24);
      // The first five columns are fully transparent but still hold colour, so the comparison also
      // catches a writer that drops colour under zero alpha.
      p[3] = std::uint8_t(x < 5 ? 0 : 255 - y);
    }
  auto file = std::filesystem::temp_directory_path() / "art_png_writer_test.png";
  SavePng(file, img);
  Image back = LoadPng(file);
  EXPECT_EQ(back.width, img.width);
  EXPECT_EQ(back.height, img.height);
  EXPECT_EQ(back.rgba, img.rgba);
  EXPECT_EQ(EncodePng(img), EncodePng(img));
}

}  // namespace
}  // namespace art
