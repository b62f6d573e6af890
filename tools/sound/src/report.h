#pragma once
// Measurements of rendered or decoded clips, printed as a table.
#include <iosfwd>
#include <string>

#include "core/audio.h"

namespace synth {

struct Measurement {
  std::string name;
  int channels = 0;
  double seconds = 0.0;
  double peak_db = 0.0;
  double rms_db = 0.0;
  double short_term_db = 0.0;  // loudest 200 ms window
  double loudness_db = 0.0;    // ear-weighted, as levelled: loudest 400 ms, or average for music
  double seam_jump = 0.0;      // |last frame - first frame|, as a fraction of full scale
  double largest_step = 0.0;   // largest neighbouring-frame jump inside the clip
  double end_step = 0.0;       // largest such jump within 10 ms of either end
  double edge_level = 0.0;     // largest of |first frame| and |last frame|
};

// `loop` picks the loudness measure used for loops.
Measurement measure(const std::string& name, const Clip& clip, bool loop);

void print_header(std::ostream& out);
void print_row(std::ostream& out, const Measurement& m);

}  // namespace synth
