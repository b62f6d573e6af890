/*
 * Turns distance functions into antialiased images. The shape functions answer how far a point
 * lies from an outline, negative inside, and white_with_edge maps that number to white, ink or
 * nothing. draw_flat knows no shapes: it calls the given paint callback at points inside each
 * pixel and averages the answers. No state is kept between calls.
 */
#include "tools/art/models/src/flat_art.h"

#include "tools/art/models/src/camera.h"
#include "tools/art/models/src/car_specs.h"

namespace models {
namespace {

constexpr int kFlatSamples = 4;
const Vec3 kEdgeInk = rgb(0x27305A);

float distance_to_segment(Point2 p, Point2 a, Point2 b) {
  float ex = b.x - a.x, ey = b.y - a.y, wx = p.x - a.x, wy = p.y - a.y;
  // Clamping t keeps the nearest point on the segment: from (0, 0) to (2, 0), the point (3, 1)
  // gives t = 1.5, cut to 1, so the distance is 1.41.
  float t = saturate((wx * ex + wy * ey) / (ex * ex + ey * ey));
  return hypot2(wx - ex * t, wy - ey * t);
}

}  // namespace

Image draw_flat(const Frame& frame, const std::function<Paint(float, float)>& paint) {
  int w = int(std::lround(frame.width * kPixelsPerUnit)), h = int(std::lround(frame.height * kPixelsPerUnit));
  Image out{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      Vec3 sum;
      float alpha = 0;
      for (int s = 0; s < kFlatSamples * kFlatSamples; s++) {
        const int column = s % kFlatSamples, row = s / kFlatSamples;
        float px = float(x) + (float(column) + 0.5f) / kFlatSamples;
        float py = float(y) + (float(row) + 0.5f) / kFlatSamples;
        Paint p = paint((px - frame.pivot_x * float(w)) / kPixelsPerUnit,
                        (frame.pivot_y * float(h) - py) / kPixelsPerUnit);
        // Weighting by alpha keeps clear samples from darkening the rim: 4 opaque white samples of
        // 16 divide back to pure white, with an alpha byte of 64.
        sum = sum + p.colour * p.alpha;
        alpha += p.alpha;
      }
      uint8_t* d = &out.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      if (alpha > 0) {
        Vec3 k = sum * (1 / alpha);
        d[0] = to_byte(k.x), d[1] = to_byte(k.y), d[2] = to_byte(k.z);
      }
      d[3] = to_byte(alpha / (kFlatSamples * kFlatSamples));
    }
  return out;
}

float polygon_distance(Point2 p, const std::vector<Point2>& v) {
  float d = 1e9f, sign = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    d = std::min(d, distance_to_segment(p, v[j], v[i]));
    // Crossing count along +x decides inside or outside.
    bool up = v[i].y <= p.y, down = v[j].y > p.y;
    // Positive when p is left of the line from v[i] to v[j]. The uneven <= and > tests above count
    // a corner shared by two edges once and skip level edges.
    float side = (v[j].x - v[i].x) * (p.y - v[i].y) - (v[j].y - v[i].y) * (p.x - v[i].x);
    if ((up && down && side > 0) || (!up && !down && side < 0)) sign = -sign;
  }
  return sign * d;
}

float arrow_distance(Point2 p, float length) {
  // Corners of the white shape before its 0.03 rounding, for the car arrow's 0.48 x 0.59 with its edge.
  constexpr float kRound = 0.03f;
  // Inset by the rounding and the ink, which are added back outside the polygon, so the inked
  // width comes out at kArrowWidth.
  float half_width = kArrowWidth / 2 - kArrowEdge - kRound, half_length = length / 2 - kArrowEdge - kRound;
  float head_base = half_length - 0.47f * (2 * half_length), shaft = 0.072f, tip = half_length - 0.02f;
  return polygon_distance(p, {{0, tip},
                              {-half_width, head_base},
                              {-shaft, head_base},
                              {-shaft, -half_length},
                              {shaft, -half_length},
                              {shaft, head_base},
                              {half_width, head_base}}) -
         kRound;
}

float question_distance(Point2 p) {
  constexpr float kStroke = 0.052f, kRadius = 0.115f, kCentreY = 0.105f;
  // The hook: an arc from 160 degrees over the top and round to straight down under its centre.
  float ax = p.x, ay = p.y - kCentreY, angle = std::atan2(ay, ax) * 180 / kPi;
  // The skipped lower-left angles are the hook's opening; 1e9 leaves that region to the end cap
  // and the stem.
  float hook = angle >= -90 && angle <= 160 ? std::fabs(hypot2(ax, ay) - kRadius) : 1e9f;
  Point2 start{kRadius * std::cos(radians(160)), kCentreY + kRadius * std::sin(radians(160))};
  Point2 end{0, kCentreY - kRadius};
  // With its stroke the stem ends at y = -0.127, just above the dot's top at -0.138.
  hook = std::min({hook, hypot2(p.x - start.x, p.y - start.y), distance_to_segment(p, end, {0, -0.075f})});
  float dot = hypot2(p.x, p.y + 0.2f) - 0.062f;
  return std::min(hook - kStroke, dot);
}

Paint white_with_edge(float distance, float edge) {
  if (distance < 0) return {{1, 1, 1}, 1};
  if (distance < edge) return {kEdgeInk, 0.92f};
  return {};
}

}  // namespace models
