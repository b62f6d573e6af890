#pragma once
// A compact text notation for parts, one token per grid step:
//   a note ("e5", "f#4")  starts a note         "-"  holds the previous note one more step
//   "."                   rest                  "|"  bar line (checked: every bar must be full)
// Drum parts use "x" (hit), "o" (soft hit) and "." instead of notes.
#include <cstddef>
#include <string_view>
#include <vector>

namespace synth {

// Times are in beats from the start of the part.
struct NoteEvent {
  double start = 0.0;
  double length = 0.0;
  int midi = 0;
  float velocity = 1.0f;
};

struct GridFormat {
  int steps_per_bar = 8;
  double beats_per_step = 0.5;

  double beats_per_bar() const { return steps_per_bar * beats_per_step; }
  // Where step `step` of bar `bar` starts, in beats from the first bar.
  double beat_of(std::size_t bar, std::size_t step = 0) const {
    return static_cast<double>(bar) * beats_per_bar() + static_cast<double>(step) * beats_per_step;
  }
};

// Parses a melodic line. `part` names the line in error messages.
std::vector<NoteEvent> parse_melody(std::string_view text, std::string_view part, GridFormat format = {});

// Parses a rhythm of hits ("x", "o", "."); each hit lasts one step.
std::vector<NoteEvent> parse_hits(std::string_view text, std::string_view part, GridFormat format = {});

// Splits on whitespace.
std::vector<std::string_view> split_tokens(std::string_view text);

// Notes that start between beats are played softer (by `offbeat_velocity`), which gives
// a written line the lilt a player would give it.
std::vector<NoteEvent> accented(std::vector<NoteEvent> events, float offbeat_velocity);

// Moves every event later by `beats`.
std::vector<NoteEvent> shifted(std::vector<NoteEvent> events, double beats);

// Keeps the events that start inside bars [first_bar, last_bar] (counted from 0).
std::vector<NoteEvent> in_bars(const std::vector<NoteEvent>& events, int first_bar, int last_bar,
                               double beats_per_bar);

}  // namespace synth
