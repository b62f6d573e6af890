// Ease: how a tween's progress is shaped over its duration.
//
// Each ease maps progress t in [0, 1] to a value that starts at 0 and ends at 1; Back and Elastic overshoot
// on the way. The names are also the names that data files use ("OutQuad").
#pragma once

#include <cstdint>

#include "engine/core/enum_names.h"

namespace engine {

ENGINE_ENUM(Ease, uint8_t, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
            InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
            InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
            InOutBack, InBounce, OutBounce, InOutBounce)

// The eased value at progress t: exactly 0 at t <= 0 (and for NaN), exactly 1 at t >= 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
