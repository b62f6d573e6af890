#pragma once
// A small stereo room: parallel damped comb filters feeding series all-pass diffusers,
// with slightly different delay lengths per side for width.
#include <array>
#include <cstddef>
#include <vector>

#include "core/audio.h"

namespace synth {

struct RoomSettings {
  double size = 0.75;         // 0..1, longer decay when larger
  double damping = 0.4;       // 0..1, darker tail when larger
  double pre_delay = 0.012;   // seconds before the room answers
  double low_cut_hz = 250.0;  // keeps bass and kick out of the tail
};

class Reverb {
 public:
  explicit Reverb(const RoomSettings& settings);

  // Feeds one stereo frame in and returns the wet frame (no dry signal).
  void process(float in_left, float in_right, float& out_left, float& out_right);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float filter_state = 0.0f;
    float process(float x, float feedback, float damping);
  };
  struct AllPass {
    std::vector<float> line;
    std::size_t at = 0;
    float process(float x);
  };
  struct Side {
    std::array<Comb, 8> combs;
    std::array<AllPass, 4> all_passes;
    float process(float x, float feedback, float damping);
  };

  Side left_;
  Side right_;
  std::vector<float> pre_delay_;
  std::size_t pre_at_ = 0;
  float feedback_;
  float damping_;
  float low_cut_coefficient_;
  float low_cut_state_ = 0.0f;
};

// Returns the wet signal of a room over the whole buffer.
Stereo reverberate(const Stereo& dry, const RoomSettings& settings);

}  // namespace synth
