// FramePacer: keeps a loop at its target frame rate by sleeping until each frame is due, never by spinning.
// A frame that ran late starts a new schedule rather than racing to catch up.
#pragma once

#include "engine/platform/clock_source.h"

namespace engine {

class FramePacer {
 public:
  FramePacer(ClockSource& clock, double framesPerSecond)
      : clock_(clock), period_(1.0 / framesPerSecond), next_(clock.Now() + period_) {}

  // Sleeps until the next frame is due; returns the time it woke at.
  double Wait() {
    const double now = clock_.Now();
    if (now < next_) {
      clock_.SleepUntil(next_);
      next_ += period_;
    } else {
      next_ = now + period_;  // late: no burst of frames to make up for it
    }
    return clock_.Now();
  }
  double period() const { return period_; }

 private:
  ClockSource& clock_;
  double period_;
  double next_;
};

}  // namespace engine
