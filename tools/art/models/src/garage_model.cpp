// The garage: pale walls, a door with hazard stripes ahead, a ribbed curved roof and a yellow chevron on it.
#include "tools/art/models/src/flat_art.h"
#include "tools/art/models/src/scene_models.h"
#include "tools/art/models/src/shapes.h"

namespace models {
namespace {

constexpr float kRoofTop = 1.04f;
// The chevron's spot in world axes: on the roof, below the counter that the game draws 0.88 above the pivot.
constexpr float kChevronWorldY = -0.36f;

Material door_material(Vec3 q, float door) {
  if (door < 0.005f) return fixed(q.y < 0.57f ? 0x1F2236 : 0x3A3F5C);
  bool stripe = std::fmod(q.x + q.z + 4, 0.24f) < 0.12f;
  return stripe ? glowing(0xFFC928) : fixed(0x33364A);
}

}  // namespace

GarageModel::GarageModel(float yaw_degrees)
    : cos_(std::cos(radians(yaw_degrees))), sin_(std::sin(radians(yaw_degrees))) {
  chevron_x_ = kChevronWorldY * sin_;
  chevron_y_ = kChevronWorldY * cos_;
}

Hit GarageModel::at(Vec3 p) const {
  Vec3 q = mirror_x(p);
  Hit h;
  float door = rounded_rect(q.x, q.z - 0.15f, 0.53f, 0.55f, 0.16f);
  float walls = smooth_subtract(rounded_box(q, {0, -0.02f, 0.35f}, {0.71f, 0.9f, 0.52f}, 0.1f),
                                std::max(door, 0.55f - q.y), 0.03f);
  h.add(std::max(walls, -q.z), q.y > 0.5f && door < 0.1f ? door_material(q, door) : glowing(0xFFFAF0));
  h.add(rounded_box(q, {0, 0.6f, 0}, {0.56f, 0.32f, 0.015f}, 0.01f),
        fixed(0x4A506E));  // the dark apron inside

  // A barrel roof with shallow ribs running across it.
  float z = q.z + 0.3f * q.x * q.x, ribs = 0.012f * smooth_step(0.2f, 0.6f, std::cos((q.y + 0.13f) * 19));
  float roof =
      extrude(rounded_rect(q.x, q.y + 0.13f, 0.76f, 0.84f, 0.14f), z - ribs, 0.84f, kRoofTop, 0.07f) * 0.85f;
  // The chevron points the way cars come out; it is painted, so only the roof's material changes.
  Material roof_paint = shiny(0xA5B2D4);
  if (z > kRoofTop - 0.08f) {
    float mark = polygon_distance({p.x - chevron_x_, p.y - chevron_y_},
                                  {{0, 0.15f}, {-0.22f, -0.09f}, {0.22f, -0.09f}}) -
                 0.02f;
    if (mark < 0)
      roof_paint = glowing(0xFFC928);
    else if (mark < 0.03f)
      roof_paint = fixed(0x3A3F5C);
  }
  h.add(roof, roof_paint);
  return h;
}

}  // namespace models
