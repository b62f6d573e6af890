#include "dsp/envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

double attack_decay(const Adsr& env, double t) {
  if (t < env.attack) return t / env.attack;
  return env.sustain + (1.0 - env.sustain) * std::exp(-(t - env.attack) / env.decay);
}

}  // namespace

double Adsr::level(double t, double gate) const {
  if (t < 0.0) return 0.0;
  if (t < gate) return attack_decay(*this, t);
  // Release starts from wherever the note was when the gate closed, so short notes stay smooth.
  return attack_decay(*this, gate) * std::exp(-(t - gate) / release);
}

double percussive(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

double smooth_step(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

}  // namespace synth
