/*
 * Turns the state in a tween record into movement of its target. Begin runs as the tween starts:
 * it copies the target's current value into `from` and makes `to`, the path points and a
 * speed-based `duration` absolute. Apply then blends between those at a given eased progress, so
 * it relies on Begin having run. Shakes differ: LayOutShake draws their offsets while the tween is
 * being made, and their `to` holds a strength, not an end.
 */
#include "engine/tween/tween_apply.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/core/random.h"
#include "engine/scene/transform.h"

namespace engine::tween_detail {
namespace {

// The transform that a transform tween moves; delays and values have none (their target may be anything).
Transform* TargetTransform(const Record& r) {
  if (r.kind == Kind::Delay || r.kind == Kind::Value) return nullptr;
  return static_cast<Transform*>(object_table::Resolve(r.target));
}

glm::vec3 ReadPosition(const Record& r, const Transform& t) {
  return r.space == Space::World ? t.position() : t.localPosition();
}

void WritePosition(const Record& r, Transform& t, const glm::vec3& p) {
  if (r.space == Space::World) {
    t.SetPosition(p);
  } else {
    t.SetLocalPosition(p);
  }
}

glm::vec4 Quat(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat Quat(const glm::vec4& v) { return {v.w, v.x, v.y, v.z}; }

// The components the record writes taken from `value`, the others from `current`.
glm::vec4 Masked(const Record& r, const glm::vec4& current, const glm::vec4& value) {
  glm::vec4 out = current;
  for (int i = 0; i < 4; ++i) {
    if (r.axes & (1u << i)) out[i] = value[i];
  }
  return out;
}

// Brings an angle into -180..180 by removing whole turns: 350 becomes 350 - 360 = -10. A half turn
// changes sign, as std::round goes away from zero: 180 becomes -180.
float WrapDegrees(float d) { return d - 360.0f * std::round(d / 360.0f); }

// Sums the segment lengths up to each waypoint, then divides by the total. From x = 0 through x =
// 3 and x = 4 the sums are 3 and 4, so `reach` becomes 0.75 and 1. A path of no length gets zeros
// instead of a division by zero.
void LayOutPath(Record& r) {
  if (r.relative) {
    for (glm::vec3& p : r.points) p += glm::vec3(r.from);
  }
  r.reach.resize(r.points.size());  // sized when made: no allocation here
  float length = 0;
  glm::vec3 previous(r.from);
  for (size_t i = 0; i < r.points.size(); ++i) {
    length += glm::distance(previous, r.points[i]);
    r.reach[i] = length;
    previous = r.points[i];
  }
  for (float& reach : r.reach) reach = length > 0 ? reach / length : 0;
  if (r.speedBased) r.duration = r.duration > 0 ? length / r.duration : 0;
}

glm::vec4 ReadStart(const Record& r, const Transform& t) {
  switch (r.kind) {
    case Kind::Position:
    case Kind::Path:
    case Kind::Jump:
      return {ReadPosition(r, t), 0};
    case Kind::Scale:
      return {t.localScale(), 0};
    case Kind::EulerRotation:
      return {r.space == Space::World ? t.eulerAngles() : t.localEulerAngles(), 0};
    case Kind::QuatRotation:
      return Quat(r.space == Space::World ? t.rotation() : t.localRotation());
    case Kind::Shake:
      return {t.localPosition(), 0};
    case Kind::ScaleShake:
      return {t.localScale(), 0};
    case Kind::Delay:
    case Kind::Value:
      break;
  }
  return glm::vec4(0);
}

void ResolveEnd(Record& r) {
  // From 350 to 10 the difference of -340 wraps to 20, so `to` becomes 370 and the blend passes
  // through 360 instead of turning back.
  if (r.kind == Kind::EulerRotation) {
    // Absolute angles turn the short way round; a relative turn is taken as given, so it may spin.
    for (int i = 0; i < 3; ++i)
      r.to[i] = r.from[i] + (r.relative ? r.to[i] : WrapDegrees(r.to[i] - r.from[i]));
  } else if (r.kind == Kind::QuatRotation) {
    if (r.relative) r.to = Quat(Quat(r.from) * Quat(r.to));
  } else if (r.relative) {
    r.to = Masked(r, r.to, r.from + r.to);
  }
  if (r.speedBased && !IsShake(r.kind)) {
    // Components outside `axes` are zeroed so they add no distance: moving x alone from (1, 5, 0)
    // to 4 measures 3, although `to` holds 0 for y.
    const float distance = glm::length(Masked(r, glm::vec4(0), r.to - r.from));
    r.duration = r.duration > 0 ? distance / r.duration : 0;
  }
}

glm::vec3 PathPoint(const Record& r, float e) {
  if (r.points.empty()) return {r.from};
  e = std::clamp(e, 0.0f, 1.0f);
  // The first waypoint at or beyond `e` ends the segment. With `reach` 0.75 and 1, e = 0.875 gives
  // i = 1 and a blend of 0.125 / 0.25, halfway along the second segment.
  const size_t i = std::lower_bound(r.reach.begin(), r.reach.end(), e) - r.reach.begin();
  if (i >= r.points.size()) return r.points.back();
  const glm::vec3 a = i == 0 ? glm::vec3(r.from) : r.points[i - 1];
  const float a0 = i == 0 ? 0.0f : r.reach[i - 1];
  const float span = r.reach[i] - a0;
  return span > 0 ? glm::mix(a, r.points[i], (e - a0) / span) : r.points[i];
}

glm::vec3 ShakeOffset(const Record& r, float e) {
  // Needs at least one offset, or size() - 1 would wrap round; LayOutShake leaves two or more.
  // With 4 offsets, e = 0.625 gives at = 2.5 and i = 2, halfway from points[1] to points[2].
  const float at = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(r.points.size());
  const size_t i = std::min(static_cast<size_t>(at), r.points.size() - 1);
  const glm::vec3 a = i == 0 ? glm::vec3(0) : r.points[i - 1];
  return glm::mix(a, r.points[i], at - static_cast<float>(i));
}

glm::vec3 JumpPoint(const Record& r, float e) {
  glm::vec3 p = glm::mix(glm::vec3(r.from), glm::vec3(r.to), e);
  const float hops = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(r.jumps);
  const float f = hops - std::floor(hops);  // 0 at every landing, the end included
  // The parabola 4f(1 - f) is 1 at mid-hop: with 2 jumps, e = 0.25 gives f = 0.5 and the full
  // jumpPower above the straight line.
  p.y += r.jumpPower * 4 * f * (1 - f);
  return p;
}

}  // namespace

bool TargetGone(const Record& r) {
  if (r.hasTarget && !object_table::Resolve(r.target)) return true;
  return r.kind == Kind::Value && !r.value.SetterAlive();
}

void LayOutShake(Record& r) {
  const glm::vec3 strength(r.to);
  // Vibrato 10 over 0.5 seconds gives 5 offsets: four swings, faded to 5/5, 4/5, 3/5 and 2/5 of
  // the strength, and the closing zero. The minimum of 2 keeps one swing even for a duration of 0.
  const int shakes =
      std::max(2, static_cast<int>(std::lround(static_cast<float>(r.shakeVibrato) * r.duration)));
  Random& random = SharedRandom();
  float angle = random.Range(0.0f, 360.0f);
  r.points.clear();
  for (int i = 0; i < shakes - 1; ++i) {
    const float size = r.shakeFadeOut ? static_cast<float>(shakes - i) / static_cast<float>(shakes) : 1.0f;
    const float radians = angle * std::numbers::pi_v<float> / 180;
    r.points.push_back(strength * size * glm::vec3(std::cos(radians), std::sin(radians), 0));
    angle += 180 + random.Range(-r.shakeRandomness, r.shakeRandomness);
  }
  r.points.emplace_back(0.0f);  // it ends where it stood
}

// Must not run twice on the same tween: a relative `to` or path would have the start added again.
void Begin(Record& r) {
  if (r.kind == Kind::Value) {
    r.from = r.value.Get();
  } else if (Transform* t = TargetTransform(r)) {
    r.from = ReadStart(r, *t);
  }
  if (r.kind == Kind::Path) {
    LayOutPath(r);
  } else if (!IsShake(r.kind)) {
    ResolveEnd(r);
  }
}

void Apply(Record& r, float e) {
  if (r.kind == Kind::Delay) return;
  if (r.kind == Kind::Value) {
    r.value.Set(Masked(r, r.value.Get(), glm::mix(r.from, r.to, e)));
    return;
  }
  Transform* t = TargetTransform(r);
  if (!t) return;
  switch (r.kind) {
    case Kind::Position: {
      // Read afresh each time, so components outside `axes` keep what other code, such as a tween
      // of another axis, has given them.
      const glm::vec4 now(ReadPosition(r, *t), 0);
      WritePosition(r, *t, glm::vec3(Masked(r, now, glm::mix(r.from, r.to, e))));
      break;
    }
    case Kind::Path:
      WritePosition(r, *t, PathPoint(r, e));
      break;
    case Kind::Jump:
      WritePosition(r, *t, JumpPoint(r, e));
      break;
    case Kind::Scale:
      t->SetLocalScale(glm::mix(glm::vec3(r.from), glm::vec3(r.to), e));
      break;
    case Kind::EulerRotation: {
      const glm::vec3 degrees = glm::mix(glm::vec3(r.from), glm::vec3(r.to), e);
      r.space == Space::World ? t->SetEulerAngles(degrees) : t->SetLocalEulerAngles(degrees);
      break;
    }
    case Kind::QuatRotation: {
      const glm::quat q = glm::slerp(Quat(r.from), Quat(r.to), e);
      r.space == Space::World ? t->SetRotation(q) : t->SetLocalRotation(q);
      break;
    }
    case Kind::Shake:
      // Offset from the stored start rather than the current position, so swings don't add up and
      // the closing zero restores it.
      t->SetLocalPosition(glm::vec3(r.from) + ShakeOffset(r, e));
      break;
    case Kind::ScaleShake:
      t->SetLocalScale(glm::vec3(r.from) + ShakeOffset(r, e));
      break;
    case Kind::Delay:
    case Kind::Value:
      break;
  }
}

void PlaceOnPath(Record& r, size_t point) {
  Transform* t = TargetTransform(r);
  if (!t || point > r.points.size()) return;
  WritePosition(r, *t, point == 0 ? glm::vec3(r.from) : r.points[point - 1]);
}

}  // namespace engine::tween_detail
