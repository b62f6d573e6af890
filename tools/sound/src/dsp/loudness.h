#pragma once
// Loudness as the ear weighs it, roughly: a K-style weighting (a gentle cut of the deep
// bass, a +4 dB shelf over the presence range) before measuring power. Matching sounds on
// this rather than on plain RMS keeps a bright coin and a low bonk equally loud.
#include "core/audio.h"

namespace synth {

// The weighted copy of a clip.
Clip weighted(const Clip& clip);

// Loudest 400 ms window of the weighted clip, in dB (all channels summed in power).
double momentary_loudness_db(const Clip& clip);

// Power average of the whole weighted clip, in dB: for loops.
double average_loudness_db(const Clip& clip);

}  // namespace synth
