/*
 * Turns chord symbols and one-bar step patterns into lists of timed notes. Progression text is
 * split into tokens and each becomes a root pitch class plus intervals. The three part builders
 * then give every chord one bar, take their pitches from the same voicing routine, and place the
 * notes with the grid format's beat arithmetic. Bad input ends in a runtime_error, and wherever a
 * part name is known the message starts with it.
 */
#include "music/chords.h"

#include <stdexcept>

#include "music/pitch.h"

namespace synth {
namespace {

struct Quality {
  std::string_view suffix;
  std::vector<int> intervals;
};

// Suffixes are compared whole, so the order of rows does not matter. Every row needs at least
// three intervals, starting with 0, because the bass roles index the second and third and the
// voicing's first note is taken as the root.
const std::vector<Quality>& qualities() {
  static const std::vector<Quality> table = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}, {"sus2", {0, 2, 7}},  {"add9", {0, 4, 7, 14}},
  };
  return table;
}

[[noreturn]] void fail(std::string_view part, const std::string& why) {
  throw std::runtime_error("part '" + std::string(part) + "': " + why);
}

// The step tokens of a one-bar pattern, checked for length.
std::vector<std::string_view> bar_pattern(std::string_view pattern, std::string_view part,
                                          GridFormat format) {
  // The tokens are views into the pattern's text, which must outlive them. A "|" counts as a step
  // here, unlike in a progression.
  auto tokens = split_tokens(pattern);
  if (static_cast<int>(tokens.size()) != format.steps_per_bar)
    fail(part, "pattern has " + std::to_string(tokens.size()) + " steps, expected " +
                   std::to_string(format.steps_per_bar));
  return tokens;
}

// Thirds and fifths are looked up by position, not by size: for a sus4 chord 't' yields the
// fourth, so a root of 36 gives 41.
int role_pitch(const Chord& chord, char role, int root_midi, std::string_view part) {
  switch (role) {
    case 'r':
      return root_midi;
    case 't':
      return root_midi + chord.intervals.at(1);
    case 'f':
      return root_midi + chord.intervals.at(2);
    case 'o':
      return root_midi + 12;
    default:
      fail(part, std::string("unknown bass role '") + role + "' (use r, t, f, o, -, .)");
  }
}

}  // namespace

// The root letter may be in either case, but the suffix must match exactly. "Bbm7" uses two
// characters for root 10 and leaves "m7".
Chord parse_chord(std::string_view symbol) {
  std::size_t used = 0;
  Chord chord;
  chord.symbol = std::string(symbol);
  try {
    chord.root = parse_pitch_class(symbol, used);
  } catch (const std::runtime_error&) {
    // Replaces the pitch parser's message, so the error quotes the whole chord symbol.
    throw std::runtime_error("bad chord '" + chord.symbol + "': expected a root letter a-g");
  }
  // A bare root leaves an empty suffix, which matches the major triad.
  const std::string_view suffix = symbol.substr(used);
  for (const auto& quality : qualities())
    if (quality.suffix == suffix) {
      chord.intervals = quality.intervals;
      return chord;
    }
  throw std::runtime_error("bad chord '" + chord.symbol + "': unknown quality '" + std::string(suffix) + "'");
}

std::vector<Chord> parse_progression(std::string_view text, std::string_view part) {
  std::vector<Chord> chords;
  for (const auto token : split_tokens(text)) {
    if (token == "|") continue;
    try {
      chords.push_back(parse_chord(token));
    } catch (const std::runtime_error& error) {
      fail(part, error.what());
    }
  }
  return chords;
}

// Tones come back in interval order, not sorted by pitch, so the root stays first. G7 over floor
// 60 gives 67, 71, 62, 65.
std::vector<int> voice_chord(const Chord& chord, int floor_midi) {
  std::vector<int> notes;
  for (int interval : chord.intervals) {
    int pitch = chord.root + interval % 12;
    while (pitch < floor_midi) pitch += 12;
    // Restores the octave removed by the modulo, keeping a ninth above the triad: for Cadd9 over
    // floor 60, interval 14 folds to 62 and ends at 74.
    notes.push_back(pitch + (interval / 12) * 12);
  }
  return notes;
}

std::vector<NoteEvent> bass_line(const std::vector<Chord>& chords, std::string_view pattern, int floor_midi,
                                 std::string_view part, GridFormat format) {
  const auto steps = bar_pattern(pattern, part, format);
  std::vector<NoteEvent> notes;
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const int root = voice_chord(chords[bar], floor_midi).front();
    // Reset for each bar, so a pattern that opens with "-" does not prolong the previous bar's
    // last note.
    bool sounding = false;
    for (std::size_t s = 0; s < steps.size(); ++s) {
      const double start = format.beat_of(bar, s);
      const std::string_view step = steps[s];
      if (step == "-") {
        // The flag also keeps back() from being called on an empty list; a hold after a rest is
        // ignored.
        if (sounding) notes.back().length += format.beats_per_step;
      } else if (step == ".") {
        sounding = false;
      } else {
        if (step.size() != 1) fail(part, "bass role '" + std::string(step) + "' should be one letter");
        notes.push_back({start, format.beats_per_step, role_pitch(chords[bar], step[0], root, part), 1.0f});
        sounding = true;
      }
    }
  }
  return notes;
}

std::vector<NoteEvent> comping(const std::vector<Chord>& chords, std::string_view rhythm, int floor_midi,
                               std::string_view part, GridFormat format) {
  const auto steps = bar_pattern(rhythm, part, format);
  std::vector<NoteEvent> notes;
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const auto voicing = voice_chord(chords[bar], floor_midi);
    // Notes from strike_begin onward belong to the strike that a hold may lengthen. Starting at
    // the end of the list leaves that range empty until the bar's first strike.
    std::size_t strike_begin = notes.size();
    for (std::size_t s = 0; s < steps.size(); ++s) {
      const double start = format.beat_of(bar, s);
      const std::string_view step = steps[s];
      if (step == "x" || step == "o") {
        strike_begin = notes.size();
        for (int pitch : voicing)
          notes.push_back({start, format.beats_per_step, pitch, step == "x" ? 1.0f : 0.6f});
      } else if (step == "-") {
        for (std::size_t i = strike_begin; i < notes.size(); ++i) notes[i].length += format.beats_per_step;
      } else if (step == ".") {
        // Empties the range again, so a "-" after a rest lengthens nothing.
        strike_begin = notes.size();
      } else {
        fail(part, "unknown comping step '" + std::string(step) + "' (use x, o, -, .)");
      }
    }
  }
  return notes;
}

// All tones of a bar share one start and are adjacent in the list. In the default format, bar 2
// starts at beat 8 and its notes last 4 beats.
std::vector<NoteEvent> held_chords(const std::vector<Chord>& chords, int floor_midi, GridFormat format) {
  std::vector<NoteEvent> notes;
  for (std::size_t bar = 0; bar < chords.size(); ++bar)
    for (int pitch : voice_chord(chords[bar], floor_midi))
      notes.push_back({format.beat_of(bar), format.beats_per_bar(), pitch, 1.0f});
  return notes;
}

}  // namespace synth
