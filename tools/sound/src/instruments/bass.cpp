// The bass: a triangle with a sine an octave below for weight and a little saw through
// a lowpass that closes after the pluck, so it is round but still audible on phones.
#include "dsp/filter.h"
#include "dsp/oscillator.h"
#include "instruments/instruments.h"
#include "instruments/render.h"

namespace synth {

Mono bass(const NoteSpec& note) {
    const Adsr amp{0.004, 0.2, 0.65, 0.05};
    Oscillator body(Wave::triangle);
    Oscillator sub(Wave::sine);
    Oscillator edge(Wave::saw);
    Svf tone;
    return render_for(note.gate + amp.tail(), [&](double t) {
        const double pluck = percussive(t, 0.002, 0.08);
        const double cutoff = note.hz * 2.5 + 900.0 * pluck;
        const double bright = tone.lowpass(edge.next(note.hz), cutoff, 0.9);
        const double raw = 0.7 * body.next(note.hz) + 0.35 * sub.next(note.hz * 0.5) + 0.35 * bright;
        return raw * amp.level(t, note.gate) * note.velocity;
    });
}

}  // namespace synth
