/*
 * Cuts a texture into four equally sized new ones, pixel by pixel, returned bottom row first and
 * left before right.
 */
#include "framework/utility/texture_utils.h"

namespace Zorv::Utils {

std::vector<std::shared_ptr<engine::Texture>> TextureUtils::SplitTexture(const engine::Texture& source) {
  // Integer halves: an odd width loses its rightmost column, an odd height its top row.
  const int w = source.width() / 2, h = source.height() / 2;
  std::vector<std::shared_ptr<engine::Texture>> quarters;
  for (const auto& [left, bottom] : {std::pair{0, 0}, std::pair{w, 0}, std::pair{0, h}, std::pair{w, h}}) {
    auto quarter = std::make_shared<engine::Texture>(w, h);
    // Textures count rows from the top; the quarters are counted from the bottom.
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // With height 4, the bottom quarter's y = 0 reads row 3 and writes row 1.
        quarter->SetPixel(x, h - 1 - y, source.GetPixel32(left + x, source.height() - 1 - (bottom + y)));
      }
    }
    quarter->Apply();
    quarters.push_back(std::move(quarter));
  }
  return quarters;
}

}  // namespace Zorv::Utils
