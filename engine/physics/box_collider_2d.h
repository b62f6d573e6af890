// BoxCollider2D: a rectangle of `size` centred on the collider's offset.
#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 size);
  void Describe(Fields& f) override;

 protected:
  void GetLocalOutline(Outline2D& out) const override;

 private:
  glm::vec2 size_{1, 1};
};

}  // namespace engine
