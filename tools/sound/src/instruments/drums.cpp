// A light drum kit. Everything is short and rounded off at the top, so the percussion
// keeps time without getting tiring over a long play session.
#include <cmath>

#include "core/rng.h"
#include "dsp/filter.h"
#include "dsp/oscillator.h"
#include "instruments/instruments.h"
#include "instruments/render.h"

namespace synth {
namespace {

// Filtered noise with a percussive envelope: the core of hats and shakers.
Mono noise_hit(const NoteSpec& note, double centre_hz, double q, double attack, double decay) {
  Rng noise(note.seed);
  Svf band;
  OnePole air(centre_hz * 0.6);
  return render_for(attack + decay * 7.0, [&](double t) {
    const float shaped = band.bandpass(noise.bipolar(), centre_hz, q);
    return air.highpass(shaped) * percussive(t, attack, decay) * note.velocity;
  });
}

}  // namespace

Mono kick(const NoteSpec& note) {
  Rng noise(note.seed);
  OnePole click(2500.0);
  double phase = 0.0;
  return render_for(0.9, [&](double t) {  // long enough for the body to fall to -60 dB
    const double hz = 52.0 + 95.0 * std::exp(-t / 0.028);
    phase += hz / kSampleRate;
    const double body = sine_at(phase) * percussive(t, 0.0015, 0.13);
    const double tap = click.lowpass(noise.bipolar()) * percussive(t, 0.0003, 0.003);
    return (body + 0.4 * tap) * note.velocity;
  });
}

Mono snare(const NoteSpec& note) {
  Rng noise(note.seed);
  Svf band;
  OnePole top(9000.0);
  return render_for(0.5, [&](double t) {
    // Three quick bursts, like hands clapping slightly apart, over a short drum tone.
    double bursts = 0.0;
    for (double start : {0.0, 0.009, 0.018}) bursts += percussive(t - start, 0.0008, 0.007);
    const double tail = percussive(t - 0.018, 0.001, 0.07);
    const double hiss = top.lowpass(band.bandpass(noise.bipolar(), 1900.0, 0.9));
    const double tone = sine_at(185.0 * t) * percussive(t, 0.001, 0.04);
    return (hiss * (0.5 * bursts + 1.1 * tail) + 0.35 * tone) * note.velocity;
  });
}

Mono closed_hat(const NoteSpec& note) { return noise_hit(note, 9000.0, 0.9, 0.0008, 0.022); }

Mono open_hat(const NoteSpec& note) { return noise_hit(note, 8500.0, 0.8, 0.002, 0.13); }

Mono shaker(const NoteSpec& note) { return noise_hit(note, 6500.0, 1.2, 0.012, 0.03); }

}  // namespace synth
