// Fanfare brass: detuned saws whose lowpass swells open just after the attack, the way
// a horn brightens as the player pushes air, with a gentle vibrato on held notes.
#include "dsp/filter.h"
#include "dsp/oscillator.h"
#include "instruments/instruments.h"
#include "instruments/render.h"

namespace synth {

Mono brass(const NoteSpec& note) {
  const Adsr amp{0.025, 0.3, 0.75, 0.14};
  Oscillator saw_a(Wave::saw, 0.0);
  Oscillator saw_b(Wave::saw, 0.5);
  Oscillator vibrato(Wave::sine);
  Svf tone;
  return render_for(note.gate + amp.tail(), [&](double t) {
    const double wobble = 0.12 * smooth_step((t - 0.25) / 0.3) * vibrato.next(5.5);
    const double hz = note.hz * semitones(wobble);
    const double raw = 0.5 * saw_a.next(hz * semitones(-0.06)) + 0.5 * saw_b.next(hz * semitones(0.06));
    const double swell = smooth_step(t / 0.06) * (0.6 + 0.4 * std::exp(-t / 0.25));
    const double cutoff = note.hz * (1.2 + 4.5 * swell * note.velocity);
    return tone.lowpass(static_cast<float>(raw), cutoff, 1.1) * amp.level(t, note.gate) * note.velocity;
  });
}

}  // namespace synth
