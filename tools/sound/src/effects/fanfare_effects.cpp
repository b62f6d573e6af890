// Result sounds. The win fanfare climbs a major arpeggio on brass into a held chord with
// bells sparkling over it; the lose sound is a gentle, slightly comic sigh downwards that
// stays warm so that losing never feels harsh.
#include <cmath>

#include "core/rng.h"
#include "dsp/envelope.h"
#include "dsp/filter.h"
#include "dsp/oscillator.h"
#include "effects/effects.h"
#include "effects/sketch.h"
#include "instruments/instruments.h"
#include "instruments/render.h"
#include "music/pitch.h"

namespace synth {
namespace {

// A soft swish of bright noise, like a cymbal touched with a brush.
Mono brush_swell(double length, std::uint64_t seed) {
  Rng noise(seed);
  Svf band;
  return render_for(length, [&](double t) {
    return band.bandpass(noise.bipolar(), 7000.0, 0.7) * percussive(t, 0.004, length / 6.0);
  });
}

}  // namespace

Mono ui_popup_win() {
  Mono out;
  const char* climb[] = {"c5", "e5", "g5"};
  for (int i = 0; i < 3; ++i) {
    play_note(out, brass, climb[i], 0.11 * i, 0.08, 0.32f, 0.85f);
    play_note(out, marimba, climb[i], 0.11 * i, 0.08, 0.25f, 0.9f);
  }
  const double hit = 0.34;
  for (const char* tone : {"c5", "e5", "g5", "c6"}) play_note(out, brass, tone, hit, 0.85, 0.2f, 1.0f);
  play_note(out, bass, "c3", hit, 0.8, 0.35f);
  play_note(out, kick, "c2", hit, 0.1, 0.5f);
  place(out, brush_swell(1.2, 41), hit, 0.16f);
  // Sparkles: a rising run of bell notes from the major pentatonic over the held chord.
  const char* sparkle[] = {"e6", "g6", "a6", "c7", "d7", "e7", "g7"};
  Rng jitter(42);
  for (int i = 0; i < 7; ++i)
    play_note(out, bell, sparkle[i], hit + 0.06 + 0.07 * i + 0.01 * jitter.uniform(), 0.45, 0.11f,
              0.9f - 0.06f * static_cast<float>(i));
  return with_room(out, RoomSettings{0.7, 0.4, 0.015, 300.0}, 0.35f, 0.8);
}

Mono ui_popup_lose() {
  // Two mallet notes falling a third, then a held note that sags by a semitone.
  Mono out;
  play_note(out, marimba, "g4", 0.0, 0.2, 0.45f, 0.9f);
  play_note(out, marimba, "e4", 0.2, 0.25, 0.45f, 0.85f);
  Oscillator body(Wave::triangle);
  Oscillator wobble(Wave::sine);
  Svf soften;
  const double start_hz = midi_to_hz(parse_note("eb4"));
  const Adsr amp{0.04, 0.4, 0.7, 0.1};
  place(out,
        render_for(0.6 + amp.tail(),
                   [&](double t) {
                     const double sag = -1.0 * smooth_step((t - 0.15) / 0.45);
                     const double hz = start_hz * semitones(sag + 0.15 * wobble.next(4.5));
                     const double tone = soften.lowpass(body.next(hz), 2200.0, 0.7);
                     return tone * amp.level(t, 0.6);
                   }),
        0.42, 0.55f);
  return with_room(out, RoomSettings{0.6, 0.5, 0.012, 250.0}, 0.3f, 0.6);
}

}  // namespace synth
