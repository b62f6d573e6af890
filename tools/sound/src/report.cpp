/*
 * Measures a clip and prints the result as fixed-width text. measure() reduces the audio to one
 * set of figures, which print_row() lays out under the captions of print_header(). The two format
 * strings must keep the same eleven columns and widths, and the last four go edge, seam, end step,
 * max step, which is not the order of the struct.
 */
#include "report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "catalogue.h"
#include "dsp/levels.h"
#include "dsp/loudness.h"

namespace synth {
namespace {

// Plain, unweighted short-term level, comparable with what sox and editors show.
constexpr double kShortTermWindow = 0.2;

}  // namespace

Measurement measure(const std::string& name, const Clip& clip, bool loop) {
  Measurement m;
  m.name = name;
  m.channels = static_cast<int>(clip.channels.size());
  m.seconds = frame_to_seconds(clip.frames());
  m.peak_db = to_db(peak(clip));
  m.rms_db = to_db(rms(clip));
  m.short_term_db = to_db(loudest_window_rms(clip, kShortTermWindow));
  m.loudness_db = loudness_db(clip, loop ? SoundKind::music_loop : SoundKind::effect);
  m.seam_jump = seam_jump(clip);
  m.largest_step = largest_step(clip);
  m.end_step = largest_step_near_ends(clip, 0.01);
  // Keeps the largest edge over the channels: edges of 0.001 and -0.02 give 0.02. An empty channel
  // is skipped because front() and back() need an element.
  for (const auto& ch : clip.channels)
    if (!ch.empty())
      m.edge_level = std::max({m.edge_level, static_cast<double>(std::fabs(ch.front())),
                               static_cast<double>(std::fabs(ch.back()))});
  return m;
}

void print_header(std::ostream& out) {
  out << fmt::format("{:<24} {:>3} {:>8} {:>8} {:>8} {:>8} {:>8} {:>9} {:>9} {:>9} {:>9}\n", "sound", "ch",
                     "seconds", "peak dB", "rms dB", "st dB", "loud dB", "edge", "seam", "end step",
                     "max step");
}

void print_row(std::ostream& out, const Measurement& m) {
  out << fmt::format(
      "{:<24} {:>3} {:>8.3f} {:>8.2f} {:>8.2f} {:>8.2f} {:>8.2f} {:>9.5f} {:>9.5f} {:>9.5f} {:>9.5f}\n",
      m.name, m.channels, m.seconds, m.peak_db, m.rms_db, m.short_term_db, m.loudness_db, m.edge_level,
      m.seam_jump, m.end_step, m.largest_step);
}

}  // namespace synth
