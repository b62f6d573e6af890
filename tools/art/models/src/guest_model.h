// The guest: a round figure in a bear-eared hood of the palette colour, posed for each animation frame.
#pragma once

#include "tools/art/models/src/model.h"

namespace models {

struct GuestPose {
  float breath = 0;  // 0..1: chest out and head up a touch
  float bob = 0;     // the whole figure lifted, in units
  float lean = 0;    // forward shear of everything above the feet, per unit of height
  float stride = 0;  // run phase in radians; used when running
  bool running = false;
  bool seated = false;  // no legs; hands forward on the lap
};

class GuestModel : public Model {
 public:
  explicit GuestModel(GuestPose pose) : pose_(pose) {}
  Hit at(Vec3 p) const override;

 private:
  void head(Hit& h, Vec3 p) const;
  void body(Hit& h, Vec3 p) const;
  void limbs(Hit& h, Vec3 p, float side) const;

  GuestPose pose_;
};

// The point the seated guest rests on, in the guest's model axes.
constexpr Vec3 kGuestSeatPoint{0, -0.02f, 0.16f};

}  // namespace models
