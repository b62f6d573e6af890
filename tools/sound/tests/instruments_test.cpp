#include "instruments/instruments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dsp/filter.h"
#include "dsp/levels.h"

namespace synth {
namespace {

// Every voice must have died away by the end of its buffer: a note cut while still audible
// is a click in the music, however short the final fade.
TEST(Instruments, EveryVoiceRingsDownToSilenceAndStartsFromIt) {
  struct Case {
    const char* name;
    Mono (*voice)(const NoteSpec&);
  };
  const Case voices[] = {{"lead", lead},
                         {"marimba", marimba},
                         {"bell", bell},
                         {"keys", keys},
                         {"pad", pad},
                         {"bass", bass},
                         {"brass", brass},
                         {"pluck", pluck},
                         {"kick", kick},
                         {"snare", snare},
                         {"closed hat", closed_hat},
                         {"open hat", open_hat},
                         {"shaker", shaker}};
  for (const auto& v : voices)
    for (double hz : {65.0, 440.0, 2000.0}) {
      SCOPED_TRACE(std::string(v.name) + " at " + std::to_string(hz));
      const Mono note = v.voice(NoteSpec{hz, 0.3, 1.0f, 7});
      ASSERT_GT(note.size(), seconds_to_frames(0.02));
      const Clip whole{{note}};
      const Clip ending{{Mono(note.end() - static_cast<long>(seconds_to_frames(0.015)),
                              note.end() - static_cast<long>(seconds_to_frames(0.005)))}};
      EXPECT_LT(to_db(peak(ending)) - to_db(peak(whole)), -45.0);
      EXPECT_LT(std::fabs(note.front()), 0.01f);
    }
}

// Pitched voices must be in tune with each other; the plucked string is the one whose
// pitch comes from a delay line rather than an oscillator, so it is the one to watch.
TEST(Instruments, PitchedVoicesPlayInTune) {
  for (double hz : {130.81, 261.63, 440.0, 987.77}) {
    for (auto voice : {pluck, lead, keys}) {
      Mono note = voice(NoteSpec{hz, 0.6, 1.0f, 3});
      // Keep the fundamental (a band-pass leaves a sine's frequency as it is), then time
      // the rising zero crossings over a steady stretch of the note.
      Svf fundamental;
      for (float& s : note) s = fundamental.bandpass(s, hz, 4.0);
      const std::size_t from = seconds_to_frames(0.1), to = seconds_to_frames(0.5);
      double first = 0.0, last = 0.0;
      int cycles = -1;
      for (std::size_t i = from; i < to; ++i)
        if (note[i - 1] < 0.0f && note[i] >= 0.0f) {
          const double at = static_cast<double>(i - 1) + note[i - 1] / (note[i - 1] - note[i]);
          if (cycles < 0) first = at;
          last = at;
          ++cycles;
        }
      const double measured = cycles * kSampleRate / (last - first);
      EXPECT_NEAR(1200.0 * std::log2(measured / hz), 0.0, 5.0) << hz;
    }
  }
}

}  // namespace
}  // namespace synth
