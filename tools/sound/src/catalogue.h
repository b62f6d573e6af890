#pragma once
// Every sound the game plays, how it is made and how loud it should be.
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/audio.h"

namespace synth {

enum class SoundKind {
  effect,       // mono, faded at both ends
  music_loop,   // stereo, one seamless period: no fades, levelled on its average
  music_sting,  // stereo, faded at both ends
};

struct SoundEntry {
  std::string_view id;
  SoundKind kind;
  // Target loudness in dB, ear-weighted (see dsp/loudness.h): the whole-clip average for
  // loops, otherwise the loudest 400 ms (or the whole clip when it is shorter).
  double target_db;
  Clip (*render)();
};

const std::vector<SoundEntry>& catalogue();

// Throws std::runtime_error listing the known ids when `id` is not one of them.
const SoundEntry& find_sound(std::string_view id);

// No level may come closer to full scale than this (dBFS): room for the encoder's ripple.
inline constexpr double kPeakCeilingDb = -3.0;
// Peaks up to this much over the ceiling are softly limited rather than the gain lowered.
inline constexpr double kMaxLimitingDb = 2.0;
// Silence in front of every clip that is not a loop (5.8 ms).
inline constexpr std::size_t kLeadInFrames = 256;

// The loudness that `target_db` is compared with.
double loudness_db(const Clip& clip, SoundKind kind);

// Renders the sound, trims and fades its edges as its kind asks, and sets its level.
Clip render_sound(const SoundEntry& entry);

}  // namespace synth
