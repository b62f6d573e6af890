// Car and guest sounds. These play constantly, so each one is soft, rounded and short.
// The toy-car engine is a low saw pulsing at a "putt" rate under a lowpass, the motion a
// sweep of filtered noise.
#include <cmath>
#include <numbers>

#include "core/rng.h"
#include "dsp/envelope.h"
#include "dsp/filter.h"
#include "dsp/oscillator.h"
#include "effects/effects.h"
#include "effects/sketch.h"
#include "instruments/render.h"

namespace synth {
namespace {

// How a drive-off is shaped: the engine's pitch curve and the whoosh's filter sweep.
struct Drive {
  double length;
  double idle_hz;     // engine pitch at rest
  double rev_hz;      // engine pitch at the top of the rev
  double rev_time;    // seconds to reach the top
  double sweep_low;   // whoosh band at the start and the end
  double sweep_high;  // whoosh band as the car passes
  double engine_gain;
  double whoosh_gain;
};

Mono drive_off(const Drive& d, std::uint64_t seed) {
  Oscillator engine(Wave::saw);
  Oscillator putt(Wave::sine);
  Svf engine_tone;
  Rng noise(seed);
  Svf whoosh_band;
  return render_for(d.length, [&](double t) {
    const double x = t / d.length;
    const double rev = smooth_step(t / d.rev_time);
    // After the top the pitch sinks a little, as a passing car's does.
    const double settle = 1.0 - 0.25 * smooth_step((t - d.rev_time) / 0.3);
    const double hz = d.idle_hz + (d.rev_hz - d.idle_hz) * rev * settle;
    const double pulse = 0.75 + 0.25 * putt.next(hz * 0.25);
    const double motor = engine_tone.lowpass(engine.next(hz), 250.0 + 5.0 * hz, 0.8) * pulse;
    const double pass = std::sin(std::numbers::pi * x);  // rises then falls
    const double band = d.sweep_low + (d.sweep_high - d.sweep_low) * pass;
    const double air = whoosh_band.bandpass(noise.bipolar(), band, 1.3);
    const double shape = smooth_step(t / 0.03) * smooth_step((d.length - t) / (0.6 * d.length));
    return (d.engine_gain * motor + d.whoosh_gain * air * pass) * shape;
  });
}

}  // namespace

Mono car_move_to_pick_up() { return drive_off({0.48, 80.0, 125.0, 0.16, 500.0, 2300.0, 0.45, 0.5}, 51); }

// A full car leaves: a longer, happier rev with a small two-note chime to say "done".
Mono car_full_move() {
  Mono out = drive_off({0.95, 70.0, 150.0, 0.45, 450.0, 2600.0, 0.45, 0.45}, 52);
  play_note(out, bell, "e6", 0.0, 0.25, 0.18f, 0.8f);
  play_note(out, bell, "a6", 0.08, 0.35, 0.2f, 0.9f);
  return out;
}

// A soft rubbery bonk: a low sine whose pitch dips on impact, plus a quick hollow overtone.
Mono car_blocked() {
  double phase = 0.0;
  Oscillator wobble(Wave::sine);
  OnePole soften(2600.0);
  return render_for(0.3, [&](double t) {
    // Pitched high enough (about 280 Hz falling from 440) to be heard on a phone speaker.
    const double wiggle = 1.0 + 0.04 * wobble.next(16.0) * std::exp(-t / 0.08);
    const double hz = (280.0 + 160.0 * std::exp(-t / 0.018)) * wiggle;
    phase += hz / kSampleRate;
    const double body = sine_at(phase) * percussive(t, 0.002, 0.06);
    const double hollow = sine_at(phase * 2.4) * percussive(t, 0.001, 0.025);
    return soften.lowpass(static_cast<float>(0.9 * body + 0.35 * hollow));
  });
}

// A guest sits down. It repeats eight times a second while a car boards, so it is a tiny
// rounded "pip": a sine that glides up a touch, with almost no overtones.
Mono car_passenger_pick_up() {
  double phase = 0.0;
  return render_for(0.1, [&](double t) {
    const double hz = 720.0 + 90.0 * smooth_step(t / 0.012);
    phase += hz / kSampleRate;
    const double tone = sine_at(phase) + 0.12 * sine_at(phase * 2.0) * std::exp(-t / 0.01);
    return tone * percussive(t, 0.003, 0.022);
  });
}

}  // namespace synth
