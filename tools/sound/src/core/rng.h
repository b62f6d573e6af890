#pragma once
// A small seeded generator so that every render repeats exactly.
#include <cstdint>

namespace synth {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next();
  // Uniform in [0, 1).
  double uniform();
  // Uniform in [-1, 1).
  float bipolar();

 private:
  std::uint64_t state_;
};

}  // namespace synth
