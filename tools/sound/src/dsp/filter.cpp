/*
 * Computes the filters one sample at a time, carrying state between calls, so each signal needs
 * its own filter object and its samples in order.
 */
#include "dsp/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/audio.h"

namespace synth {

void OnePole::set_cutoff(double cutoff_hz) {
  coefficient_ = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff_hz / kSampleRate);
}

float OnePole::lowpass(float x) {
  state_ += coefficient_ * (x - state_);
  return static_cast<float>(state_);
}

Svf::Outputs Svf::process(float x, double cutoff_hz, double resonance_q) {
  // The tangent below grows without bound towards half the sample rate; the upper limit stops at
  // 19845 Hz.
  const double cutoff = std::clamp(cutoff_hz, 10.0, kSampleRate * 0.45);
  const double g = std::tan(std::numbers::pi * cutoff / kSampleRate);
  const double k = 1.0 / std::max(resonance_q, 0.1);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = x - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  // Both integrator states advance only after the outputs have been solved from the old ones.
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  const double high = x - k * v1 - v2;
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(high)};
}

}  // namespace synth
