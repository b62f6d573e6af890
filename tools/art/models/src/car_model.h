// The closed car (car, van, bus) and the open parked car, in model axes.
#pragma once

#include "tools/art/models/src/car_specs.h"
#include "tools/art/models/src/model.h"

namespace models {

class CarModel : public Model {
 public:
  explicit CarModel(int size) : size_(kCarSizes[size]), index_(size) {}
  Hit at(Vec3 p) const override;

 private:
  float cabin(Vec3 q, float& half_width, float& front, float& back) const;
  Material cabin_material(Vec3 q, float cabin_distance, float half_width, float front, float back,
                          float& relief) const;
  void roof_extras(Hit& h, Vec3 q) const;

  CarSize size_;
  int index_;
};

class OpenCarModel : public Model {
 public:
  explicit OpenCarModel(int size) : size_(kCarSizes[size]) {}
  Hit at(Vec3 p) const override;

  // Where seat row r (0 nearest the back) has its centre along the car's y axis.
  float seat_row_y(int row) const;

 private:
  CarSize size_;
};

// Shared by both: the lower body with its wheel arches, and the wheels, lamps and bumpers.
float car_tub(Vec3 q, const CarSize& s, float top);
void car_trim(Hit& h, Vec3 q, const CarSize& s);

}  // namespace models
