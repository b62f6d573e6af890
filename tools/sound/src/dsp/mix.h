#pragma once
// Mixing rendered notes into longer buffers.
#include <cstddef>

#include "core/audio.h"

namespace synth {

// Equal-power pan: -1 is hard left, 0 centre, +1 hard right.
struct PanGains {
  float left;
  float right;
};
PanGains pan_gains(float pan);

// Adds `src * gain` into `dst` at `offset`, growing `dst` when the source runs past its end.
void add(Mono& dst, const Mono& src, std::size_t offset, float gain = 1.0f);

// As `add`, panned into both channels of a stereo buffer.
void add_panned(Stereo& dst, const Mono& src, std::size_t offset, float gain, float pan);

// As `add_panned` but whatever runs past the end wraps around to the start: the buffer is
// one period of a loop, so a note ringing over the loop point is heard at the beginning.
void add_wrapped(Stereo& dst, const Mono& src, std::size_t offset, float gain, float pan);

// dst += src * gain, frame by frame (both the same length).
void add_stereo(Stereo& dst, const Stereo& src, float gain);

}  // namespace synth
