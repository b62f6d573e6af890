// 3D colliders for the one 3D query the game makes: a ray from the camera onto the ground.
//
// `Collider` is the base (enabled, trigger, the object's layer); `BoxCollider` is a box of `size` around
// `center`, in its object's local space, so it turns and scales with the object.
#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/collider_2d.h"
#include "engine/physics/ray.h"

namespace engine {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;  // null: nothing was hit
  Ref<Transform> transform;
  glm::vec3 point{0};
  glm::vec3 normal{0};  // the reverse of the ray's direction for a hit from inside
  float distance = 0;
  explicit operator bool() const { return bool(collider); }
};

class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { isTrigger_ = trigger; }
  int layer() const;

  // The nearest hit of a ray with a unit direction within `maxDistance`; a ray from inside hits at 0.
  virtual bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

  void Describe(Fields& f) override;
  void Awake() override;

 private:
  bool isTrigger_ = false;
};

class BoxCollider final : public Collider {
 public:
  glm::vec3 center() const { return center_; }
  void SetCenter(const glm::vec3& center) { center_ = center; }
  glm::vec3 size() const { return size_; }
  void SetSize(const glm::vec3& size) { size_ = size; }

  bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  void Describe(Fields& f) override;

 private:
  glm::vec3 center_{0};
  glm::vec3 size_{1};
};

namespace Physics {
// The nearest collider that the ray (of any direction length) meets within `maxDistance`: fills `hit` and
// returns true. Skips disabled colliders and inactive objects; triggers count while queries hit triggers.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kUnlimitedDistance,
             uint32_t layerMask = kDefaultRaycastLayers);
}  // namespace Physics

}  // namespace engine
