/*
 * Paints into a byte buffer of four channels per pixel, row by row from the top. Lines, rectangles
 * and text are all reduced to polygons, which fill_polygon samples for coverage and blend mixes
 * into the buffer. Clipping happens in those two, so callers may draw past the edges.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace levels {

Colour hex_colour(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255}; }

Canvas::Canvas(int width, int height, Colour bg)
    : width_(width), height_(height), pixels_(size_t(width) * height * 4) {
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = bg.r;
    pixels_[i + 1] = bg.g;
    pixels_[i + 2] = bg.b;
    pixels_[i + 3] = bg.a;
  }
}

void Canvas::blend(int x, int y, Colour c, double coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
  // Coverage and the colour's own alpha multiply: a half-covered pixel with an opaque 200 over 100
  // becomes 150.
  double a = std::min(1.0, coverage) * c.a / 255.0;
  p[0] = uint8_t(std::lround(p[0] + (c.r - p[0]) * a));
  p[1] = uint8_t(std::lround(p[1] + (c.g - p[1]) * a));
  p[2] = uint8_t(std::lround(p[2] + (c.b - p[2]) * a));
  p[3] = uint8_t(std::max<int>(p[3], int(std::lround(255 * a))));
}

void Canvas::fill_polygon(const Polygon& poly, Colour c) {
  if (poly.size() < 3) return;
  Box b = bounds(poly);
  // Clamping the box to the canvas keeps a large off-screen shape from costing time for pixels
  // that blend would drop.
  int x0 = std::max(0, int(std::floor(b.left))), x1 = std::min(width_ - 1, int(std::ceil(b.right)));
  int y0 = std::max(0, int(std::floor(b.bottom))), y1 = std::min(height_ - 1, int(std::ceil(b.top)));
  const int n = 4;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      int inside = 0;
      for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx) {
          Vec2 p{x + (sx + 0.5) / n, y + (sy + 0.5) / n};
          bool in = false;  // even-odd rule, so concave shapes work too
          for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
            if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
                p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
              in = !in;
          inside += in;
        }
      // Coverage is the share of the 16 samples inside, so 4 hits give 0.25 and none leaves the
      // pixel alone.
      blend(x, y, c, double(inside) / (n * n));
    }
}

void Canvas::line(Vec2 a, Vec2 b, Colour c, double t) {
  Vec2 d = b - a;
  double len = length(d);
  if (len < 1e-9) return;
  // The normal is scaled to half the thickness, which centres the strip on the line from a to b. A
  // line of almost no length has no normal and has returned already.
  Vec2 n = Vec2{-d.y, d.x} * (t / 2 / len);
  fill_polygon({a + n, b + n, b - n, a - n}, c);
}

void Canvas::outline_polygon(const Polygon& poly, Colour c, double t) {
  for (size_t i = 0; i < poly.size(); ++i) line(poly[i], poly[(i + 1) % poly.size()], c, t);
}

void Canvas::rect(double x0, double y0, double x1, double y1, Colour c) {
  fill_polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c);
}

void Canvas::text(double x, double y, const std::string& s, Colour c, double scale) {
  // The buffer is shared between calls, so text must not run on two threads at once. At 64 bytes a
  // quad it holds 937 quads, and longer text is cut off.
  static char buffer[60000];
  std::string copy = s;
  int quads = stb_easy_font_print(0, 0, copy.data(), nullptr, buffer, sizeof buffer);
  const float* v = reinterpret_cast<const float*>(buffer);
  for (int q = 0; q < quads; ++q) {
    const float* p = v + static_cast<ptrdiff_t>(q) * 16;  // four vertices of x, y, z, colour
    // Floats 0 and 1 are the first vertex, 8 and 9 the third, which is the opposite corner.
    rect(x + p[0] * scale, y + p[1] * scale, x + p[8] * scale, y + p[9] * scale, c);
  }
}

void Canvas::write_png(const std::string& path) const {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (!stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4))
    throw std::runtime_error(path + ": cannot write the picture");
}

}  // namespace levels
