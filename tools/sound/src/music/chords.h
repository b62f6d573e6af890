#pragma once
// Chord symbols, one chord per bar, and the parts derived from them (bass lines, comping).
#include <string>
#include <string_view>
#include <vector>

#include "music/grid.h"

namespace synth {

struct Chord {
  std::string symbol;
  int root = 0;                // pitch class 0..11
  std::vector<int> intervals;  // semitones above the root, starting with 0
};

// "C", "Am", "F#m", "G7", "Bb", "Fm", "Dm7", "Cmaj7", "Gsus4". Throws naming the symbol.
Chord parse_chord(std::string_view symbol);

// Whitespace-separated symbols, "|" allowed as a visual separator. `part` names it in errors.
std::vector<Chord> parse_progression(std::string_view text, std::string_view part);

// Each chord tone placed at the lowest pitch at or above `floor_midi`: close voicings that
// move little from chord to chord.
std::vector<int> voice_chord(const Chord& chord, int floor_midi);

// A one-bar pattern of roles applied to every chord: "r" root, "t" third, "f" fifth,
// "o" root an octave up, "-" hold, "." rest. Roots sit at or above `floor_midi`.
std::vector<NoteEvent> bass_line(const std::vector<Chord>& chords, std::string_view pattern, int floor_midi,
                                 std::string_view part, GridFormat format = {});

// A one-bar rhythm ("x" strike, "o" soft strike, "-" hold, ".") applied to every chord,
// striking the whole voiced chord each time.
std::vector<NoteEvent> comping(const std::vector<Chord>& chords, std::string_view rhythm, int floor_midi,
                               std::string_view part, GridFormat format = {});

// One event per chord tone, lasting the whole bar.
std::vector<NoteEvent> held_chords(const std::vector<Chord>& chords, int floor_midi, GridFormat format = {});

}  // namespace synth
