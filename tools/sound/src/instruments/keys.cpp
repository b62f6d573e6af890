// Chord voices. Keys: an electric-piano tone from two frequency-modulated pairs, one for
// the warm body and one for the short metallic tine of the strike. Pad: three detuned saws
// under a lowpass, swelling in slowly so it sits behind everything else.
#include <cmath>

#include "dsp/filter.h"
#include "dsp/oscillator.h"
#include "instruments/instruments.h"
#include "instruments/render.h"

namespace synth {

Mono keys(const NoteSpec& note) {
  const Adsr amp{0.003, 0.5, 0.3, 0.16};
  FmPair body(1.0);
  FmPair tine(14.0);
  return render_for(note.gate + amp.tail(), [&](double t) {
    const double strike = std::exp(-t / 0.25);
    const double warm = body.next(note.hz, 0.5 + 1.4 * strike * note.velocity);
    const double metal = tine.next(note.hz, 0.6 * std::exp(-t / 0.015)) * std::exp(-t / 0.03);
    return (0.8 * warm + 0.2 * metal) * amp.level(t, note.gate) * note.velocity;
  });
}

Mono pad(const NoteSpec& note) {
  const Adsr amp{0.35, 0.8, 0.75, 0.45};
  Oscillator saws[] = {Oscillator(Wave::saw, 0.0), Oscillator(Wave::saw, 0.33), Oscillator(Wave::saw, 0.71)};
  static constexpr double kDetuneCents[] = {-8.0, 0.0, 7.0};
  Svf warmth;
  return render_for(note.gate + amp.tail(), [&](double t) {
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) sum += saws[i].next(note.hz * semitones(kDetuneCents[i] / 100.0));
    const double cutoff = 900.0 + 500.0 * smooth_step(t / 1.0);
    return warmth.lowpass(static_cast<float>(sum / 3.0), cutoff, 0.6) * amp.level(t, note.gate) *
           note.velocity;
  });
}

}  // namespace synth
