#pragma once
// The music: rendered stereo clips before levelling.
#include "core/audio.h"

namespace synth {

// The in-game loop: 24 bars at 120 bpm in C major (48 s), exactly one period long so the
// last frame joins the first.
Clip music_ingame();
inline constexpr double kIngameBpm = 120.0;
inline constexpr int kIngameBars = 24;

// A short, sad but friendly sting for the lose popup.
Clip music_lose();

// Bundles a stereo mix as a clip.
Clip as_clip(Stereo mix);

}  // namespace synth
