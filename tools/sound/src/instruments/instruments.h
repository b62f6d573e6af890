#pragma once
// The voices of the synthesiser. Each renders one note into a fresh mono buffer that
// includes its release tail; the caller places and mixes it.
#include <cstdint>

#include "core/audio.h"

namespace synth {

struct NoteSpec {
  double hz = 440.0;
  double gate = 0.25;      // seconds the key is held
  float velocity = 1.0f;   // 0..1
  std::uint64_t seed = 1;  // for any noise in the voice
};

// Melody: a soft filtered pulse with a touch of delayed vibrato.
Mono lead(const NoteSpec& note);
// Mallets: a marimba-like wooden bar, and a glassy bell for sparkles.
Mono marimba(const NoteSpec& note);
Mono bell(const NoteSpec& note);
// Chords: an electric-piano tone struck on the beat, and a slow warm pad under it.
Mono keys(const NoteSpec& note);
Mono pad(const NoteSpec& note);
// Strums: a plucked nylon string.
Mono pluck(const NoteSpec& note);
// Low end: a round plucked bass.
Mono bass(const NoteSpec& note);
// Fanfares: a bright synth brass with a swelling filter.
Mono brass(const NoteSpec& note);

// Drum kit; `note.hz` is ignored, `velocity` and `seed` matter.
Mono kick(const NoteSpec& note);
Mono snare(const NoteSpec& note);
Mono closed_hat(const NoteSpec& note);
Mono open_hat(const NoteSpec& note);
Mono shaker(const NoteSpec& note);

}  // namespace synth
