// The box, circle and polygon colliders: their fields and their local outlines.
#include <cmath>
#include <glm/common.hpp>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/outline.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/scene/game_object.h"

namespace engine {

void BoxCollider2D::SetSize(glm::vec2 size) {
  size_ = size;
  MarkShapeChanged();
}

void BoxCollider2D::Describe(Fields& f) {
  // The base call marks the shape as changed when reading, so the size needs no mark of its own.
  Collider2D::Describe(f);
  f("size", size_);
}

void BoxCollider2D::GetLocalOutline(Outline2D& out) const {
  // The absolute value lets a negative size give the same box: (2, -4) gives half-sizes (1, 2) and
  // corners from (-1, -2) to (1, 2).
  const glm::vec2 h = glm::abs(size_) * 0.5f;
  out.polygons.push_back({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}});
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  MarkShapeChanged();
}

void CircleCollider2D::Describe(Fields& f) {
  Collider2D::Describe(f);
  f("radius", radius_);
  // The negated test refuses NaN too. Zero passes, but worldShape() then builds no circle.
  if (f.reading() && !(radius_ >= 0)) f.Reject("radius", "must be zero or more");
}

void CircleCollider2D::GetLocalOutline(Outline2D& out) const {
  // The centre stays at the local origin; worldShape() adds the offset.
  out.isCircle = true;
  out.radius = radius_;
}

void PolygonCollider2D::SetPathCount(size_t count) {
  paths_.resize(count);
  MarkShapeChanged();
}

const std::vector<glm::vec2>& PolygonCollider2D::GetPath(size_t index) const {
  // Static, so the returned reference outlives the call. A reference to a real path may dangle
  // once the path count changes.
  static const std::vector<glm::vec2> none;
  return index < paths_.size() ? paths_[index] : none;
}

bool PolygonCollider2D::SetPath(size_t index, std::vector<glm::vec2> points) {
  // Checked before any change, so a refused outline leaves the path count alone too.
  if (const std::string problem = OutlineProblem(points); !problem.empty()) {
    log::Error("{}: PolygonCollider2D path {}: the outline {}; it keeps its previous points",
               gameObject().name(), index, problem);
    return false;
  }
  // Setting path 3 when only path 0 exists adds paths 1 and 2 as empty ones.
  if (index >= paths_.size()) paths_.resize(index + 1);
  paths_[index] = std::move(points);
  MarkShapeChanged();
  return true;
}

void PolygonCollider2D::Describe(Fields& f) {
  Collider2D::Describe(f);
  f("paths", paths_);
  if (!f.reading()) return;
  for (size_t i = 0; i < paths_.size(); ++i) {
    // Empty paths are legal gaps, though OutlineProblem would report them as having too few
    // points.
    if (paths_[i].empty()) continue;
    if (const std::string problem = OutlineProblem(paths_[i]); !problem.empty()) {
      f.Reject("paths", fmt::format("path {} {}", i, problem));
    }
  }
}

void PolygonCollider2D::GetLocalOutline(Outline2D& out) const {
  for (const std::vector<glm::vec2>& path : paths_) {
    if (!path.empty()) out.polygons.push_back(path);
  }
}

}  // namespace engine
