#include <gtest/gtest.h>

#include <cmath>

#include "dsp/levels.h"
#include "instruments/instruments.h"

namespace synth {
namespace {

// Every voice must have died away by the end of its buffer: a note cut while still audible
// is a click in the music, however short the final fade.
TEST(Instruments, EveryVoiceRingsDownToSilenceAndStartsFromIt) {
    struct Case {
        const char* name;
        Mono (*voice)(const NoteSpec&);
    };
    const Case voices[] = {{"lead", lead},       {"marimba", marimba},       {"bell", bell},
                           {"keys", keys},       {"pad", pad},               {"bass", bass},
                           {"brass", brass},     {"kick", kick},             {"snare", snare},
                           {"closed hat", closed_hat}, {"open hat", open_hat}, {"shaker", shaker}};
    for (const auto& v : voices)
        for (double hz : {65.0, 440.0, 2000.0}) {
            SCOPED_TRACE(std::string(v.name) + " at " + std::to_string(hz));
            const Mono note = v.voice(NoteSpec{hz, 0.3, 1.0f, 7});
            ASSERT_GT(note.size(), seconds_to_frames(0.02));
            const Clip whole{{note}};
            const Clip ending{{Mono(note.end() - static_cast<long>(seconds_to_frames(0.015)), note.end() - 
                                    static_cast<long>(seconds_to_frames(0.005)))}};
            EXPECT_LT(to_db(peak(ending)) - to_db(peak(whole)), -45.0);
            EXPECT_LT(std::fabs(note.front()), 0.01f);
        }
}

}  // namespace
}  // namespace synth
