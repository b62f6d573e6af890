// ShakeScale: shakes a transform's local scale about where it stands and brings it back, the way the
// engine's ShakePosition shakes a position: `vibrato` shakes a second (at least one out and back), each
// turned from the last by up to `randomness` degrees off the opposite way, shrinking when `fadeOut`.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

// The offsets from the resting scale, one per shake, the last one zero. Drawn from the shared generator.
std::vector<glm::vec3> ScaleShakeOffsets(float duration, float strength, int vibrato, float randomness,
                                         bool fadeOut);

// The tween belongs to `target`: it dies with it and leaves the scale where it rests when it completes.
engine::Tween ShakeScale(engine::Transform& target, float duration, float strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
