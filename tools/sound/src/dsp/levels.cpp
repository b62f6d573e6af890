/*
 * Measures clips and edits them in place: decibel conversion, peak and RMS, gain, limiting, fades,
 * trimming and loop rotation. Lengths come from the first channel, so the channels of a clip must
 * be equally long. The functions keep no state, but the order of calls matters: a trim after a
 * fade could cut the faded end away again.
 */
#include "dsp/levels.h"

#include <algorithm>
#include <cmath>

#include "dsp/envelope.h"

namespace synth {

// The floor turns silence into -240 dB instead of minus infinity.
double to_db(double linear) { return 20.0 * std::log10(std::max(linear, 1e-12)); }

double from_db(double db) { return std::pow(10.0, db / 20.0); }

double peak(const Clip& clip) {
  double result = 0.0;
  for (const auto& ch : clip.channels)
    for (float s : ch) result = std::max(result, static_cast<double>(std::fabs(s)));
  return result;
}

double rms(const Clip& clip) {
  double sum = 0.0;
  std::size_t count = 0;
  for (const auto& ch : clip.channels) {
    for (float s : ch) sum += static_cast<double>(s) * s;
    count += ch.size();
  }
  return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

// Slides a window one frame at a time, adding the entering frame's energy and subtracting the
// leaving one's, so the cost does not grow with the window length. A clip shorter than the window
// is measured whole, and an empty one gives 0.
double loudest_window_rms(const Clip& clip, double window_seconds) {
  const std::size_t frames = clip.frames();
  const std::size_t window = std::min(std::max<std::size_t>(seconds_to_frames(window_seconds), 1), frames);
  if (window == 0) return 0.0;
  // Energy per frame summed over channels, then a running window sum.
  std::vector<double> energy(frames, 0.0);
  for (const auto& ch : clip.channels)
    for (std::size_t i = 0; i < frames; ++i) energy[i] += static_cast<double>(ch[i]) * ch[i];
  double sum = 0.0;
  for (std::size_t i = 0; i < window; ++i) sum += energy[i];
  double best = sum;
  for (std::size_t i = window; i < frames; ++i) {
    sum += energy[i] - energy[i - window];
    best = std::max(best, sum);
  }
  // Dividing by channels as well as frames means two identical channels measure the same as one.
  const double count = static_cast<double>(window * clip.channels.size());
  return std::sqrt(std::max(best, 0.0) / count);
}

void apply_gain(Clip& clip, double gain) {
  for (auto& ch : clip.channels)
    for (float& s : ch) s = static_cast<float>(s * gain);
}

// Samples up to the knee pass unchanged; above it tanh bends them towards the ceiling, with slope
// 1 at the knee so there is no corner. With a knee of 0.447 and a ceiling of 0.708, a sample of
// 0.891 becomes about 0.691.
void soft_limit(Clip& clip, double knee, double ceiling) {
  const double room = ceiling - knee;
  for (auto& ch : clip.channels)
    for (float& s : ch) {
      const double magnitude = std::fabs(s);
      if (magnitude <= knee) continue;
      const double bent = knee + room * std::tanh((magnitude - knee) / room);
      s = static_cast<float>(std::copysign(bent, s));
    }
}

void fade_edges(Clip& clip, double fade_in_seconds, double fade_out_seconds) {
  const std::size_t frames = clip.frames();
  const std::size_t in = std::min(seconds_to_frames(fade_in_seconds), frames);
  const std::size_t out = std::min(seconds_to_frames(fade_out_seconds), frames);
  for (auto& ch : clip.channels) {
    for (std::size_t i = 0; i < in; ++i)
      ch[i] = static_cast<float>(ch[i] * smooth_step(static_cast<double>(i) / static_cast<double>(in)));
    // Counts backwards from the end, so the last sample gets gain 0 and becomes exact zero. In a
    // short clip the two fades may overlap, and their gains then multiply.
    for (std::size_t i = 0; i < out; ++i)
      ch[frames - 1 - i] = static_cast<float>(ch[frames - 1 - i] *
                                              smooth_step(static_cast<double>(i) / static_cast<double>(out)));
  }
}

// The threshold is relative to full scale, not to the clip's own peak; a caller wanting the latter
// adds the peak in dB.
void trim_tail(Clip& clip, double threshold_db, double margin_seconds) {
  const double threshold = from_db(threshold_db);
  // Shared by the channels: each later one is searched only down to the latest loud frame found so
  // far, so the loudest tail decides the common length.
  std::size_t last = 0;
  for (const auto& ch : clip.channels)
    for (std::size_t i = ch.size(); i-- > last;)
      if (std::fabs(ch[i]) > threshold) {
        last = i;
        break;
      }
  // A clip with nothing above the threshold still keeps its first frame plus the margin.
  const std::size_t keep = std::min(clip.frames(), last + 1 + seconds_to_frames(margin_seconds));
  for (auto& ch : clip.channels) ch.resize(keep);
}

// A loop is periodic, so moving its last few frames to the front changes only where it starts. At
// 0.008 s the final 353 frames compete with frame 0.
void rotate_to_quiet_start(Clip& loop, double search_seconds) {
  const std::size_t frames = loop.frames();
  if (frames == 0) return;
  const auto level_at = [&](std::size_t i) {
    double level = 0.0;
    for (const auto& ch : loop.channels) level = std::max(level, static_cast<double>(std::fabs(ch[i])));
    return level;
  };
  std::size_t best = 0;
  const std::size_t search = std::min(frames - 1, seconds_to_frames(search_seconds));
  for (std::size_t i = frames - search; i < frames; ++i)
    if (level_at(i) < level_at(best)) best = i;
  for (auto& ch : loop.channels) std::rotate(ch.begin(), ch.begin() + static_cast<long>(best), ch.end());
}

// The step heard when the clip repeats, from its last sample back to its first; the step measures
// below do not include it.
double seam_jump(const Clip& clip) {
  double result = 0.0;
  for (const auto& ch : clip.channels)
    if (!ch.empty()) result = std::max(result, static_cast<double>(std::fabs(ch.front() - ch.back())));
  return result;
}

double largest_step(const Clip& clip) {
  double result = 0.0;
  for (const auto& ch : clip.channels)
    for (std::size_t i = 1; i < ch.size(); ++i)
      result = std::max(result, static_cast<double>(std::fabs(ch[i] - ch[i - 1])));
  return result;
}

double largest_step_near_ends(const Clip& clip, double seconds) {
  double result = 0.0;
  const std::size_t around = seconds_to_frames(seconds);
  // Starting at 1 and staying below the channel length keeps both index pairs in range; the first
  // pass compares the first two samples and the last two.
  for (const auto& ch : clip.channels)
    for (std::size_t i = 1; i < std::min(around, ch.size()); ++i)
      result = std::max({result, static_cast<double>(std::fabs(ch[i] - ch[i - 1])),
                         static_cast<double>(std::fabs(ch[ch.size() - i] - ch[ch.size() - i - 1]))});
  return result;
}

}  // namespace synth
