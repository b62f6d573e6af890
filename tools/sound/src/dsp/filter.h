#pragma once
// Simple filters: a one-pole pair for gentle tone shaping and a state-variable filter
// whose cutoff may move every sample (sweeps, wah, engine resonances).

namespace synth {

class OnePole {
 public:
  explicit OnePole(double cutoff_hz = 1000.0) { set_cutoff(cutoff_hz); }
  void set_cutoff(double cutoff_hz);
  float lowpass(float x);
  float highpass(float x) { return x - lowpass(x); }

 private:
  double coefficient_ = 0.0;
  double state_ = 0.0;
};

// Topology-preserving state-variable filter; stable for any cutoff below Nyquist.
class Svf {
 public:
  struct Outputs {
    float low;
    float band;
    float high;
  };

  Outputs process(float x, double cutoff_hz, double resonance_q);
  float lowpass(float x, double cutoff_hz, double q = 0.707) { return process(x, cutoff_hz, q).low; }
  float bandpass(float x, double cutoff_hz, double q = 0.707) { return process(x, cutoff_hz, q).band; }
  float highpass(float x, double cutoff_hz, double q = 0.707) { return process(x, cutoff_hz, q).high; }

 private:
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

}  // namespace synth
