// PolygonCollider2D: one or more convex outlines (paths) of at most 8 points each, in local space.
//
// A car sets path 0 from its size and direction tables; a bad outline (too many points, no area, not
// convex) is refused with a logged error and the path keeps its previous points. In loaded data it is an
// error naming the file and the field.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
 public:
  size_t pathCount() const { return paths_.size(); }
  // Grows with empty paths or drops the last ones. An empty path has no shape.
  void SetPathCount(size_t count);
  // The points of path i; empty for a path that does not exist.
  const std::vector<glm::vec2>& GetPath(size_t index) const;
  // Replaces path i (growing the path count when needed). False, with an error logged, for a bad outline.
  bool SetPath(size_t index, std::vector<glm::vec2> points);

  void Describe(Fields& f) override;

 protected:
  void GetLocalOutline(Outline2D& out) const override;

 private:
  std::vector<std::vector<glm::vec2>> paths_;
};

}  // namespace engine
