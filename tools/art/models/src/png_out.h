// Writes sprites into the staging tree: <root>/<path>.png (RGBA, straight alpha) and <root>/<path>.json.
#pragma once

#include <string>

#include "tools/art/models/src/sprite.h"

namespace models {

struct TrimBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive; empty when right <= left
  long area() const { return right > left ? long(right - left) * long(bottom - top) : 0; }
  bool touches_edge(const Image& image) const {
    return area() > 0 && (left == 0 || top == 0 || right == image.width || bottom == image.height);
  }
};

// The smallest box holding every pixel that is not fully transparent.
TrimBox trim_box(const Image& image);

// Throws std::runtime_error naming the file when it cannot be written.
void write_sprite(const std::string& root, const Sprite& sprite);

void write_png(const std::string& file, const Image& image);

}  // namespace models
