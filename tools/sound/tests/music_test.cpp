/*
 * Checks the path from written music to sound: note names, step grids and chord symbols become
 * timed notes, and the sequencer renders those into a bus. The text parsers are tested on exact
 * starts, lengths and pitches, and on the wording of their errors, which error_of() turns into a
 * string to search. The last test plays one note twice, looped and open, and uses the open
 * rendering as the reference for the looped one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "dsp/levels.h"
#include "music/chords.h"
#include "music/grid.h"
#include "music/pitch.h"
#include "music/sequencer.h"

namespace synth {
namespace {

// Runs `f` and returns the message it throws (empty when it does not throw).
template <class F>
std::string error_of(F&& f) {
  // Only std::runtime_error is caught, so another exception type escapes and fails the test. When
  // nothing is thrown the empty result contains none of the expected messages, which fails the
  // check too.
  try {
    f();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

TEST(Pitch, NoteNamesMapToMidiNumbers) {
  // The octave number belongs to the letter and the accidental is applied afterwards, so cb4 is 60
  // - 1 = 59 and b#3 is 59 + 1 = 60, each crossing the octave boundary.
  const std::pair<const char*, int> cases[] = {{"c4", 60},  {"a4", 69},  {"F#3", 54}, {"bb5", 82},
                                               {"cb4", 59}, {"b#3", 60}, {"c0", 12},  {"g9", 127}};
  for (const auto& [name, midi] : cases) EXPECT_EQ(parse_note(name), midi) << name;
  EXPECT_NEAR(midi_to_hz(69), 440.0, 1e-9);
  EXPECT_NEAR(midi_to_hz(60), 261.6256, 1e-3);
  for (const char* bad : {"h4", "c", "c10", "", "4c", "c#"})
    EXPECT_NE(error_of([&] { parse_note(bad); }).find("bad note"), std::string::npos) << bad;
}

TEST(Grid, MelodyStepsBecomeNotesWithHoldsAcrossBarLines) {
  // Eight steps of half a beat make a bar. e5 starts on step 4, beat 2, and lasts its own step
  // plus five holds, two of them past the bar line: 6 * 0.5 = 3 beats. g4 is step 4 of the second
  // bar, 4 + 2 = beat 6.
  const auto notes = parse_melody("c5 - d5 . e5 - - - | - - . . g4 . . .", "tune");
  ASSERT_EQ(notes.size(), 4u);
  const NoteEvent expected[] = {{0.0, 1.0, 72}, {1.0, 0.5, 74}, {2.0, 3.0, 76}, {6.0, 0.5, 67}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(notes[i].start, expected[i].start) << i;
    EXPECT_DOUBLE_EQ(notes[i].length, expected[i].length) << i;
    EXPECT_EQ(notes[i].midi, expected[i].midi) << i;
  }
  const auto lilt = accented(notes, 0.5f);
  EXPECT_EQ(lilt[0].velocity, 1.0f);
  EXPECT_EQ(lilt[1].velocity, 1.0f);
  EXPECT_EQ(lilt[3].velocity, 1.0f);
  // d5 starts at beat 0.5, between two beats, so it takes the softer velocity; the notes checked
  // above start on whole beats and keep 1.0.
  const auto offbeat = accented(parse_melody("c5 d5 - - - - - -", "tune"), 0.5f);
  EXPECT_EQ(offbeat[1].velocity, 0.5f);

  const auto hits = parse_hits("x . o . | x x x x", "drum", GridFormat{4, 1.0});
  ASSERT_EQ(hits.size(), 6u);
  EXPECT_LT(hits[1].velocity, hits[0].velocity);
  EXPECT_DOUBLE_EQ(hits[1].start, 2.0);
  EXPECT_DOUBLE_EQ(hits[2].start, 4.0);
}

TEST(Grid, MistakesAreReportedWithPartAndBar) {
  const std::pair<const char*, const char*> cases[] = {
      {"c5 - - - - - - | c5 - - - - - - -", "part 'tune', bar 1: has 7 steps, expected 8"},
      {"c5 - - - - - - - | . - . . . . . .", "bar 2: '-' holds nothing"},
      {"c5 - - - - - - - | q5 . . . . . . .", "bar 2: bad note 'q5'"},
      {"c5 - - - - - - - c5", "bar 1: has more than 8 steps"},
      {"c5 - - -", "bar 1: has 4 steps, expected 8"},
  };
  // The init-capture copies the pointer because a structured binding can't be captured by name in
  // C++17.
  for (const auto& [text, message] : cases)
    EXPECT_NE(error_of([tune = text] { parse_melody(tune, "tune"); }).find(message), std::string::npos)
        << text;
  EXPECT_NE(error_of([] { parse_hits("x . y . x . x .", "kick"); }).find("unknown hit 'y'"),
            std::string::npos);
}

TEST(Chords, SymbolsVoicingsAndDerivedParts) {
  const auto am = parse_chord("Am");
  EXPECT_EQ(am.root, 9);
  EXPECT_EQ(am.intervals, (std::vector<int>{0, 3, 7}));
  EXPECT_EQ(parse_chord("Bb7").intervals, (std::vector<int>{0, 4, 7, 10}));
  EXPECT_EQ(parse_chord("F#m").root, 6);
  EXPECT_NE(error_of([] { parse_chord("Cdim"); }).find("unknown quality 'dim'"), std::string::npos);
  EXPECT_NE(error_of([] { parse_progression("C G H", "song"); }).find("part 'song': bad chord 'H'"),
            std::string::npos);

  // Close voicing above g3 (55): C E G -> 60 64 55.
  EXPECT_EQ(voice_chord(parse_chord("C"), 55), (std::vector<int>{60, 64, 55}));

  const auto chords = parse_progression("C | G", "song");
  // On C the pattern gives the root 36, then 7, 4 and 12 semitones above it: 43, 40, 48. G moves
  // each of them up by 7.
  const auto bass = bass_line(chords, "r - . f . t o -", 36, "bass");
  std::vector<int> pitches;
  pitches.reserve(bass.size());
  for (const auto& n : bass) pitches.push_back(n.midi);
  EXPECT_EQ(pitches, (std::vector<int>{36, 43, 40, 48, 43, 50, 47, 55}));
  EXPECT_DOUBLE_EQ(bass[0].length, 1.0);
  EXPECT_DOUBLE_EQ(bass[4].start, 4.0);

  // The first strike lasts three half-beat steps, 1.5 beats. Each strike adds three notes in a
  // row, so index 3 is the first note of the second strike, at step 4 or beat 2.
  const auto stabs = comping(chords, "x - - . o - . .", 55, "keys");
  ASSERT_EQ(stabs.size(), 12u);  // two strikes of three notes per bar
  EXPECT_DOUBLE_EQ(stabs[0].length, 1.5);
  EXPECT_DOUBLE_EQ(stabs[3].start, 2.0);
  EXPECT_LT(stabs[3].velocity, stabs[0].velocity);
  EXPECT_NE(error_of([&] { comping(chords, "x - -", 55, "keys"); }).find("pattern has 3 steps"),
            std::string::npos);
}

TEST(Sequencer, NotesRingingPastTheLoopPointWrapToTheStart) {
  const Tempo tempo{120.0};
  // At 120 bpm the note starts at 1.75 s and its grid length ends at 2.0 s, exactly on the loop
  // point, so what runs over is the voice's ring-out.
  const std::vector<NoteEvent> last_beat = {{3.5, 0.5, 69, 1.0f}};  // rings past the 4-beat loop
  Bus looped(tempo.frame(4.0));
  play_part(looped, last_beat, lead, tempo, {1.0f, 0.0f, 0.0f}, true, 1);
  Bus open;
  // Same seed and mix as above, so the two renderings differ only in wrapping. This bus starts
  // empty and has to grow to hold the whole tail.
  play_part(open, last_beat, lead, tempo, {1.0f, 0.0f, 0.0f}, false, 1);

  EXPECT_EQ(looped.dry.frames(), tempo.frame(4.0));
  EXPECT_GT(open.dry.frames(), tempo.frame(4.0));
  // The part past the end is the same sound, moved to the beginning.
  const std::size_t period = looped.dry.frames();
  // Equality holds because the loop is otherwise silent where the tail lands. Every 997th frame is
  // enough to show a shifted or missing tail without flooding the log.
  for (std::size_t i = period; i < open.dry.frames(); i += 997)
    EXPECT_FLOAT_EQ(looped.dry.left[i - period], open.dry.left[i]) << i;
  Clip loop{{looped.dry.left, looped.dry.right}};
  EXPECT_LT(seam_jump(loop), 0.05);
}

}  // namespace
}  // namespace synth
