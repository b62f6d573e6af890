// A small RGBA canvas for the contact sheets and the difficulty plot: filled polygons, lines,
// rectangles and a plain bitmap text, written out as PNG.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "geometry.h"

namespace levels {

struct Colour {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};
Colour hex_colour(uint32_t rgb);

class Canvas {
 public:
  Canvas(int width, int height, Colour background);
  int width() const { return width_; }
  int height() const { return height_; }
  // Pixel coordinates, y down; polygons with 4x4 supersampled edges.
  void fill_polygon(const Polygon& pixels, Colour c);
  void outline_polygon(const Polygon& pixels, Colour c, double thickness);
  void line(Vec2 a, Vec2 b, Colour c, double thickness);
  void rect(double x0, double y0, double x1, double y1, Colour c);
  // Text in a small bitmap font, `scale` pixels per font unit.
  void text(double x, double y, const std::string& s, Colour c, double scale);
  void write_png(const std::string& path) const;

 private:
  void blend(int x, int y, Colour c, double coverage);
  int width_, height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace levels
