/*
 * Gives clear texels the average colour of their up to eight neighbours, weighted by alpha, and
 * leaves alpha itself untouched.
 */
#include "engine/render/bleed.h"

#include <cstddef>

namespace engine {

void BleedIntoClearTexels(uint8_t* rgba, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      if (p[3] != 0) continue;
      int r = 0, g = 0, b = 0, weight = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const uint8_t* n = &rgba[(static_cast<size_t>(ny) * width + nx) * 4];
          // Weighting by alpha lets solid neighbours dominate: red 200 at alpha 255 and red 100 at
          // alpha 51 give 56100 / 306 = 183.
          r += n[0] * n[3], g += n[1] * n[3], b += n[2] * n[3], weight += n[3];
        }
      }
      // With no visible neighbour the texel keeps its colour, and the division below never meets
      // zero.
      if (weight == 0) continue;
      p[0] = static_cast<uint8_t>(r / weight), p[1] = static_cast<uint8_t>(g / weight);
      p[2] = static_cast<uint8_t>(b / weight);
    }
  }
}

}  // namespace engine
