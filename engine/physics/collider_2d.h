// Collider2D: the base of the 2D shapes that queries hit (box, circle, polygon outlines).
//
// A collider lives on a scene object and takes its layer from it. It joins its world's registry when it
// wakes; queries see it while it is enabled and its object active, placed by its object's world transform
// as it is at the moment of the query (position, rotation and scale; z is ignored). The world-space shape is
// rebuilt only when the transform or the outline has changed since the last query.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class Collider2D;

inline constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// Every layer but "Ignore Raycast" (layer 2).
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

// Whether the layer (0 to 31) is in the mask.
inline bool InLayerMask(int layer, uint32_t mask) {
  return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

struct RaycastHit2D {
  Ref<Collider2D> collider;  // null: nothing was hit
  Ref<Transform> transform;
  glm::vec2 point{0};   // where the ray (or the cast shape) first touches the collider
  glm::vec2 normal{0};  // the surface normal there; the reverse of the direction for a hit from inside
  float distance = 0;   // from the origin; 0 when starting inside
  float fraction = 0;   // distance / the query's distance; 0 for an unlimited query
  explicit operator bool() const { return bool(collider); }
};

// Which colliders a shape cast may hit.
struct ContactFilter2D {
  uint32_t layerMask = kAllLayers;
  bool useTriggers = false;
};

// The outline of a collider in its object's local space: convex polygons, or one circle.
struct Outline2D {
  std::vector<std::vector<glm::vec2>> polygons;
  bool isCircle = false;
  glm::vec2 center{0};
  float radius = 0;
};

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { isTrigger_ = trigger; }
  // Shifts the outline within the object's local space.
  glm::vec2 offset() const { return offset_; }
  void SetOffset(glm::vec2 offset);
  int layer() const;
  // Bumped whenever the local outline changes.
  uint32_t shapeVersion() const { return shapeVersion_; }

  // Whether the world point lies inside (edges included).
  bool OverlapPoint(glm::vec2 point) const;
  // The nearest hit of a ray with a unit direction within `distance`; a ray from inside hits at 0.
  bool IntersectRay(glm::vec2 origin, glm::vec2 unitDirection, float distance, RaycastHit2D& hit) const;
  // Sweeps this collider's shape along `direction` and writes the colliders it meets into `results`,
  // nearest first, as many as fit; returns how many were written. Colliders it overlaps at the start are hit
  // at distance 0. Shapes stop 0.01 short of touching, as the shape library keeps a thin skin.
  int Cast(glm::vec2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
           float distance = kUnlimitedDistance) const;

  void Describe(Fields& f) override;
  void Awake() override;

 protected:
  virtual void GetLocalOutline(Outline2D& out) const = 0;
  void MarkShapeChanged() { ++shapeVersion_; }

 private:
  struct WorldShape;
  const WorldShape& worldShape() const;
  bool CastAgainst(const Collider2D& other, glm::vec2 unitDirection, float distance, RaycastHit2D& hit) const;

  glm::vec2 offset_{0};
  bool isTrigger_ = false;
  uint32_t shapeVersion_ = 1;
  mutable std::unique_ptr<WorldShape> shape_;
};

}  // namespace engine
