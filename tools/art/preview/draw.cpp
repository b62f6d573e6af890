/*
 * Draws one sprite at a time onto a screen image by walking the screen pixels and looking up where
 * each falls in the sprite. SourceCoord does that mapping per axis, SamplePremultiplied reads the
 * colour there, and DrawSprite tints it and blends it over what is already present, so the order
 * of calls decides what lies on top.
 */
#include "preview/draw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/art_error.h"

namespace art {
namespace {

// Maps a drawn coordinate to the sprite's: borders keep their size times
// corner_scale, the middle stretches.
double SourceCoord(double d, double drawn, int source, int lead, int trail, double k) {
  // Without borders, or when the borders alone fill the drawn size, the whole axis stretches
  // evenly. This also keeps the divisor for the middle part above zero.
  if (lead + trail == 0 || drawn <= (lead + trail) * k) return d * source / drawn;
  if (d < lead * k) return d / k;
  if (d > drawn - trail * k) return source - (drawn - d) / k;
  // With source 100, borders of 20 and 20, scale 1 and drawn size 200, d = 100 gives t = 80 / 160
  // = 0.5 and so 20 + 0.5 * 60 = 50.
  double t = (d - lead * k) / (drawn - (lead + trail) * k);
  return lead + t * (source - lead - trail);
}

std::array<double, 4> SamplePremultiplied(const Image& img, double sx, double sy) {
  // Texel centres lie at half coordinates, so 0.5 must land exactly on texel 0.
  sx -= 0.5;
  sy -= 0.5;
  int x0 = int(std::floor(sx)), y0 = int(std::floor(sy));
  double fx = sx - x0, fy = sy - y0;
  std::array<double, 4> out{0, 0, 0, 0};
  // The low bit of k picks the column and the high bit the row of the four neighbours; clamping
  // repeats the edge texels.
  for (int k = 0; k < 4; ++k) {
    int x = std::clamp(x0 + (k & 1), 0, img.width - 1), y = std::clamp(y0 + (k >> 1), 0, img.height - 1);
    double w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
    const std::uint8_t* p = img.pixel(x, y);
    double a = p[3] / 255.0;
    // Weighting colour by alpha keeps the hidden colour of clear texels out of the edges.
    for (int c = 0; c < 3; ++c) out[c] += w * a * p[c] / 255.0;
    out[3] += w * a;
  }
  return out;
}

}  // namespace

void DrawSprite(Image& screen, const Image& sprite, const DrawOptions& o) {
  auto [l, t, r, b] = o.border.value_or(std::array<int, 4>{0, 0, 0, 0});
  int x0 = std::max(0, int(std::floor(o.x))), y0 = std::max(0, int(std::floor(o.y)));
  int x1 = std::min(screen.width, int(std::ceil(o.x + o.width)));
  int y1 = std::min(screen.height, int(std::ceil(o.y + o.height)));
  for (int y = y0; y < y1; ++y) {
    double dy = y + 0.5 - o.y;
    if (dy < 0 || dy > o.height) continue;
    double sy = SourceCoord(dy, o.height, sprite.height, t, b, o.corner_scale);
    for (int x = x0; x < x1; ++x) {
      double dx = x + 0.5 - o.x;
      if (dx < 0 || dx > o.width) continue;
      // Mirroring before the lookup makes the left and right borders change sides too.
      if (o.mirror) dx = o.width - dx;
      double sx = SourceCoord(dx, o.width, sprite.width, l, r, o.corner_scale);
      auto s = SamplePremultiplied(sprite, sx, sy);
      double a = s[3] * o.tint[3];
      // Skipping clear samples also keeps oa above zero for the division below.
      if (a <= 0) continue;
      std::uint8_t* d = screen.pixel(x, y);
      double da = d[3] / 255.0, oa = a + da * (1 - a);
      for (int c = 0; c < 3; ++c) {
        double src = s[c] * o.tint[c] * o.tint[3];  // premultiplied
        // The screen holds straight alpha, so the blended sum is divided by the new alpha. White
        // at tint alpha 0.5 over opaque black gives 0.5 / 1, stored as 128.
        double v = (src + d[c] / 255.0 * da * (1 - a)) / oa;
        d[c] = std::uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255));
      }
      d[3] = std::uint8_t(std::lround(oa * 255));
    }
  }
}

std::array<double, 4> ParseColour(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
    throw ArtError("colour " + text, "expected #RRGGBB or #RRGGBBAA");
  std::array<double, 4> out{1, 1, 1, 1};
  for (std::size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    const std::string pair = text.substr(1 + 2 * i, 2);
    // Checked first because std::stoi would accept a sign or a space, and would stop quietly at a
    // bad second digit.
    if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      throw ArtError("colour " + text, "not a hexadecimal colour");
    out[i] = std::stoi(pair, nullptr, 16) / 255.0;
  }
  return out;
}

}  // namespace art
