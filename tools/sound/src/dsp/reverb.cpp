/*
 * Turns a stereo input into a wet-only stereo tail. A frame is summed to mono, delayed, stripped
 * of bass and fed to two sides whose delay lines differ slightly in length, which is what makes
 * left and right differ. Delay and filter state carries over from call to call, so frames must go
 * in in order and an unrelated sound needs a new object.
 */
#include "dsp/reverb.h"

#include <cmath>
#include <numbers>

namespace synth {
namespace {

// Delay lengths in samples at 44.1 kHz; mutually prime-ish so echoes do not pile up.
constexpr std::array<std::size_t, 8> kCombLengths = {1103, 1171, 1259, 1327, 1409, 1481, 1543, 1613};
constexpr std::array<std::size_t, 4> kAllPassLengths = {547, 433, 337, 229};
constexpr std::size_t kStereoSpread = 27;
constexpr float kAllPassGain = 0.5f;
constexpr float kInputGain = 0.03f;

}  // namespace

float Reverb::Comb::process(float x, float feedback, float damping) {
  const float out = line[at];
  // This lowpass sits inside the feedback loop, so highs lose more than lows on each round trip
  // and the tail darkens as it fades.
  filter_state = out * (1.0f - damping) + filter_state * damping;
  line[at] = x + filter_state * feedback;
  at = (at + 1) % line.size();
  return out;
}

float Reverb::AllPass::process(float x) {
  const float delayed = line[at];
  const float out = delayed - x;
  line[at] = x + delayed * kAllPassGain;
  at = (at + 1) % line.size();
  return out;
}

float Reverb::Side::process(float x, float feedback, float damping) {
  float sum = 0.0f;
  for (auto& comb : combs) sum += comb.process(x, feedback, damping);
  for (auto& pass : all_passes) sum = pass.process(sum);
  return sum;
}

Reverb::Reverb(const RoomSettings& settings)
    : pre_delay_(seconds_to_frames(settings.pre_delay) + 1, 0.0f),
      feedback_(static_cast<float>(0.7 + 0.28 * settings.size)),
      damping_(static_cast<float>(settings.damping * 0.4)),
      low_cut_coefficient_(
          static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * settings.low_cut_hz / kSampleRate))) {
  for (std::size_t i = 0; i < kCombLengths.size(); ++i) {
    left_.combs[i].line.assign(kCombLengths[i], 0.0f);
    right_.combs[i].line.assign(kCombLengths[i] + kStereoSpread, 0.0f);
  }
  for (std::size_t i = 0; i < kAllPassLengths.size(); ++i) {
    left_.all_passes[i].line.assign(kAllPassLengths[i], 0.0f);
    right_.all_passes[i].line.assign(kAllPassLengths[i] + kStereoSpread, 0.0f);
  }
}

void Reverb::process(float in_left, float in_right, float& out_left, float& out_right) {
  const float mono = (in_left + in_right) * kInputGain;
  const float delayed = pre_delay_[pre_at_];
  pre_delay_[pre_at_] = mono;
  pre_at_ = (pre_at_ + 1) % pre_delay_.size();
  // Follows the lows with a one-pole lowpass; subtracting them on the next line leaves a highpass.
  low_cut_state_ += low_cut_coefficient_ * (delayed - low_cut_state_);
  const float bright = delayed - low_cut_state_;
  out_left = left_.process(bright, feedback_, damping_);
  out_right = right_.process(bright, feedback_, damping_);
}

Stereo reverberate(const Stereo& dry, const RoomSettings& settings) {
  Reverb room(settings);
  // The result is as long as the input, so the tail is cut off unless the caller pads with
  // silence, as with_room does.
  Stereo wet(dry.frames());
  for (std::size_t i = 0; i < dry.frames(); ++i)
    room.process(dry.left[i], dry.right[i], wet.left[i], wet.right[i]);
  return wet;
}

}  // namespace synth
