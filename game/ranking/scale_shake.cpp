/*
 * Builds a scale shake in two stages: a list of random offsets from the resting scale, then a
 * linear tween that moves from one offset to the next. The offsets are drawn once, when the tween
 * is made, so playback itself uses no randomness.
 */
#include "game/ranking/scale_shake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/scene/transform.h"

std::vector<glm::vec3> ScaleShakeOffsets(float duration, float strength, int vibrato, float randomness,
                                         bool fadeOut) {
  // A vibrato of 10 over 0.5 seconds gives 5 shakes; over 0.1 seconds it gives 1, which is raised
  // to 2.
  const int shakes = std::max(2, static_cast<int>(std::lround(float(vibrato) * duration)));
  engine::Random& random = engine::SharedRandom();
  float angle = random.Range(0.0f, 360.0f);
  std::vector<glm::vec3> offsets;
  for (int i = 0; i < shakes - 1; ++i) {
    // With 5 shakes the fading sizes are 1, 0.8, 0.6 and 0.4, before the closing zero.
    const float size = fadeOut ? float(shakes - i) / float(shakes) : 1.0f;
    const float radians = angle * std::numbers::pi_v<float> / 180;
    offsets.push_back(strength * size * glm::vec3(std::cos(radians), std::sin(radians), 0));
    angle += 180 + random.Range(-randomness, randomness);
  }
  offsets.push_back(glm::vec3(0));  // it ends where it rests
  return offsets;
}

engine::Tween ShakeScale(engine::Transform& target, float duration, float strength, int vibrato,
                         float randomness, bool fadeOut) {
  const glm::vec3 rest = target.localScale();
  const std::vector<glm::vec3> offsets = ScaleShakeOffsets(duration, strength, vibrato, randomness, fadeOut);
  engine::Ref<engine::Transform> shaken(&target);
  // Progress 0 to 1 walks the offsets in equal steps, from the resting scale through each offset in turn.
  auto apply = [shaken, rest, offsets](float progress) {
    if (!shaken) return;
    const float along = std::clamp(progress, 0.0f, 1.0f) * float(offsets.size());
    // With 5 offsets, progress 0.5 gives along = 2.5, halfway from the second offset to the third.
    // At progress 1 along is 5, so the step is held at the last index and t becomes 1.
    const size_t step = std::min(size_t(along), offsets.size() - 1);
    const glm::vec3 from = step == 0 ? glm::vec3(0) : offsets[step - 1];
    const float t = std::min(along - float(step), 1.0f);
    shaken->SetLocalScale(rest + from + (offsets[step] - from) * t);
  };
  return engine::tween::To(engine::Delegate<float()>::Bind(target, [] { return 0.0f; }),
                           engine::Delegate<void(float)>::Bind(target, apply), 1, duration)
      .SetEase(engine::Ease::Linear)
      .SetTarget(target);
}
