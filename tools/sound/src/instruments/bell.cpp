// Mallet voices. The marimba is a few sine partials at the ratios of a tuned wooden bar,
// the upper ones dying fast; the bell is a frequency-modulated sine with inharmonic ratio.
// Both ring freely while the note is held and are damped after it.
#include <algorithm>
#include <cmath>

#include "core/rng.h"
#include "dsp/filter.h"
#include "dsp/oscillator.h"
#include "instruments/instruments.h"
#include "instruments/render.h"

namespace synth {
namespace {

// Mallet bars ring on their own; once the key's gate is over a damper settles on them.
constexpr double kDamperTime = 0.12;

double damper(double t, double gate) { return t < gate ? 1.0 : std::exp(-(t - gate) / kDamperTime); }

double ring_length(double natural_decay, double gate) {
  return std::min(natural_decay * 7.0, gate + kDamperTime * 7.0) + 0.02;
}

}  // namespace

Mono marimba(const NoteSpec& note) {
  struct Partial {
    double ratio, gain, decay;
  };
  static constexpr Partial kPartials[] = {{1.0, 1.0, 0.42}, {3.93, 0.28, 0.07}, {9.2, 0.07, 0.02}};
  Rng noise(note.seed);
  OnePole mallet(1800.0);
  const double decay_scale = std::clamp(440.0 / note.hz, 0.5, 1.6);  // low bars ring longer
  return render_for(ring_length(0.42 * decay_scale, note.gate), [&](double t) {
    double sum = 0.0;
    for (const auto& p : kPartials)
      if (note.hz * p.ratio < kSampleRate * 0.45)
        sum += p.gain * sine_at(note.hz * p.ratio * t) * percussive(t, 0.0015, p.decay * decay_scale);
    sum += 0.12 * mallet.lowpass(noise.bipolar()) * percussive(t, 0.001, 0.005);
    return sum * damper(t, note.gate) * note.velocity;
  });
}

Mono bell(const NoteSpec& note) {
  FmPair body(3.5);
  return render_for(ring_length(0.5, note.gate), [&](double t) {
    const double index = 1.6 * std::exp(-t / 0.15) + 0.15;
    const double tone =
        0.75 * body.next(note.hz, index) + 0.35 * sine_at(note.hz * 2.0 * t) * std::exp(-t / 0.3);
    return tone * percussive(t, 0.002, 0.5) * damper(t, note.gate) * note.velocity;
  });
}

}  // namespace synth
