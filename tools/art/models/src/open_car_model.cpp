// The parked car with its top off: a paint tub around a dark well with rows of cream seats.
#include "tools/art/models/src/car_model.h"
#include "tools/art/models/src/shapes.h"

namespace models {

float OpenCarModel::seat_row_y(int row) const {
  float rows_half = float(size_.seat_rows) * size_.seat_pitch / 2;
  return size_.seat_centre - rows_half + (float(row) + 0.5f) * size_.seat_pitch;
}

Hit OpenCarModel::at(Vec3 p) const {
  Vec3 q = mirror_x(p);
  float rows_half = float(size_.seat_rows) * size_.seat_pitch / 2;
  float well = rounded_rect(q.x, q.y - size_.seat_centre, 0.385f, rows_half + 0.015f, 0.12f);
  float body = smooth_subtract(car_tub(q, size_, 0.52f), extrude(well, q.z, 0.27f, 2, 0.03f), 0.04f);
  Hit h;
  h.add(body, well < 0.005f && q.z < 0.46f ? kPaintDark : kPaint);
  car_trim(h, q, size_);

  // Only the nearest row matters for the distance, so each point looks at one seat.
  float index = std::floor((q.y - size_.seat_centre + rows_half) / size_.seat_pitch);
  float y = seat_row_y(int(std::clamp(index, 0.f, float(size_.seat_rows - 1))));
  h.add(rounded_box(q, {kSeatX, y + kCushionForward, kCushionTop - 0.06f}, {0.145f, 0.115f, 0.06f}, 0.055f),
        glowing(0xFFF6E4));
  h.add(rounded_box(q, {kSeatX, y - 0.105f, 0.40f}, {0.145f, 0.04f, 0.09f}, 0.039f), fixed(0xF0D2A4));

  // A low windscreen ahead of the front row, raked back and curved across.
  float screen_y = size_.seat_centre + rows_half + 0.15f - 0.6f * (q.z - 0.5f) - 0.35f * q.x * q.x;
  float frame = rounded_rect(q.x, q.z - 0.49f, 0.37f, 0.12f, 0.08f);
  h.add(extrude(frame, q.y - screen_y, -0.022f, 0.022f, 0.02f) * 0.8f,
        frame < -0.025f ? glowing(0x9FDCFF) : shiny(0xFFFFFF));
  return h;
}

}  // namespace models
