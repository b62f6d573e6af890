// Reward sounds: the coin that lands in the counter and the purchase that went through.
// Both live in the same bright register so the player learns them as "you got something".
#include <cmath>

#include "core/rng.h"
#include "dsp/envelope.h"
#include "dsp/filter.h"
#include "dsp/oscillator.h"
#include "effects/effects.h"
#include "effects/sketch.h"
#include "instruments/render.h"

namespace synth {
namespace {

// One metallic ping: a square softened by a lowpass, with a sine and its octave on top.
// It rings until it has fallen about 60 dB.
Mono coin_ping(double hz, double decay) {
  const double length = decay * 7.0;
  Oscillator edge(Wave::square);
  Svf soften;
  return render_for(length, [&](double t) {
    const double tone = soften.lowpass(edge.next(hz, 0.5), 3.2 * hz, 0.7) * 0.5 + 0.5 * sine_at(hz * t) +
                        0.15 * sine_at(hz * 2.0 * t) * std::exp(-t / 0.04);
    return tone * percussive(t, 0.0015, decay);
  });
}

}  // namespace

// The classic two-step coin: a quick low ping straight into a higher ringing one. Coins
// arrive in bursts of up to ten within a quarter second, so it is short and the copies
// blend into a jingle rather than a smear.
Mono coin_add() {
  Mono out;
  place(out, coin_ping(987.77, 0.025), 0.0, 0.6f);    // B5
  place(out, coin_ping(1318.5, 0.055), 0.05, 0.75f);  // E6
  return with_room(out, RoomSettings{0.3, 0.5, 0.006, 400.0}, 0.12f, 0.15);
}

// A purchase: a quick rising major arpeggio on bells over a soft thump, with a shower of
// little coin pings that settles into a chord.
Mono ui_purchase() {
  Mono out;
  Rng scatter(31);
  OnePole thump_tone(300.0);
  place(out,
        render_for(0.25,
                   [&](double t) {
                     return thump_tone.lowpass(static_cast<float>(sine_at(110.0 * t - 40.0 * t * t))) *
                            percussive(t, 0.003, 0.05);
                   }),
        0.0, 0.5f);
  const char* arpeggio[] = {"c6", "e6", "g6", "c7"};
  for (int i = 0; i < 4; ++i) {
    const double ring = i == 3 ? 0.5 : 0.2;  // the top note is left to ring
    play_note(out, bell, arpeggio[i], 0.05 * i, ring, 0.32f, 0.8f + 0.05f * static_cast<float>(i));
  }
  play_note(out, marimba, "c6", 0.0, 0.15, 0.35, 0.9f);
  play_note(out, marimba, "g6", 0.15, 0.3, 0.3, 0.9f);
  static constexpr double kShimmer[] = {2093.0, 2637.0, 3136.0, 3520.0};  // C7 E7 G7 A7
  for (int i = 0; i < 7; ++i) {
    const double at = 0.18 + 0.045 * i + 0.02 * scatter.uniform();
    const double hz = kShimmer[scatter.next() % 4];
    place(out, coin_ping(hz, 0.05), at, 0.12f * static_cast<float>(1.0 - i * 0.09));
  }
  return with_room(out, RoomSettings{0.55, 0.45, 0.012, 350.0}, 0.3f, 0.5);
}

}  // namespace synth
