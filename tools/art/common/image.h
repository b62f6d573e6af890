#pragma once
// RGBA8 images with straight (not premultiplied) alpha, rows top to bottom.
#include <cstdint>
#include <vector>

namespace art {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(std::size_t(w) * h * 4, 0) {}
  std::uint8_t* pixel(int x, int y) { return &rgba[(std::size_t(y) * width + x) * 4]; }
  const std::uint8_t* pixel(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

// Halves both sides by averaging 2x2 blocks weighted by alpha, so transparent
// neighbours never darken an edge. Odd sizes drop the last row or column.
Image Halve(const Image& src);

// The smallest rectangle holding every pixel with alpha above 0; an empty image
// gives a 1x1 rectangle at the origin so that every sprite keeps a place.
Rect OpaqueBounds(const Image& img);

Image Crop(const Image& src, const Rect& r);

// Gives fully transparent pixels next to visible ones the alpha-weighted mean colour
// of their visible neighbours, ring by ring, `rings` deep; alpha stays 0. Linear
// filtering of straight alpha mixes in the colour of transparent texels, and black
// ones would leave a dark fringe round every sprite.
void BleedColour(Image& img, int rings);

// Copies src into dst at (x, y) and repeats its outer pixels `pad` times around it,
// so that filtering at a sprite's edge samples its own colours, not a neighbour's.
void BlitExtruded(Image& dst, const Image& src, int x, int y, int pad);

// Source-over composite of src (straight alpha) onto dst at (x, y), clipped.
void Composite(Image& dst, const Image& src, int x, int y);

}  // namespace art
