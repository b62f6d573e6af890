#include "music/pitch.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

[[noreturn]] void bad_note(std::string_view name, std::string_view why) {
  throw std::runtime_error("bad note '" + std::string(name) + "': " + std::string(why));
}

// Semitones above C of the letter plus the accidental, before wrapping into an octave,
// so that "cb4" lands below "c4" and "b#3" on it.
int semitones_above_c(std::string_view text, std::size_t& used) {
  static constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (text.empty()) bad_note(text, "empty");
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  if (letter < 'a' || letter > 'g') bad_note(text, "expected a letter a-g");
  int semitones = kLetterSemitones[letter - 'a'];
  used = 1;
  if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
    semitones += text[1] == '#' ? 1 : -1;
    used = 2;
  }
  return semitones;
}

}  // namespace

int parse_pitch_class(std::string_view text, std::size_t& used) {
  return (semitones_above_c(text, used) + 12) % 12;
}

int parse_note(std::string_view name) {
  std::size_t used = 0;
  const int semitones = semitones_above_c(name, used);
  const std::string_view octave_text = name.substr(used);
  if (octave_text.size() != 1 || !std::isdigit(static_cast<unsigned char>(octave_text[0])))
    bad_note(name, "expected one octave digit after the letter");
  return 12 * (octave_text[0] - '0' + 1) + semitones;
}

double midi_to_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace synth
