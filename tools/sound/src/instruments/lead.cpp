// The melody voice: a pulse and a triangle blended and softened by a lowpass that opens
// on each attack, with a little vibrato arriving once the note has settled.
#include "dsp/filter.h"
#include "dsp/oscillator.h"
#include "instruments/instruments.h"
#include "instruments/render.h"

namespace synth {

Mono lead(const NoteSpec& note) {
  const Adsr amp{0.008, 0.22, 0.6, 0.09};
  Oscillator pulse(Wave::square);
  Oscillator body(Wave::triangle);
  Oscillator vibrato(Wave::sine);
  Svf tone;
  return render_for(note.gate + amp.tail(), [&](double t) {
    const double vibrato_depth = 0.18 * smooth_step((t - 0.18) / 0.3);
    const double hz = note.hz * semitones(vibrato_depth * vibrato.next(5.3));
    const double raw = 0.45 * pulse.next(hz, 0.3) + 0.7 * body.next(hz);
    const double brightness = percussive(t, 0.004, 0.12);
    const double cutoff = note.hz * (2.2 + 4.0 * brightness * note.velocity);
    return tone.lowpass(static_cast<float>(raw), cutoff, 0.8) * amp.level(t, note.gate) * note.velocity;
  });
}

}  // namespace synth
