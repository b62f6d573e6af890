#pragma once
// Band-limited oscillators driven by a phase accumulator.

namespace synth {

enum class Wave { sine, triangle, saw, square };

// Keeps a phase in [0, 1) and advances it by frequency / sample rate per sample.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, double start_phase = 0.0);

  // Returns the current sample and advances. `pulse_width` only matters for squares.
  float next(double frequency_hz, double pulse_width = 0.5);

 private:
  Wave wave_;
  double phase_;
  double triangle_state_ = 0.0;
};

// Stateless sine at a phase measured in cycles.
float sine_at(double phase_cycles);

// Frequency modulation pair: a sine carrier whose phase is pushed by a sine modulator.
class FmPair {
 public:
  explicit FmPair(double ratio) : ratio_(ratio) {}
  float next(double carrier_hz, double index);

 private:
  double ratio_;
  double carrier_phase_ = 0.0;
  double modulator_phase_ = 0.0;
};

}  // namespace synth
