// The closed car: a rounded tub, a cabin that leans in above the waist, glass, lamps and roof details.
#include "tools/art/models/src/car_model.h"

#include "tools/art/models/src/shapes.h"

namespace models {
namespace {
constexpr float kWaist = 0.45f;  // where the cabin starts to lean in
}

float CarModel::cabin(Vec3 q, float& half_width, float& front, float& back) const {
  float t = std::max(q.z - kWaist, 0.f);
  front = size_.cabin_front - size_.lean_front * t;
  back = size_.cabin_back + size_.lean_back * t;
  half_width = size_.cabin_half_width - 0.17f * t;
  float centre = (front + back) / 2, half = (front - back) / 2, along = q.y - centre;
  // A slight dome so the roof catches the light like pressed metal, not a table top.
  float dome = 0.09f * q.x * q.x + 0.025f * along * along / (half * half);
  return extrude(rounded_rect(q.x, along, half_width, half, 0.2f), q.z + dome, 0.25f, size_.roof, 0.10f) *
         0.88f;
}

Material CarModel::cabin_material(Vec3 q, float cabin_distance, float half_width, float front, float back,
                                  float& relief) const {
  relief = 0;
  if (cabin_distance > 0.03f) return kPaint;
  float z0 = index_ == 2 ? 0.50f : 0.505f, z1 = size_.roof - 0.085f, zc = (z0 + z1) / 2, zh = (z1 - z0) / 2;
  float centre = (front + back) / 2, half = (front - back) / 2, window = 9;
  float span = half - 0.13f, pane = 2 * span / float(size_.side_panes), u = q.y - centre + span;
  if (q.x > 0.3f && u > 0 && u < 2 * span)
    window = rounded_rect(std::fmod(u, pane) - pane / 2, q.z - zc, pane / 2 - 0.028f, zh, 0.045f);
  if (q.y > front - 0.16f)
    window = std::min(window, rounded_rect(q.x, q.z - zc - 0.012f, half_width - 0.10f, zh + 0.018f, 0.06f));
  if (q.y < back + 0.12f)
    window = std::min(window, rounded_rect(q.x, q.z - zc - 0.008f, half_width - 0.14f, zh, 0.05f));
  // Glass sits a hair inside the body, which gives each pane a crisp rim.
  relief = 0.008f * smooth_step(0.012f, -0.012f, window);
  return window < 0 ? kGlass : kPaint;
}

void CarModel::roof_extras(Hit& h, Vec3 q) const {
  if (index_ == 1) h.add(capsule(q, {0.305f, -0.66f, 0.79f}, {0.305f, 0.26f, 0.79f}, 0.032f), kPaintLight);
  if (index_ != 2) return;
  // Two roof vents, each with three dark slots.
  Vec3 v{q.x, std::fabs(q.y + 0.02f), q.z};
  float vent = rounded_box(v, {0, 0.76f, 0.82f}, {0.22f, 0.14f, 0.055f}, 0.05f);
  bool slot = q.z > 0.86f && q.x < 0.14f && std::fabs(std::fabs(v.y - 0.76f) - 0.042f) < 0.014f;
  h.add(vent, slot ? kPaintDark : kPaintLight);
}

Hit CarModel::at(Vec3 p) const {
  Vec3 q = mirror_x(p);
  float half = size_.length / 2, half_width, front, back;
  float cab = cabin(q, half_width, front, back), relief;
  Material m = cabin_material(q, cab, half_width, front, back, relief);
  float body = smooth_union(car_tub(q, size_, 0.48f), cab, 0.04f) + relief;
  if (index_ == 2 && std::fabs(q.z - 0.42f) < 0.028f && std::fabs(q.y) < half - 0.2f) m = shiny(0xFFFFFF);
  if (q.y > half - 0.1f && rounded_rect(q.x, q.z - 0.33f, 0.12f, 0.035f, 0.03f) < 0)
    m = kPaintDark;  // grille
  Hit h;
  h.add(body, m);
  car_trim(h, q, size_);
  roof_extras(h, q);
  h.add(
      ellipsoid(q, {0.475f, size_.cabin_front - (index_ == 2 ? 0.2f : 0.1f), 0.52f}, {0.06f, 0.04f, 0.045f}),
      kPaint);
  return h;
}

}  // namespace models
