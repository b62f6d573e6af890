// Buildings and plants: the garage (door ahead, along +y), the gatehouse the guests come out of, and bushes.
#pragma once

#include "tools/art/models/src/model.h"

namespace models {

class GarageModel : public Model {
 public:
  // The yaw is needed to keep the roof chevron where the counter does not cover it.
  explicit GarageModel(float yaw_degrees);
  Hit at(Vec3 p) const override;

 private:
  float chevron_x_, chevron_y_, cos_, sin_;
};

class GatehouseModel : public Model {
 public:
  Hit at(Vec3 p) const override;
};

// Shapes 0 and 1 are bushes of two and three lumps; shape 2 is a round tree.
class BushModel : public Model {
 public:
  explicit BushModel(int shape) : shape_(shape) {}
  Hit at(Vec3 p) const override;

 private:
  int shape_;
};

}  // namespace models
