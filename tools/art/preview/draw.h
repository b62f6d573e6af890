#pragma once
// Drawing staged sprites onto a preview screen: bilinear scaling, nine-slice
// stretching and tinting, all on straight-alpha RGBA.
#include <array>
#include <optional>
#include <string>

#include "common/image.h"

namespace art {

struct DrawOptions {
  double x = 0, y = 0;           // top-left on the screen, pixels
  double width = 0, height = 0;  // drawn size, pixels
  double corner_scale = 1;       // how nine-slice borders scale
  std::optional<std::array<int, 4>> border;
  std::array<double, 4> tint{1, 1, 1, 1};
  bool mirror = false;
};

void DrawSprite(Image& screen, const Image& sprite, const DrawOptions& options);

// "#RRGGBB" or "#RRGGBBAA" to 0..1 channels; throws ArtError on anything else.
std::array<double, 4> ParseColour(const std::string& text);

}  // namespace art
