// The in-game loop. Form: A (bars 1-8) the tune on the lead, B (9-16) a lift on
// marimba with a pad under it, C (17-24) the tune's answer on the lead with bells on top,
// whose last bar turns back to bar 1. Every part is written one bar per line.
#include <string>

#include "music/chords.h"
#include "music/grid.h"
#include "music/pitch.h"
#include "music/sequencer.h"
#include "scores/scores.h"

namespace synth {
namespace {

constexpr const char* kChords =
    "C G Am F   C G Am F "
    "F G Em Am  F G C C "
    "Dm G C Am  F G C G";

constexpr const char* kMelody =
    // A
    "e5 -  d5 c5 d5 -  e5 g5 |  -  -  d5 -  b4 -  g4 .  | "
    "a4 -  c5 e5 a5 -  g5 e5 |  f5 -  e5 c5 a4 -  .  .  | "
    "e5 -  d5 c5 d5 -  e5 g5 |  -  -  a5 g5 f5 -  d5 b4 | "
    "c5 -  e5 -  a5 -  g5 e5 |  f5 -  -  -  g5 -  -  .  | "
    // B
    "a5 -  g5 a5 c6 -  a5 .  |  b5 -  a5 b5 d6 -  b5 .  | "
    "g5 -  e5 g5 b5 -  a5 g5 |  a5 -  -  -  e5 -  .  .  | "
    "f5 -  e5 f5 a5 -  c6 .  |  b5 -  d6 -  b5 a5 g5 .  | "
    "c6 -  -  -  g5 -  e5 -  |  g5 -  -  -  .  .  .  .  | "
    // C
    "d5 .  f5 .  a5 -  g5 f5 |  g5 -  d5 -  b4 -  d5 .  | "
    "e5 .  g5 .  c6 -  b5 g5 |  a5 -  -  e5 c5 -  .  .  | "
    "f5 -  a5 -  c6 -  a5 f5 |  g5 -  b5 -  d6 -  b5 g5 | "
    "c6 -  -  -  g5 -  e5 -  |  d5 -  -  -  b4 -  d5 .  |";

// Bass and keys follow the chords with one-bar patterns (see music/chords.h).
constexpr const char* kBassPlain = "r - . r - . f .";
constexpr const char* kBassBusy = "r - . r - . f o";
constexpr const char* kKeysRhythm = "x - . o - . x -";
constexpr const char* kStrumRhythm = "x . x o . o x o";  // down, down-up, up-down-up

// Drums, one bar each, eighth notes; the fill closes every eight bars.
constexpr const char* kKick = "x . . . x . . .";
constexpr const char* kKickBusy = "x . . x x . . .";
constexpr const char* kSnare = ". . x . . . x .";
constexpr const char* kSnareFill = ". . x . . . x o";
constexpr const char* kHat = "o x o x o x o x";
constexpr const char* kOpenHat = ". . . . . . . x";
constexpr const char* kShaker16 = ". o . x . o . x . o . x . o . x";

// The sections of the form as bar ranges, counted from 0.
struct Bars {
  int first;
  int last;
};
constexpr Bars kA{0, 7};
constexpr Bars kB{8, 15};
constexpr Bars kC{16, 23};
constexpr Bars kBAndC{8, 23};

std::vector<NoteEvent> during(const std::vector<NoteEvent>& events, Bars bars) {
  return in_bars(events, bars.first, bars.last, 4.0);
}

std::string repeat_bars(const char* bar, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(bar) + " | ";
  return text;
}

// Bars 1..24 of a drum line: `plain` everywhere, `section_end` in bars 8, 16 and 24.
std::string drum_line(const char* plain, const char* section_end) {
  std::string text;
  for (int section = 0; section < 3; ++section) text += repeat_bars(plain, 7) + repeat_bars(section_end, 1);
  return text;
}

// Bars 1..24 where only every other bar (2, 4, ...) sounds: open hats that lift each phrase.
std::string every_second_bar(const char* bar) {
  std::string text;
  for (int i = 0; i < kIngameBars / 2; ++i) text += repeat_bars(". . . . . . . .", 1) + repeat_bars(bar, 1);
  return text;
}

void add_drums(Bus& bus, const Tempo& tempo) {
  const GridFormat sixteenths{16, 0.25};
  auto kicks = parse_hits(repeat_bars(kKick, 8) + repeat_bars(kKickBusy, 16), "kick");
  play_part(bus, kicks, kick, tempo, {0.55f, 0.0f, 0.0f}, true, 1);
  play_part(bus, parse_hits(drum_line(kSnare, kSnareFill), "snare"), snare, tempo, {0.45f, 0.05f, 0.25f},
            true, 2);
  play_part(bus, parse_hits(drum_line(kHat, kHat), "hat"), closed_hat, tempo, {0.45f, 0.3f, 0.1f}, true, 3);
  play_part(bus, parse_hits(every_second_bar(kOpenHat), "open hat"), open_hat, tempo, {0.18f, 0.3f, 0.2f},
            true, 4);
  auto shakes = parse_hits(repeat_bars(kShaker16, kIngameBars), "shaker", sixteenths);
  play_part(bus, during(shakes, kBAndC), shaker, tempo, {0.13f, -0.4f, 0.15f}, true, 5);
}

void add_harmony(Bus& bus, const Tempo& tempo) {
  const auto chords = parse_progression(kChords, "chords");
  const auto bass_notes = bass_line(chords, kBassPlain, parse_note("c2"), "bass");
  const auto busy_bass = bass_line(chords, kBassBusy, parse_note("c2"), "bass");
  PartMix bass_mix{0.36f, 0.0f, 0.0f};
  bass_mix.gate_fraction = 0.8;
  play_part(bus, during(bass_notes, kA), bass, tempo, bass_mix, true, 6);
  play_part(bus, during(busy_bass, kBAndC), bass, tempo, bass_mix, true, 6);

  // Keys carry the chords throughout, a strummed string joins them in A and C; in B the
  // keys step forward instead, over the pad.
  const auto stabs = comping(chords, kKeysRhythm, parse_note("g3"), "keys");
  PartMix keys_mix{0.15f, -0.25f, 0.3f};
  keys_mix.gate_fraction = 0.7;
  play_part(bus, during(stabs, kA), keys, tempo, keys_mix, true, 7);
  play_part(bus, during(stabs, kC), keys, tempo, keys_mix, true, 7);
  keys_mix.gain = 0.2f;
  play_part(bus, during(stabs, kB), keys, tempo, keys_mix, true, 7);

  const auto strums = comping(chords, kStrumRhythm, parse_note("c4"), "strum");
  PartMix strum_mix{0.13f, 0.3f, 0.25f};
  strum_mix.gate_fraction = 0.8;
  strum_mix.strum = 0.012;
  play_part(bus, during(strums, kA), pluck, tempo, strum_mix, true, 13);
  play_part(bus, during(strums, kC), pluck, tempo, strum_mix, true, 13);

  PartMix pad_mix{0.06f, 0.25f, 0.5f};
  pad_mix.gate_fraction = 1.0;
  play_part(bus, during(held_chords(chords, parse_note("e3")), kBAndC), pad, tempo, pad_mix, true, 8);
}

void add_melody(Bus& bus, const Tempo& tempo) {
  const auto tune = accented(parse_melody(kMelody, "melody"), 0.8f);
  PartMix lead_mix{0.36f, 0.0f, 0.3f};
  lead_mix.gate_fraction = 0.85;
  play_part(bus, during(tune, kA), lead, tempo, lead_mix, true, 9);
  play_part(bus, during(tune, kC), lead, tempo, lead_mix, true, 9);

  PartMix marimba_mix{0.42f, 0.12f, 0.35f};
  play_part(bus, during(tune, kB), marimba, tempo, marimba_mix, true, 10);
  PartMix soft_lead = lead_mix;
  soft_lead.gain = 0.12f;
  soft_lead.transpose = -12;
  play_part(bus, during(tune, kB), lead, tempo, soft_lead, true, 11);

  PartMix bell_mix{0.07f, -0.2f, 0.5f};
  bell_mix.transpose = 12;
  play_part(bus, during(tune, kC), bell, tempo, bell_mix, true, 12);
}

}  // namespace

Clip as_clip(Stereo mix) {
  Clip clip;
  clip.channels.push_back(std::move(mix.left));
  clip.channels.push_back(std::move(mix.right));
  return clip;
}

Clip music_ingame() {
  const Tempo tempo{kIngameBpm};
  Bus bus(tempo.frame(kIngameBars * 4.0));
  add_drums(bus, tempo);
  add_harmony(bus, tempo);
  add_melody(bus, tempo);
  return as_clip(mix_down(bus, RoomSettings{0.72, 0.45, 0.015, 250.0}, true));
}

}  // namespace synth
