#include "dsp/oscillator.h"

#include <cmath>
#include <numbers>

#include "core/audio.h"

namespace synth {
namespace {

// Polynomial band-limited step: smooths the jump of a saw or square around the wrap
// point so that high notes do not alias into audible whistles.
double poly_blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

Oscillator::Oscillator(Wave wave, double start_phase) : wave_(wave), phase_(wrap(start_phase)) {
  // The triangle integrates a square; start it on the exact triangle value so it has no DC offset.
  triangle_state_ = phase_ < 0.5 ? -1.0 + 4.0 * phase_ : 3.0 - 4.0 * phase_;
}

float sine_at(double phase_cycles) {
  return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase_cycles));
}

float Oscillator::next(double frequency_hz, double pulse_width) {
  const double dt = std::fabs(frequency_hz) / kSampleRate;
  double out = 0.0;
  switch (wave_) {
    case Wave::sine:
      out = std::sin(2.0 * std::numbers::pi * phase_);
      break;
    case Wave::saw:
      out = 2.0 * phase_ - 1.0 - poly_blep(phase_, dt);
      break;
    case Wave::square:
    case Wave::triangle: {
      out = phase_ < pulse_width ? 1.0 : -1.0;
      out += poly_blep(phase_, dt);
      out -= poly_blep(wrap(phase_ + 1.0 - pulse_width), dt);
      if (wave_ == Wave::triangle) {
        // A leaky integral of the band-limited square is a band-limited triangle.
        triangle_state_ = dt * 4.0 * out + (1.0 - dt * 0.05) * triangle_state_;
        out = triangle_state_;
      } else {
        // A narrow pulse spends more time low than high; centre it so it adds no DC.
        out -= 2.0 * pulse_width - 1.0;
      }
      break;
    }
  }
  phase_ = wrap(phase_ + dt);
  return static_cast<float>(out);
}

float FmPair::next(double carrier_hz, double index) {
  const double modulator = std::sin(2.0 * std::numbers::pi * modulator_phase_);
  const double out = std::sin(2.0 * std::numbers::pi * carrier_phase_ + index * modulator);
  carrier_phase_ = wrap(carrier_phase_ + carrier_hz / kSampleRate);
  modulator_phase_ = wrap(modulator_phase_ + carrier_hz * ratio_ / kSampleRate);
  return static_cast<float>(out);
}

}  // namespace synth
