// The one portable random generator: the same seed gives the same numbers on every machine.
//
// Integer ranges exclude the upper end; float ranges include both ends.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ULL) { Seed(seed); }

  void Seed(uint64_t seed);
  uint32_t NextU32();
  uint64_t NextU64();

  // A number in [min, max); max <= min gives min.
  int Range(int min, int max);
  // A number in [min, max], both ends included.
  float Range(float min, float max);
  // A number in [0, 1].
  float Value();

 private:
  uint64_t state_[4]{};
};

// The engine's shared generator, seeded from the command line or the tests' harness.
Random& SharedRandom();

}  // namespace engine
