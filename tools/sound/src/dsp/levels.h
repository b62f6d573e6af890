#pragma once
// Measuring and setting levels, and keeping the edges of a clip free of clicks.
#include <cstddef>

#include "core/audio.h"

namespace synth {

double to_db(double linear);
double from_db(double db);

// Largest absolute sample over all channels.
double peak(const Clip& clip);
// Root mean square over all channels and the whole clip.
double rms(const Clip& clip);
// The loudest RMS over any window of the given length (the whole clip when shorter):
// a short-term loudness that compares a 0.1 s click fairly with a 2 s fanfare.
double loudest_window_rms(const Clip& clip, double window_seconds);

void apply_gain(Clip& clip, double gain);

// Sample by sample, leaves everything below `knee` alone and bends what lies above it
// smoothly towards `ceiling`, which it never reaches. Having no memory, it keeps a loop
// seamless; used only on the few peaks where drums and notes coincide.
void soft_limit(Clip& clip, double knee, double ceiling);

// Raised-cosine fades at both ends, so no clip starts or stops on a step.
void fade_edges(Clip& clip, double fade_in_seconds, double fade_out_seconds);

// Cuts the clip after the last sample louder than `threshold_db`, keeping `margin_seconds`.
void trim_tail(Clip& clip, double threshold_db, double margin_seconds);

// For a loop: looks through its last `search_seconds` for the frame nearest silence in all
// channels and turns the loop so that it starts there. The loop stays seamless (it is the
// same cycle), and a player who starts it cold hears no step from silence to the first frame.
void rotate_to_quiet_start(Clip& loop, double search_seconds);

// For a loop: the jump from the last frame back to the first, as the largest over channels.
double seam_jump(const Clip& clip);
// The largest jump between neighbouring frames anywhere inside the clip, for comparison.
double largest_step(const Clip& clip);
// The largest jump between neighbouring frames within `seconds` of either end: what the
// music itself does around a loop point, to compare the seam jump with.
double largest_step_near_ends(const Clip& clip, double seconds);

}  // namespace synth
