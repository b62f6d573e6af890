// Button and popup sounds: short, rounded and pitched high enough to cut through the
// music without being sharp.
#include <cmath>

#include "core/rng.h"
#include "dsp/envelope.h"
#include "dsp/filter.h"
#include "dsp/oscillator.h"
#include "effects/effects.h"
#include "effects/sketch.h"
#include "instruments/render.h"

namespace synth {

// A soft wooden "tock": a sine that drops quickly in pitch, with a faint tap of noise.
Mono ui_click() {
  Rng noise(11);
  OnePole tap(2500.0);
  double phase = 0.0;
  return render_for(0.09, [&](double t) {
    const double hz = 720.0 + 700.0 * std::exp(-t / 0.006);
    phase += hz / kSampleRate;
    const double body = sine_at(phase) * percussive(t, 0.0012, 0.016);
    const double overtone = sine_at(phase * 2.01) * percussive(t, 0.0008, 0.005);
    const double tick = tap.lowpass(noise.bipolar()) * percussive(t, 0.0004, 0.002);
    return 0.8 * body + 0.2 * overtone + 0.2 * tick;
  });
}

// A popup arriving: a rising bubble with a breath of air, landing on two bright mallet notes.
Mono ui_new_popup() {
  Rng noise(12);
  Svf air;
  double phase = 0.0;
  Mono out = render_for(0.28, [&](double t) {
    const double rise = smooth_step(t / 0.13);
    const double hz = 320.0 + 620.0 * rise;
    phase += hz / kSampleRate;
    const double bubble = sine_at(phase) * percussive(t, 0.012, 0.05);
    const double sweep = 900.0 + 3200.0 * rise;
    const double breath =
        air.bandpass(noise.bipolar(), sweep, 1.4) * smooth_step(t / 0.06) * std::exp(-t / 0.07);
    return 0.55 * bubble + 0.35 * breath;
  });
  play_note(out, marimba, "g5", 0.09, 0.15, 0.45, 0.8f);
  play_note(out, marimba, "d6", 0.15, 0.3, 0.5, 0.9f);
  play_note(out, bell, "d7", 0.15, 0.3, 0.06, 0.7f);
  return with_room(out, RoomSettings{0.5, 0.5, 0.01, 300.0}, 0.25f, 0.3);
}

}  // namespace synth
