// The parts that the closed and the open car share.
#include "tools/art/models/src/car_model.h"
#include "tools/art/models/src/shapes.h"

namespace models {
namespace {
constexpr float kWheelRadius = 0.175f;
}

float car_tub(Vec3 q, const CarSize& s, float top) {
  float half = s.length / 2, axle = half - s.wheel_inset;
  float slab = extrude(rounded_rect(q.x, q.y, 0.475f, half - 0.015f, 0.25f), q.z, 0.10f, top, 0.15f);
  // Wheel arches bulge out of the sides; below the sills they are cut flat.
  float arch = extrude(hypot2(std::fabs(q.y) - axle, q.z - 0.2f) - 0.25f, q.x, 0.2f, 0.49f, 0.08f) +
               std::max(0.f, 0.16f - q.z);
  return smooth_union(slab, arch, 0.04f);
}

void car_trim(Hit& h, Vec3 q, const CarSize& s) {
  float half = s.length / 2, axle = half - s.wheel_inset;
  float spoke = hypot2(std::fabs(q.y) - axle, q.z - kWheelRadius);
  h.add(extrude(spoke - kWheelRadius, q.x, 0.33f, 0.51f, 0.05f),
        spoke < 0.085f ? fixed(0xE9EEF7) : fixed(0x2A2C3C));
  h.add(ellipsoid(q, {0.265f, half - 0.07f, 0.375f}, {0.105f, 0.08f, 0.085f}), glowing(0xFFFBD8));
  h.add(rounded_box(q, {0.28f, -half + 0.055f, 0.37f}, {0.09f, 0.05f, 0.05f}, 0.045f), shiny(0xFF4A3C));
  Vec3 both_ends{q.x, std::fabs(q.y), q.z};
  h.add(rounded_box(both_ends, {0, half - 0.06f, 0.19f}, {0.36f, 0.075f, 0.055f}, 0.055f), shiny(0xEDF1F8));
}

}  // namespace models
