/*
 * Turns each collider's local outline into world-space Box2D shapes and answers point, ray and
 * sweep queries against them. worldShape() builds the shapes on demand and caches them by version,
 * so setters only bump a counter and the next query pays for the rebuild. Queries start from the
 * cached shapes and return false when there are none. OverlapPoint and IntersectRay also reject by
 * bounds before testing single shapes, while Cast walks the current world's registry and runs
 * CastAgainst on each collider that passes its filter.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/assets/fields.h"
#include "engine/physics/outline.h"
#include "engine/physics/physics_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

// The collider's outline in world space, as the shape library's shapes, with the versions it was built at.
struct Collider2D::WorldShape {
  uint32_t transformVersion = 0;
  // Starts at 0 while the collider's own shapeVersion_ starts at 1, so the first query finds a
  // mismatch and builds.
  uint32_t shapeVersion = 0;
  std::vector<b2PolygonShape> polygons;
  std::vector<b2CircleShape> circles;  // none or one
  b2AABB bounds{};

  bool empty() const { return polygons.empty() && circles.empty(); }
  size_t count() const { return polygons.size() + circles.size(); }
  // Polygons come first, then the circle: with three polygons, index 3 would read circles[0]. The
  // reference holds until the next rebuild.
  const b2Shape& shape(size_t i) const {
    if (i < polygons.size()) return polygons[i];
    return circles[i - polygons.size()];
  }
};

namespace {

// The cached shapes already hold world coordinates, so every Box2D call gets this transform;
// passing the object's own would apply it twice.
const b2Transform kIdentity = [] {
  b2Transform t;
  t.SetIdentity();
  return t;
}();

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 ToGlm(b2Vec2 v) { return {v.x, v.y}; }

// The w of 1 makes the matrix's translation count; z is dropped from the result.
glm::vec2 ToWorld(const glm::mat4& m, glm::vec2 p) { return {m * glm::vec4(p, 0, 1)}; }

// Needs at least one box, as it starts from front().
b2AABB BoundsOf(const std::vector<b2AABB>& boxes) {
  b2AABB all = boxes.front();
  for (const b2AABB& box : boxes) all.Combine(box);
  return all;
}

// The length a ray needs to pass beyond the bounds, so that the shape library works with short segments.
float Reach(glm::vec2 origin, const b2AABB& bounds) {
  // From (0, 0) to a box centred at (10, 0) with half-extents (3, 4), this gives 10 + 5 + 1 = 16.
  const glm::vec2 center = ToGlm(bounds.GetCenter());
  return glm::length(origin - center) + glm::length(ToGlm(bounds.GetExtents())) + 1.0f;
}

// Whether the segment from origin along unitDirection for `length` meets the box (slab test).
bool SegmentMeetsBox(glm::vec2 origin, glm::vec2 unitDirection, float length, const b2AABB& box) {
  // Keeps the stretch of the segment that lies within both axis ranges. Along (1, 0) with length
  // 10 and a box from x 4 to 6, it narrows to 4..6 and meets; with length 3, enter 4 passes exit 3
  // and it misses.
  float enter = 0, exit = length;
  const glm::vec2 lower = ToGlm(box.lowerBound), upper = ToGlm(box.upperBound);
  for (int axis = 0; axis < 2; ++axis) {
    // A ray parallel to this axis never crosses its slab edges, so the origin must already lie
    // between them; this also avoids dividing by zero.
    if (unitDirection[axis] == 0) {
      if (origin[axis] < lower[axis] || origin[axis] > upper[axis]) return false;
      continue;
    }
    float near = (lower[axis] - origin[axis]) / unitDirection[axis];
    float far = (upper[axis] - origin[axis]) / unitDirection[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    exit = std::min(exit, far);
    if (enter > exit) return false;
  }
  return true;
}

}  // namespace

Collider2D::Collider2D() = default;
// Defined here because unique_ptr needs the complete WorldShape to delete it.
Collider2D::~Collider2D() = default;

void Collider2D::SetOffset(glm::vec2 offset) {
  offset_ = offset;
  MarkShapeChanged();
}

int Collider2D::layer() const { return gameObject().layer(); }

void Collider2D::Awake() { PhysicsRegistry::Current().colliders2D.emplace_back(this); }

void Collider2D::Describe(Fields& f) {
  bool on = enabled();
  f("enabled", on)("isTrigger", isTrigger_)("offset", offset_);
  if (f.reading()) {
    SetEnabled(on);
    // Derived classes read their own fields after this call. One bump covers those too, because
    // the rebuild waits for the next query.
    MarkShapeChanged();
  }
}

const Collider2D::WorldShape& Collider2D::worldShape() const {
  if (!shape_) shape_ = std::make_unique<WorldShape>();
  WorldShape& s = *shape_;
  const Transform& t = transform();
  // Both versions must match: moving the object changes one, editing the outline or offset the
  // other. Code that changes the outline without MarkShapeChanged would keep getting the old
  // shapes.
  if (s.shapeVersion == shapeVersion_ && s.transformVersion == t.version()) return s;
  s.shapeVersion = shapeVersion_;
  s.transformVersion = t.version();
  s.polygons.clear();
  s.circles.clear();

  Outline2D local;
  GetLocalOutline(local);
  const glm::mat4& m = t.localToWorld();
  std::vector<b2AABB> boxes;
  for (const std::vector<glm::vec2>& path : local.polygons) {
    std::vector<glm::vec2> world;
    world.reserve(path.size());
    // The offset is added before the matrix, so it turns and scales with the object.
    for (glm::vec2 p : path) world.push_back(ToWorld(m, p + offset_));
    // A valid outline may still collapse in world space (scaled to nothing): it then has no shape.
    if (!OutlineProblem(world).empty()) continue;
    std::vector<b2Vec2> points;
    points.reserve(world.size());
    for (glm::vec2 p : world) points.push_back(ToB2(p));
    b2PolygonShape& polygon = s.polygons.emplace_back();
    // Set builds its own convex hull, so a mirrored outline with reversed winding still works.
    polygon.Set(points.data(), static_cast<int32>(points.size()));
    polygon.ComputeAABB(&boxes.emplace_back(), kIdentity, 0);
  }
  if (local.isCircle) {
    // The matrix columns are the images of the local x and y axes, so their lengths are the
    // scales. With scales 2 and 3, a radius of 0.5 becomes 1.5.
    const float scale = std::max(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1])));
    const float radius = local.radius * scale;
    if (radius > 0 && std::isfinite(radius)) {
      b2CircleShape& circle = s.circles.emplace_back();
      circle.m_p = ToB2(ToWorld(m, local.center + offset_));
      circle.m_radius = radius;
      circle.ComputeAABB(&boxes.emplace_back(), kIdentity, 0);
    }
  }
  // With no shape built, bounds keeps its previous value, so callers check empty() before reading
  // it.
  if (!boxes.empty()) s.bounds = BoundsOf(boxes);
  return s;
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
  const WorldShape& s = worldShape();
  if (s.empty()) return false;
  const b2Vec2 p = ToB2(point);
  if (p.x < s.bounds.lowerBound.x || p.y < s.bounds.lowerBound.y || p.x > s.bounds.upperBound.x ||
      p.y > s.bounds.upperBound.y) {
    return false;
  }
  for (size_t i = 0; i < s.count(); ++i) {
    if (s.shape(i).TestPoint(kIdentity, p)) return true;
  }
  return false;
}

bool Collider2D::IntersectRay(glm::vec2 origin, glm::vec2 unitDirection, float distance,
                              RaycastHit2D& hit) const {
  const WorldShape& s = worldShape();
  // Written as a negated comparison so that NaN is refused along with negative distances.
  if (s.empty() || !(distance >= 0)) return false;
  // An unlimited distance is infinite, and Box2D needs a finite end point; Reach still gets past
  // the far side of the bounds.
  const float length = std::min(distance, Reach(origin, s.bounds));
  if (!SegmentMeetsBox(origin, unitDirection, length, s.bounds)) return false;
  hit = RaycastHit2D{};
  // The shape library misses a ray that starts inside, so inside is tested first.
  if (OverlapPoint(origin)) {
    hit.point = origin;
    hit.normal = -unitDirection;
    hit.distance = 0;
  } else {
    // With a maximum fraction of 1, output fractions are parts of `length`, not of the caller's
    // distance.
    b2RayCastInput input{ToB2(origin), ToB2(origin + unitDirection * length), 1.0f};
    float nearest = INFINITY;
    for (size_t i = 0; i < s.count(); ++i) {
      b2RayCastOutput output;
      // Keeps the nearest of several polygons; on a tie the earlier one stays.
      if (!s.shape(i).RayCast(&output, input, kIdentity, 0) || output.fraction * length >= nearest) continue;
      nearest = output.fraction * length;
      hit.normal = ToGlm(output.normal);
    }
    if (!std::isfinite(nearest)) return false;
    hit.distance = nearest;
    hit.point = origin + unitDirection * nearest;
  }
  // Measured against the distance asked for, not the shortened length: a hit at 5 of 20 gives
  // 0.25.
  hit.fraction = std::isfinite(distance) && distance > 0 ? hit.distance / distance : 0;
  hit.collider = Ref<Collider2D>(const_cast<Collider2D*>(this));
  hit.transform = Ref<Transform>(&transform());
  return true;
}

bool Collider2D::CastAgainst(const Collider2D& other, glm::vec2 unitDirection, float distance,
                             RaycastHit2D& hit) const {
  const WorldShape& mine = worldShape();
  const WorldShape& theirs = other.worldShape();
  if (mine.empty() || theirs.empty()) return false;
  const glm::vec2 start = ToGlm(mine.bounds.GetCenter());
  // The sweep is measured from this shape's centre, so its own half-diagonal is added to let all
  // of it pass the target.
  const float length =
      std::min(distance, Reach(start, theirs.bounds) + glm::length(ToGlm(mine.bounds.GetExtents())));
  float nearest = INFINITY;
  for (size_t i = 0; i < mine.count(); ++i) {
    for (size_t j = 0; j < theirs.count(); ++j) {
      const b2Shape& a = theirs.shape(j);
      const b2Shape& b = mine.shape(i);
      if (b2TestOverlap(&a, 0, &b, 0, kIdentity, kIdentity)) {
        // Overlapping at the start: a hit at distance 0, reported at this collider's centre.
        nearest = 0;
        hit.point = start;
        hit.normal = -unitDirection;
        continue;
      }
      // Without a length to travel, only the overlap test above counts.
      if (length <= 0) continue;
      b2ShapeCastInput input;
      input.proxyA.Set(&a, 0);
      input.proxyB.Set(&b, 0);
      input.transformA = kIdentity;
      input.transformB = kIdentity;
      // Only B, this collider's shape, moves; A, the target, stays put. Lambda is thus the
      // fraction of this translation: 0.25 of length 8 is a hit at 2.
      input.translationB = ToB2(unitDirection * length);
      b2ShapeCastOutput output;
      if (!b2ShapeCast(&output, &input) || output.lambda * length >= nearest) continue;
      nearest = output.lambda * length;
      hit.point = ToGlm(output.point);
      hit.normal = ToGlm(output.normal);
    }
  }
  if (!std::isfinite(nearest)) return false;
  hit.distance = nearest;
  hit.fraction = std::isfinite(distance) && distance > 0 ? nearest / distance : 0;
  hit.collider = Ref<Collider2D>(const_cast<Collider2D*>(&other));
  hit.transform = Ref<Transform>(&other.transform());
  return true;
}

int Collider2D::Cast(glm::vec2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
                     float distance) const {
  const float length = glm::length(direction);
  const glm::vec2 unit = length > 0 ? direction / length : glm::vec2(0);
  // A zero direction turns the sweep into an overlap test at the current place.
  const float reach = length > 0 ? distance : 0;
  std::vector<RaycastHit2D> hits;
  PhysicsRegistry::ForEachLive(PhysicsRegistry::Current().colliders2D, [&](const Collider2D& other) {
    if (&other == this || !InLayerMask(other.layer(), filter.layerMask)) return;
    // Triggers follow the filter here, not the registry's queriesHitTriggers.
    if (other.isTrigger() && !filter.useTriggers) return;
    if (RaycastHit2D hit; CastAgainst(other, unit, reach, hit)) hits.push_back(hit);
  });
  // Sorting comes before the cut to the span's size, so the farthest hits are the ones dropped.
  // Being stable, it leaves equal distances in waking order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  const size_t count = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), count, results.begin());
  return static_cast<int>(count);
}

}  // namespace engine
