// The bass: a triangle and a sine for a round body and a little saw through a lowpass that
// closes after the pluck, so it is still heard on phone speakers. No sub-octave: below
// 60 Hz it would only eat headroom that small speakers cannot play anyway.
#include "dsp/filter.h"
#include "dsp/oscillator.h"
#include "instruments/instruments.h"
#include "instruments/render.h"

namespace synth {

Mono bass(const NoteSpec& note) {
  const Adsr amp{0.004, 0.2, 0.65, 0.05};
  Oscillator body(Wave::triangle);
  Oscillator round(Wave::sine);
  Oscillator edge(Wave::saw);
  Svf tone;
  return render_for(note.gate + amp.tail(), [&](double t) {
    const double pluck = percussive(t, 0.002, 0.08);
    const double cutoff = note.hz * 2.5 + 900.0 * pluck;
    const double bright = tone.lowpass(edge.next(note.hz), cutoff, 0.9);
    const double raw = 0.7 * body.next(note.hz) + 0.3 * round.next(note.hz) + 0.35 * bright;
    return raw * amp.level(t, note.gate) * note.velocity;
  });
}

}  // namespace synth
