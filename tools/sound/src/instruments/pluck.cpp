// A plucked nylon string, ukulele-like: a burst of noise circulating in a tuned delay line
// whose averaging filter takes a little brightness off on every pass (Karplus-Strong).
// The delay is read between samples so high notes stay in tune with the rest of the band.
#include <cmath>
#include <numbers>
#include <vector>

#include "core/rng.h"
#include "dsp/filter.h"
#include "instruments/instruments.h"
#include "instruments/render.h"

namespace synth {
namespace {

constexpr double kRingSeconds = 1.1;   // time for an open string to fall about 60 dB
constexpr double kMuteSeconds = 0.06;  // how fast the fretting hand damps it after the gate
constexpr double kLevel = 5.0;         // brings a string up to the level of the other voices

class StringLoop {
 public:
  explicit StringLoop(double hz)
      // The two-point average adds half a sample of delay; take it off the line.
      : delay_(kSampleRate / hz - 0.5),
        history_(static_cast<std::size_t>(delay_) + 4, 0.0),
        feedback_(std::pow(10.0, -3.0 / (kRingSeconds * hz))) {}

  double next(double excitation) {
    const double out = excitation + feedback_ * 0.5 * (read(delay_) + read(delay_ + 1.0));
    at_ = (at_ + 1) % history_.size();
    history_[at_] = out;
    return out;
  }

 private:
  // The output `samples_ago` samples back, linearly interpolated.
  double read(double samples_ago) const {
    const auto whole = static_cast<std::size_t>(samples_ago);
    const double frac = samples_ago - static_cast<double>(whole);
    const std::size_t n = history_.size();
    const double a = history_[(at_ + n - whole + 1) % n];
    const double b = history_[(at_ + n - whole) % n];
    return a + (b - a) * frac;
  }

  double delay_;
  std::vector<double> history_;
  double feedback_;
  std::size_t at_ = 0;
};

}  // namespace

Mono pluck(const NoteSpec& note) {
  StringLoop string(note.hz);
  Rng noise(note.seed);
  // Nylon is mellow: the pick's noise goes through two poles; harder strokes are brighter.
  OnePole pick(900.0 + 1800.0 * note.velocity);
  OnePole pick_again(900.0 + 1800.0 * note.velocity);
  OnePole body(note.hz * 0.6);
  const double burst = 1.0 / note.hz;  // one period of excitation
  return render_for(note.gate + kMuteSeconds * 7.0, [&](double t) {
    // The burst is shaped by a half-sine window so the note starts from silence.
    const double window = t < burst ? std::sin(std::numbers::pi * t / burst) : 0.0;
    const double excitation = window > 0.0 ? pick_again.lowpass(pick.lowpass(noise.bipolar())) * window : 0.0;
    const double sound = body.highpass(static_cast<float>(string.next(excitation)));
    const double mute = t < note.gate ? 1.0 : std::exp(-(t - note.gate) / kMuteSeconds);
    return kLevel * sound * mute * note.velocity;
  });
}

}  // namespace synth
