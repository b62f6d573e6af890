// AnimationCurve: a value over time drawn through keyframes, each with its own incoming and outgoing slope.
//
// Between two keys the curve is a cubic Hermite segment; before the first key and after the last it holds
// their values. Tweens use a curve from (0, 0) to (1, 1) as an ease; components use curves for any shaped
// value. In data: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...]}.
#pragma once

#include <vector>

namespace engine {

class Fields;

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key

  void Describe(Fields& f);
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line between two keys.
  static AnimationCurve Linear(float time0, float value0, float time1, float value1);
  // A curve that leaves and arrives flat: slow, fast, slow.
  static AnimationCurve EaseInOut(float time0, float value0, float time1, float value1);

  // The value at a time. An empty curve gives 0. An infinite tangent makes a step: the segment holds the
  // value of its first key.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  // Adds a key in time order.
  void AddKey(const Keyframe& key);
  bool empty() const { return keys_.empty(); }

  void Describe(Fields& f);

 private:
  void SortKeys();

  std::vector<Keyframe> keys_;
};

}  // namespace engine
