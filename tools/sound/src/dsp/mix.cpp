/*
 * Sums sources into longer buffers, with one pan law shared by the two panned variants. Plain
 * adding grows the target, while the wrapped and stereo forms keep its length and throw on a size
 * they cannot work with.
 */
#include "dsp/mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace synth {

PanGains pan_gains(float pan) {
  // Maps -1..1 onto 0..pi/2, where the squares of cosine and sine sum to 1, so power stays
  // constant: centre gives about 0.707 a side.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
  return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

void add(Mono& dst, const Mono& src, std::size_t offset, float gain) {
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void add_panned(Stereo& dst, const Mono& src, std::size_t offset, float gain, float pan) {
  const auto gains = pan_gains(pan);
  add(dst.left, src, offset, gain * gains.left);
  add(dst.right, src, offset, gain * gains.right);
}

void add_wrapped(Stereo& dst, const Mono& src, std::size_t offset, float gain, float pan) {
  const std::size_t period = dst.frames();
  if (period == 0) throw std::invalid_argument("add_wrapped: empty loop buffer");
  const auto gains = pan_gains(pan);
  for (std::size_t i = 0; i < src.size(); ++i) {
    // With a period of 10, a 4-frame source at offset 8 lands on frames 8, 9, 0 and 1; one longer
    // than the period overlaps itself.
    const std::size_t at = (offset + i) % period;
    dst.left[at] += src[i] * gain * gains.left;
    dst.right[at] += src[i] * gain * gains.right;
  }
}

void add_stereo(Stereo& dst, const Stereo& src, float gain) {
  if (dst.frames() != src.frames()) throw std::invalid_argument("add_stereo: lengths differ");
  for (std::size_t i = 0; i < dst.frames(); ++i) {
    dst.left[i] += src.left[i] * gain;
    dst.right[i] += src.right[i] * gain;
  }
}

}  // namespace synth
