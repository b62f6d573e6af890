/*
 * Builds keyframe curves and samples them. Construction, reading from data and AddKey all leave
 * the keys in time order, which the binary search in Evaluate relies on.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"

namespace engine {

void Keyframe::Describe(Fields& f) {
  f("time", time)("value", value)("inTangent", inTangent)("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
  // Two keys at the same time would divide by zero, so they get slope 0.
  const float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0;
  return AnimationCurve({{time0, value0, slope, slope}, {time1, value1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float time0, float value0, float time1, float value1) {
  return AnimationCurve({{time0, value0, 0, 0}, {time1, value1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after `time`; the one before it starts the segment.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  if (span <= 0 || !std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. Linear
  // from (0, 0) to (2, 10) has slope 5; at time 1, s is 0.5 and the terms are 0 + 1.25 + 5 - 1.25
  // = 5.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void AnimationCurve::AddKey(const Keyframe& key) {
  // A key with an equal time goes after those already there, the same order the stable sort keeps.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, key);
}

void AnimationCurve::Describe(Fields& f) {
  f("keys", keys_);
  // Data may list its keys in any order.
  if (f.reading()) SortKeys();
}

void AnimationCurve::SortKeys() {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

}  // namespace engine
