/*
 * Reads the text notation into timed events and offers small filters over the resulting lists.
 * Both parsers run the same loop: a bar line is checked first, any other token is turned into an
 * event, a hold or a rest, and then the reader advances one step. A final check covers the last
 * bar. The filters return new lists and leave the caller's events untouched.
 */
#include "music/grid.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

#include "music/pitch.h"

namespace synth {
namespace {

// Keeps two counts: step runs through the whole part and gives the time, while step_in_bar
// restarts at each bar line and only checks that bars are full.
struct GridReader {
  std::string_view part;
  GridFormat format;
  int bar = 0;
  int step_in_bar = 0;
  long step = 0;

  [[noreturn]] void fail(const std::string& why) const {
    throw std::runtime_error("part '" + std::string(part) + "', bar " + std::to_string(bar + 1) + ": " + why);
  }

  // Returns true when the token was a bar line.
  bool bar_line(std::string_view token) {
    if (token != "|") return false;
    // A leading or doubled "|" fails too, since the bar it closes has 0 steps.
    if (step_in_bar != format.steps_per_bar)
      fail("has " + std::to_string(step_in_bar) + " steps, expected " + std::to_string(format.steps_per_bar));
    ++bar;
    step_in_bar = 0;
    return true;
  }

  // Multiplying from the step count avoids the rounding that repeated addition could build up.
  // Step 9 at half a beat is 4.5.
  double beat() const { return static_cast<double>(step) * format.beats_per_step; }

  void advance() {
    ++step;
    // Catches an overfull bar at its first extra token, without waiting for a bar line.
    if (++step_in_bar > format.steps_per_bar)
      fail("has more than " + std::to_string(format.steps_per_bar) + " steps (missing '|'?)");
  }

  void finish() const {
    // Zero steps is accepted, so the text may be empty or end in "|"; a full last bar needs no
    // closing line.
    if (step_in_bar != 0 && step_in_bar != format.steps_per_bar)
      fail("has " + std::to_string(step_in_bar) + " steps, expected " + std::to_string(format.steps_per_bar));
  }
};

}  // namespace

// The returned views point into the text, so its storage must outlive them.
std::vector<std::string_view> split_tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    // Trailing whitespace ends the scan with nothing collected; this test stops an empty token.
    if (i > start) tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

std::vector<NoteEvent> parse_melody(std::string_view text, std::string_view part, GridFormat format) {
  GridReader reader{part, format};
  std::vector<NoteEvent> notes;
  bool sounding = false;
  for (const auto token : split_tokens(text)) {
    // Bar lines leave the sounding flag alone, so a "-" opening the next bar ties the note across.
    if (reader.bar_line(token)) continue;
    if (token == "-") {
      if (!sounding) reader.fail("'-' holds nothing (it follows a rest or the start)");
      notes.back().length += format.beats_per_step;
    } else if (token == ".") {
      sounding = false;
    } else {
      int midi = 0;
      try {
        midi = parse_note(token);
      } catch (const std::runtime_error& error) {
        // This call never returns, so midi is always set when the note is stored.
        reader.fail(error.what());
      }
      notes.push_back({reader.beat(), format.beats_per_step, midi, 1.0f});
      sounding = true;
    }
    reader.advance();
  }
  reader.finish();
  return notes;
}

// Hits carry midi 0, and "-" is rejected because hits cannot be held.
std::vector<NoteEvent> parse_hits(std::string_view text, std::string_view part, GridFormat format) {
  GridReader reader{part, format};
  std::vector<NoteEvent> hits;
  for (const auto token : split_tokens(text)) {
    if (reader.bar_line(token)) continue;
    if (token == "x" || token == "o")
      hits.push_back({reader.beat(), format.beats_per_step, 0, token == "x" ? 1.0f : 0.55f});
    else if (token != ".")
      reader.fail("unknown hit '" + std::string(token) + "' (use x, o or .)");
    reader.advance();
  }
  reader.finish();
  return hits;
}

// Scales the existing velocity: a 0.55 hit at beat 1.5 with factor 0.8 becomes 0.44, while one at
// beat 2.0 is unchanged.
std::vector<NoteEvent> accented(std::vector<NoteEvent> events, float offbeat_velocity) {
  for (auto& e : events)
    if (e.start != std::floor(e.start)) e.velocity *= offbeat_velocity;
  return events;
}

std::vector<NoteEvent> shifted(std::vector<NoteEvent> events, double beats) {
  for (auto& e : events) e.start += beats;
  return events;
}

std::vector<NoteEvent> in_bars(const std::vector<NoteEvent>& events, int first_bar, int last_bar,
                               double beats_per_bar) {
  std::vector<NoteEvent> kept;
  for (const auto& e : events) {
    const double bar = e.start / beats_per_bar;
    // With 4 beats per bar, bars 1 to 2 keep starts from 4.0 up to but not including 12.0. Starts
    // are not rebased and lengths are not trimmed.
    if (bar >= first_bar && bar < last_bar + 1) kept.push_back(e);
  }
  return kept;
}

}  // namespace synth
