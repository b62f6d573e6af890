#pragma once
// Basic sample containers shared by every part of the synthesiser.
#include <cmath>
#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

// One channel of float samples, nominally in [-1, 1].
using Mono = std::vector<float>;

struct Stereo {
  Mono left;
  Mono right;

  explicit Stereo(std::size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
  std::size_t frames() const { return left.size(); }
};

// What a render produces: one channel for effects, two for music.
struct Clip {
  std::vector<Mono> channels;

  std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

inline std::size_t seconds_to_frames(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline double frame_to_seconds(std::size_t frame) { return static_cast<double>(frame) / kSampleRate; }

}  // namespace synth
