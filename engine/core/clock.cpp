#include "engine/core/clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(double realNow) {
  realNow_ = realNow;
  const double elapsed = std::clamp(realNow - lastReal_, 0.0, kMaxFrameTime);
  lastReal_ = realNow;
  unscaledDeltaTime_ = elapsed;
  unscaledTime_ += elapsed;
  deltaTime_ = elapsed * timeScale_;
  time_ += deltaTime_;
  fixedOwed_ += deltaTime_;
  ++frameCount_;
}

bool Clock::NextFixedStep() {
  // A small tolerance keeps 0.02 s steps from drifting by one on frames of exactly 0.02 s.
  if (fixedOwed_ + 1e-9 < fixedDeltaTime_) return false;
  fixedOwed_ -= fixedDeltaTime_;
  fixedTime_ += fixedDeltaTime_;
  return true;
}

}  // namespace engine
