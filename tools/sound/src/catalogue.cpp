#include "catalogue.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "dsp/levels.h"
#include "dsp/loudness.h"
#include "effects/effects.h"
#include "scores/scores.h"

namespace synth {
namespace {

template <Mono (*Effect)()>
Clip mono_clip() {
  Clip clip;
  clip.channels.push_back(Effect());
  return clip;
}

}  // namespace

double loudness_db(const Clip& clip, SoundKind kind) {
  return kind == SoundKind::music_loop ? average_loudness_db(clip) : momentary_loudness_db(clip);
}

const std::vector<SoundEntry>& catalogue() {
  // Levels: events the player should notice sit a little above the music's average
  // (-21); sounds that come with every tap or in quick runs sit at or below it so they
  // never nag, the boarding pip (eight a second) and the coin (in bursts) lowest of all.
  static const std::vector<SoundEntry> entries = {
      {"music_ingame", SoundKind::music_loop, -21.0, music_ingame},
      {"music_lose", SoundKind::music_sting, -19.0, music_lose},
      {"ui_popup_win", SoundKind::effect, -17.0, mono_clip<ui_popup_win>},
      {"ui_popup_lose", SoundKind::effect, -19.0, mono_clip<ui_popup_lose>},
      {"ui_new_popup", SoundKind::effect, -19.0, mono_clip<ui_new_popup>},
      {"ui_purchase", SoundKind::effect, -18.0, mono_clip<ui_purchase>},
      {"ui_click", SoundKind::effect, -21.0, mono_clip<ui_click>},
      // Up to ten coins land in a quarter second; the burst adds about 10 dB.
      {"coin_add", SoundKind::effect, -26.0, mono_clip<coin_add>},
      {"car_move_to_pick_up", SoundKind::effect, -21.0, mono_clip<car_move_to_pick_up>},
      {"car_blocked", SoundKind::effect, -19.0, mono_clip<car_blocked>},
      {"car_passenger_pick_up", SoundKind::effect, -26.0, mono_clip<car_passenger_pick_up>},
      {"car_full_move", SoundKind::effect, -19.0, mono_clip<car_full_move>},
  };
  return entries;
}

const SoundEntry& find_sound(std::string_view id) {
  std::string known;
  for (const auto& entry : catalogue()) {
    if (entry.id == id) return entry;
    known += (known.empty() ? "" : ", ") + std::string(entry.id);
  }
  throw std::runtime_error("unknown sound id '" + std::string(id) + "' (known: " + known + ")");
}

Clip render_sound(const SoundEntry& entry) {
  Clip clip = entry.render();
  if (clip.frames() == 0) throw std::runtime_error(std::string(entry.id) + ": rendered no samples");
  if (entry.kind == SoundKind::music_loop) {
    // Start a few milliseconds before the downbeat, on a frame near silence.
    rotate_to_quiet_start(clip, 0.008);
  } else {
    // Tails below -50 dB of the peak are inaudible under the game's music; cut them and
    // round off the end so the clip stops in silence.
    trim_tail(clip, to_db(peak(clip)) - 50.0, 0.01);
    fade_edges(clip, 0.001, std::min(0.08, 0.15 * frame_to_seconds(clip.frames())));
    // A few milliseconds of silence in front let the encoder's first block start from
    // nothing; without it the decoded file begins on codec noise instead of zero.
    for (auto& channel : clip.channels) channel.insert(channel.begin(), kLeadInFrames, 0.0f);
  }
  if (peak(clip) <= 0.0) throw std::runtime_error(std::string(entry.id) + ": rendered silence");
  double gain = from_db(entry.target_db - loudness_db(clip, entry.kind));
  // Peaks may overshoot the ceiling by a little and be bent under it; beyond that the
  // whole sound is turned down instead, so limiting never becomes audible distortion.
  const double overshoot_db = to_db(peak(clip) * gain) - kPeakCeilingDb;
  if (overshoot_db > kMaxLimitingDb) gain *= from_db(kMaxLimitingDb - overshoot_db);
  apply_gain(clip, gain);
  soft_limit(clip, from_db(kPeakCeilingDb - 2.0 * kMaxLimitingDb), from_db(kPeakCeilingDb));
  return clip;
}

}  // namespace synth
