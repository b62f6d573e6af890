// The gatehouse the guests walk out of: cream walls, an open doorway and a scalloped striped awning.
#include "tools/art/models/src/scene_models.h"
#include "tools/art/models/src/shapes.h"

namespace models {

Hit GatehouseModel::at(Vec3 p) const {
  Vec3 q = mirror_x(p);
  Hit h;
  float door = rounded_rect(q.x, q.z - 0.3f, 0.40f, 0.85f, 0.34f);
  float walls = smooth_subtract(rounded_box(q, {0, -0.5f, 0.6f}, {0.82f, 0.55f, 0.8f}, 0.08f),
                                std::max(door, -0.35f - q.y), 0.03f);
  Material wall = door < 0.01f              ? fixed(0x5A4A68)
                  : door < 0.08f && q.y > 0 ? fixed(0xFFFFFF)
                                            : glowing(0xFFE9C4);
  h.add(std::max(walls, -q.z), wall);
  // The floor inside the doorway and a pale step in front of it, so the opening never shows the ground
  // through.
  h.add(rounded_box(q, {0, -0.5f, 0.012f}, {0.78f, 0.52f, 0.012f}, 0.01f), fixed(0x3E3450));
  h.add(rounded_box(q, {0, 0.1f, 0.025f}, {0.5f, 0.1f, 0.025f}, 0.02f), fixed(0xE9DCC4));

  float z = q.z + 0.304f * q.x * q.x, scallop = 0.04f * std::fabs(std::cos(q.x * kPi / 0.28f));
  float awning =
      extrude(rounded_rect(q.x, q.y + 0.48f, 0.98f, 0.62f + scallop, 0.1f), z, 1.42f, 1.66f, 0.09f) * 0.7f;
  bool white = int((q.x + 0.14f) / 0.28f) % 2 == 1;
  h.add(awning, white ? fixed(0xFFFFFF) : fixed(0xFF8A76));
  return h;
}

}  // namespace models
