// The lose sting: one and a half bars at 110 bpm. The chord goes F, F minor, C while the
// inner voice slides a, a-flat, g: the minor chord gives the sigh, the C at the end keeps
// it friendly. The melody walks down and leans on the a-flat before settling.
#include <algorithm>

#include "dsp/levels.h"
#include "music/grid.h"
#include "music/sequencer.h"
#include "scores/scores.h"

namespace synth {
namespace {

constexpr double kBpm = 110.0;
const GridFormat kGrid{12, 0.5};

constexpr const char* kMelody = "c6 b5 a5 g5 ab5 -  g5 -  -  -  -  .";
constexpr const char* kVoices[] = {
    "a4 -  -  -  ab4 - g4 -  -  -  -  -",
    "f4 -  -  -  f4  - e4 -  -  -  -  -",
    "c4 -  -  -  c4  - c4 -  -  -  -  -",
};
constexpr const char* kBass = "f2 -  -  -  f2 -  c2 -  -  -  -  -";
constexpr const char* kBells = ".  .  .  .  .  .  c6 -  -  -  -  -";

}  // namespace

Clip music_lose() {
  const Tempo tempo{kBpm};
  Bus bus;
  PartMix lead_mix{0.4f, 0.0f, 0.35f};
  lead_mix.gate_fraction = 0.95;
  play_part(bus, parse_melody(kMelody, "lose melody", kGrid), lead, tempo, lead_mix, false, 21);
  PartMix keys_mix{0.2f, -0.2f, 0.35f};
  keys_mix.gate_fraction = 0.95;
  for (const char* voice : kVoices)
    play_part(bus, parse_melody(voice, "lose keys", kGrid), keys, tempo, keys_mix, false, 22);
  PartMix pad_mix{0.08f, 0.25f, 0.5f};
  pad_mix.gate_fraction = 1.0;
  for (const char* voice : kVoices)
    play_part(bus, parse_melody(voice, "lose pad", kGrid), pad, tempo, pad_mix, false, 23);
  PartMix bass_mix{0.4f, 0.0f, 0.0f};
  bass_mix.gate_fraction = 0.95;
  play_part(bus, parse_melody(kBass, "lose bass", kGrid), bass, tempo, bass_mix, false, 24);
  PartMix bell_mix{0.12f, 0.3f, 0.5f};
  play_part(bus, parse_melody(kBells, "lose bells", kGrid), bell, tempo, bell_mix, false, 25);

  Clip clip = as_clip(mix_down(bus, RoomSettings{0.7, 0.45, 0.015, 250.0}, false, 0.5));
  // The sting ends by fading out the held chord, so it never runs past four seconds.
  for (auto& channel : clip.channels) channel.resize(std::min(channel.size(), seconds_to_frames(3.8)));
  fade_edges(clip, 0.002, 0.6);
  return clip;
}

}  // namespace synth
