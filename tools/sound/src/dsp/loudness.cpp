/*
 * Filters a copy of the clip and hands it to the level meters: momentary loudness takes the
 * loudest window, average loudness the whole clip.
 */
#include "dsp/loudness.h"

#include "dsp/filter.h"
#include "dsp/levels.h"

namespace synth {
namespace {

constexpr double kBassCutHz = 40.0;
constexpr double kShelfHz = 1500.0;
constexpr double kShelfGainDb = 4.0;
constexpr double kMomentaryWindow = 0.4;

}  // namespace

Clip weighted(const Clip& clip) {
  Clip out = clip;
  // The highpassed part is added on top of the signal, so the 1 already there comes off: far above
  // the corner the gain is 1 + shelf.
  const double shelf = from_db(kShelfGainDb) - 1.0;
  for (auto& ch : out.channels) {
    Svf bass_cut;
    Svf presence;
    for (float& s : ch) {
      const float cut = bass_cut.highpass(s, kBassCutHz, 0.5);
      s = static_cast<float>(cut + shelf * presence.highpass(cut, kShelfHz, 0.707));
    }
  }
  return out;
}

double momentary_loudness_db(const Clip& clip) {
  return to_db(loudest_window_rms(weighted(clip), kMomentaryWindow));
}

double average_loudness_db(const Clip& clip) { return to_db(rms(weighted(clip))); }

}  // namespace synth
