#include "engine/physics/outline.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// The shape library merges points nearer than half its linear slop (0.005); an edge shorter than that
// would be dropped there, so the check merges them too.
constexpr float kWeldDistance = 0.0025f;
// Well above the library's own limit (float epsilon), so that what passes here never trips it.
constexpr float kMinArea = 1e-6f;
// How far inside the hull a point may lie and still count as on its boundary.
constexpr float kConvexTolerance = 1e-4f;

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

std::vector<glm::vec2> DistinctPoints(std::span<const glm::vec2> points) {
  std::vector<glm::vec2> distinct;
  for (glm::vec2 p : points) {
    const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](glm::vec2 q) {
      const glm::vec2 d = p - q;
      return d.x * d.x + d.y * d.y < kWeldDistance * kWeldDistance;
    });
    if (!seen) distinct.push_back(p);
  }
  return distinct;
}

// Convex hull, counter-clockwise, without collinear points (monotone chain).
std::vector<glm::vec2> Hull(std::vector<glm::vec2> points) {
  std::sort(points.begin(), points.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<glm::vec2> hull(points.size() * 2);
  size_t k = 0;
  for (const glm::vec2& point : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], point) <= 0) --k;
    hull[k++] = point;
  }
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

float Area(const std::vector<glm::vec2>& hull) {
  float twice = 0;
  for (size_t i = 0; i < hull.size(); ++i) {
    const glm::vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return twice * 0.5f;
}

// Distance from p, inside the hull, to its nearest edge.
float DepthInside(glm::vec2 p, const std::vector<glm::vec2>& hull) {
  float depth = INFINITY;
  for (size_t i = 0; i < hull.size(); ++i) {
    const glm::vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
    const glm::vec2 edge = b - a;
    depth = std::min(depth, Cross(a, b, p) / std::sqrt(edge.x * edge.x + edge.y * edge.y));
  }
  return depth;
}

}  // namespace

std::string OutlineProblem(std::span<const glm::vec2> points) {
  if (points.size() < 3) return fmt::format("has {} points; a polygon needs at least 3", points.size());
  if (points.size() > kMaxOutlinePoints) {
    return fmt::format("has {} points; at most {} are allowed", points.size(), kMaxOutlinePoints);
  }
  for (glm::vec2 p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "has a point that is not a finite number";
  }
  const std::vector<glm::vec2> distinct = DistinctPoints(points);
  const std::vector<glm::vec2> hull = distinct.size() >= 3 ? Hull(distinct) : distinct;
  if (hull.size() < 3 || Area(hull) < kMinArea) {
    return "encloses no area: its points lie on one line or on top of each other";
  }
  for (glm::vec2 p : distinct) {
    if (DepthInside(p, hull) > kConvexTolerance) return "is not convex";
  }
  return "";
}

}  // namespace engine
