// Round lumps of green, blended so they read as one soft plant.
#include "tools/art/models/src/scene_models.h"
#include "tools/art/models/src/shapes.h"

namespace models {

// Shape 2 is a trunk with a crown and returns early; other values build the low bush, where shape
// 1 adds a wider pair of lumps.
Hit BushModel::at(Vec3 p) const {
  Hit h;
  if (shape_ == 2) {
    h.add(capsule(p, {0, 0, 0}, {0, 0, 0.7f}, 0.11f), fixed(0xA8744C));
    float crown = sphere(p, {0, 0, 1.25f}, 0.52f);
    for (int i = 0; i < 6; i++) {
      float a = float(i) * kPi / 3;
      crown = smooth_union(crown, sphere(p, {0.42f * std::cos(a), 0.42f * std::sin(a), 0.92f}, 0.38f), 0.07f);
    }
    h.add(crown, fixed(0x6CC25A));
    return h;
  }
  float d =
      smooth_union(sphere(p, {0, 0, 0.2f}, 0.36f), sphere(mirror_x(p), {0.38f, 0.05f, 0.12f}, 0.27f), 0.06f);
  if (shape_ == 1) d = smooth_union(d, sphere(mirror_x(p), {0.62f, -0.08f, 0.08f}, 0.2f), 0.06f);
  // Taking the larger of d and -z cuts the lumps flat at the ground; the middle sphere alone would
  // reach down to 0.2 - 0.36 = -0.16.
  h.add(std::max(d, -p.z), fixed(0x7FCF63));
  return h;
}

}  // namespace models
