// CircleCollider2D: a circle of `radius` around the collider's offset. Under a non-uniform scale it stays a
// circle, of the radius times the larger scale.
#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  void Describe(Fields& f) override;

 protected:
  void GetLocalOutline(Outline2D& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
