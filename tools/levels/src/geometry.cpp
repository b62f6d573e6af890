/*
 * Answers the geometric questions asked of convex outlines: containment, ray hits, gaps, hulls and
 * bounds. The signs of cross products decide sides throughout, and outlines are closed by wrapping
 * the last corner round to the first.
 */
#include "geometry.h"

#include <algorithm>
#include <limits>

namespace levels {

Vec2 rotated(Vec2 v, double degrees) {
  double r = degrees * kPi / 180.0, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Polygon translated(const Polygon& poly, Vec2 offset) {
  Polygon out;
  for (Vec2 p : poly) out.push_back(p + offset);
  return out;
}

// Works for either winding: the point is outside only when it lies left of one edge and right of
// another. A point on the outline counts as inside.
bool contains(const Polygon& convex, Vec2 p) {
  bool has_pos = false, has_neg = false;
  for (size_t i = 0; i < convex.size(); ++i) {
    Vec2 a = convex[i], b = convex[(i + 1) % convex.size()];
    double c = cross(b - a, p - a);
    has_pos |= c > 0;
    has_neg |= c < 0;
  }
  return !(has_pos && has_neg);
}

std::optional<double> ray_hit(Vec2 origin, Vec2 direction, double max_length, const Polygon& poly) {
  if (contains(poly, origin)) return 0.0;
  // The direction must not be zero; scaling it to unit length makes t a distance.
  Vec2 d = direction * (1.0 / length(direction));
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], e = poly[(i + 1) % poly.size()] - a;
    double denom = cross(d, e);
    if (std::abs(denom) < 1e-12) continue;
    Vec2 w = a - origin;
    // Solves origin + d*t = a + e*u. From (0,0) along (1,0), the edge (3,-1) to (3,1) gives denom
    // 2, t = 3 and u = 0.5, a hit at distance 3.
    double t = cross(w, e) / denom, u = cross(w, d) / denom;
    if (t >= 0 && u >= 0 && u <= 1) best = std::min(best, t);
  }
  if (best <= max_length) return best;
  return std::nullopt;
}

// The clamp keeps the nearest point on the segment; a and b must differ, or the division is by
// zero.
static double point_segment_distance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 e = b - a;
  double t = std::clamp(dot(p - a, e) / dot(e, e), 0.0, 1.0);
  return length(p - (a + e * t));
}

// Projects both outlines on each edge normal of a. Convex outlines are apart exactly when a normal
// of one of them shows a gap, so distance() tries both orders. Touching is not a gap and gives
// distance 0.
static bool separated_along_edges_of(const Polygon& a, const Polygon& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    Vec2 e = a[(i + 1) % a.size()] - a[i], n{-e.y, e.x};
    double amin = 1e300, amax = -1e300, bmin = 1e300, bmax = -1e300;
    for (Vec2 p : a) amin = std::min(amin, dot(p, n)), amax = std::max(amax, dot(p, n));
    for (Vec2 p : b) bmin = std::min(bmin, dot(p, n)), bmax = std::max(bmax, dot(p, n));
    if (amax < bmin || bmax < amin) return true;
  }
  return false;
}

double distance(const Polygon& a, const Polygon& b) {
  if (!separated_along_edges_of(a, b) && !separated_along_edges_of(b, a)) return 0.0;
  double best = std::numeric_limits<double>::infinity();
  // Between disjoint convex outlines the smallest distance is reached at a corner of one of them,
  // so corners against edges, both ways round, are enough.
  for (size_t i = 0; i < a.size(); ++i)
    for (Vec2 p : b) best = std::min(best, point_segment_distance(p, a[i], a[(i + 1) % a.size()]));
  for (size_t i = 0; i < b.size(); ++i)
    for (Vec2 p : a) best = std::min(best, point_segment_distance(p, b[i], b[(i + 1) % b.size()]));
  return best;
}

// Builds the lower chain left to right, then the upper one back, counter-clockwise. Popping on <=
// 0 also drops points in the middle of a straight edge.
Polygon convex_hull(std::vector<Vec2> pts) {
  std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (pts.size() < 3) return pts;
  Polygon hull(2 * pts.size());
  size_t k = 0;
  for (const Vec2& p : pts) {
    while (k >= 2 && cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0) --k;
    hull[k++] = p;
  }
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 1] - hull[k - 2], pts[i - 1] - hull[k - 2]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  // The upper chain ends on the starting point again, so the last entry is dropped.
  hull.resize(k - 1);
  return hull;
}

Box bounds(const Polygon& poly) {
  Box b{1e300, 1e300, -1e300, -1e300};
  for (Vec2 p : poly) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y);
    b.top = std::max(b.top, p.y);
  }
  return b;
}

}  // namespace levels
