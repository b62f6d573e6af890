/*
 * Pixel operations on straight-alpha images: scaling, trimming, copying and blending. Where
 * colours are averaged or blended they are weighted by alpha and divided by the total weight
 * again, so the result stays straight. Copies that reach past an image are clipped pixel by pixel,
 * so offsets may be negative.
 */
#include "common/image.h"

#include <algorithm>
#include <cmath>

namespace art {

Image Halve(const Image& src) {
  Image out(src.width / 2, src.height / 2);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      double sum[3] = {0, 0, 0}, alpha = 0;
      for (int k = 0; k < 4; ++k) {
        // The two bits of k pick the column and the row of the 2x2 block.
        const std::uint8_t* p = src.pixel(2 * x + (k & 1), 2 * y + (k >> 1));
        for (int c = 0; c < 3; ++c) sum[c] += p[c] * double(p[3]);
        alpha += p[3];
      }
      std::uint8_t* q = out.pixel(x, y);
      // One pixel of red 200 and alpha 255 beside three clear ones gives 200 * 255 / 255 = 200,
      // not 50; its alpha becomes 255 / 4, rounded to 64. A fully clear block has no weight and
      // turns black.
      for (int c = 0; c < 3; ++c) q[c] = alpha > 0 ? std::uint8_t(std::lround(sum[c] / alpha)) : 0;
      q[3] = std::uint8_t(std::lround(alpha / 4));
    }
  }
  return out;
}

Rect OpaqueBounds(const Image& img) {
  // The bounds start inside out, so the first visible pixel sets all four, and x1 still at -1
  // means that none was found.
  int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      if (img.pixel(x, y)[3] == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {0, 0, 1, 1};
  // x1 and y1 are inclusive, hence the + 1.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Image Crop(const Image& src, const Rect& r) {
  Image out(r.w, r.h);
  for (int y = 0; y < r.h; ++y) {
    for (int x = 0; x < r.w; ++x) {
      int sx = r.x + x, sy = r.y + y;
      // Parts of the rectangle outside the source stay transparent black.
      if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height) continue;
      std::copy_n(src.pixel(sx, sy), 4, out.pixel(x, y));
    }
  }
  return out;
}

void BleedColour(Image& img, int rings) {
  std::vector<bool> known(std::size_t(img.width) * img.height);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) known[std::size_t(y) * img.width + x] = img.pixel(x, y)[3] > 0;
  for (int ring = 0; ring < rings; ++ring) {
    // Newly filled pixels are marked in a copy, so they cannot feed others within the same ring;
    // otherwise colour would run along the scan direction.
    std::vector<bool> next = known;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        if (known[std::size_t(y) * img.width + x]) continue;
        double sum[3] = {0, 0, 0}, weight = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= img.width || ny >= img.height) continue;
            if (!known[std::size_t(ny) * img.width + nx]) continue;
            const std::uint8_t* p = img.pixel(nx, ny);
            double w = p[3] > 0 ? p[3] : 1;  // bled pixels count, but less than visible ones
            for (int c = 0; c < 3; ++c) sum[c] += w * p[c];
            weight += w;
          }
        }
        // No known neighbour yet; a later ring may reach this pixel.
        if (weight == 0) continue;
        std::uint8_t* q = img.pixel(x, y);
        for (int c = 0; c < 3; ++c) q[c] = std::uint8_t(std::lround(sum[c] / weight));
        next[std::size_t(y) * img.width + x] = true;
      }
    }
    known = std::move(next);
  }
}

void BlitExtruded(Image& dst, const Image& src, int x, int y, int pad) {
  for (int dy = -pad; dy < src.height + pad; ++dy) {
    for (int dx = -pad; dx < src.width + pad; ++dx) {
      int tx = x + dx, ty = y + dy;
      if (tx < 0 || ty < 0 || tx >= dst.width || ty >= dst.height) continue;
      // Clamping repeats the border: with a width of 10 and pad 2, dx runs from -2 to 11 and reads
      // columns 0 to 9.
      int sx = std::clamp(dx, 0, src.width - 1), sy = std::clamp(dy, 0, src.height - 1);
      std::copy_n(src.pixel(sx, sy), 4, dst.pixel(tx, ty));
    }
  }
}

void Composite(Image& dst, const Image& src, int x, int y) {
  for (int sy = 0; sy < src.height; ++sy) {
    for (int sx = 0; sx < src.width; ++sx) {
      int tx = x + sx, ty = y + sy;
      if (tx < 0 || ty < 0 || tx >= dst.width || ty >= dst.height) continue;
      const std::uint8_t* s = src.pixel(sx, sy);
      std::uint8_t* d = dst.pixel(tx, ty);
      double sa = s[3] / 255.0, da = d[3] / 255.0;
      double oa = sa + da * (1 - sa);
      for (int c = 0; c < 3; ++c) {
        // Dividing by oa returns to straight alpha. Red 255 at alpha 51 over opaque black gives
        // 255 * 0.2 / 1 = 51, and alpha stays 255.
        double v = oa > 0 ? (s[c] * sa + d[c] * da * (1 - sa)) / oa : 0;
        d[c] = std::uint8_t(std::lround(v));
      }
      d[3] = std::uint8_t(std::lround(oa * 255));
    }
  }
}

}  // namespace art
