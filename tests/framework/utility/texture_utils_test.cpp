#include "framework/utility/texture_utils.h"

#include <gtest/gtest.h>

namespace {

TEST(TextureUtils, SplitsIntoQuartersCountedFromTheBottomLeft) {
  engine::Texture source(4, 2);
  // Top row (y 0) red on the left, green on the right; bottom row blue and white.
  const engine::Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
      white{255, 255, 255, 255};
  for (int x = 0; x < 4; ++x) {
    source.SetPixel(x, 0, x < 2 ? red : green);
    source.SetPixel(x, 1, x < 2 ? blue : white);
  }
  const auto quarters = Zorv::Utils::TextureUtils::SplitTexture(source);
  ASSERT_EQ(quarters.size(), 4u);
  EXPECT_EQ(quarters[0]->size(), glm::ivec2(2, 1));
  EXPECT_EQ(quarters[0]->GetPixel32(0, 0), blue) << "the first quarter is the bottom-left one";
  EXPECT_EQ(quarters[1]->GetPixel32(0, 0), white);
  EXPECT_EQ(quarters[2]->GetPixel32(0, 0), red);
  EXPECT_EQ(quarters[3]->GetPixel32(1, 0), green);
}

}  // namespace
