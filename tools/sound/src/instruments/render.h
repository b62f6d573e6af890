#pragma once
// Helper that turns a per-sample formula into a note buffer with a clean ending.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/audio.h"
#include "dsp/envelope.h"

namespace synth {

// Calls `sample(t)` for t = 0, 1/44100, ... up to `seconds` and fades the last few
// milliseconds so a note cut at its render length never ends on a step.
template <class Sample>
Mono render_for(double seconds, Sample&& sample) {
  const std::size_t frames = seconds_to_frames(seconds);
  Mono out(frames);
  for (std::size_t i = 0; i < frames; ++i) out[i] = static_cast<float>(sample(frame_to_seconds(i)));
  const std::size_t fade = std::min<std::size_t>(frames, seconds_to_frames(0.004));
  for (std::size_t i = 0; i < fade; ++i)
    out[frames - 1 - i] = static_cast<float>(out[frames - 1 - i] *
                                             smooth_step(static_cast<double>(i) / static_cast<double>(fade)));
  return out;
}

// Semitones to a frequency ratio.
inline double semitones(double amount) { return std::pow(2.0, amount / 12.0); }

}  // namespace synth
