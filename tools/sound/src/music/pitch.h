#pragma once
// Note names and frequencies (equal temperament, A4 = 440 Hz, C4 = MIDI 60).
#include <string_view>

namespace synth {

// "c4", "f#3", "Bb5" -> MIDI number. Throws std::runtime_error naming the token on bad input.
int parse_note(std::string_view name);

// Pitch class 0..11 of a note letter with an optional '#' or 'b' ("C", "f#", "Bb").
// Returns the count of characters used through `used`. Throws on bad input.
int parse_pitch_class(std::string_view text, std::size_t& used);

double midi_to_hz(double midi);

}  // namespace synth
