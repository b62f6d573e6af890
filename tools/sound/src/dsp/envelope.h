#pragma once
// Amplitude envelopes as pure functions of time, so any sample can be computed on its own.

namespace synth {

// Linear attack, exponential decay towards the sustain level, exponential release after the gate.
// Times are in seconds; decay and release are time constants (about -8.7 dB each).
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;

  double level(double t, double gate) const;
  // How long after the gate the release has fallen below -80 dB.
  double tail() const { return release * 9.3; }
};

// Linear attack then an exponential fall with the given time constant.
double percussive(double t, double attack, double decay);

// A smooth 0..1 ramp (raised cosine) for fades and glides.
double smooth_step(double x);

}  // namespace synth
