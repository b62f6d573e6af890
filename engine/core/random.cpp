/*
 * Expands one seed into four words of state and derives every draw from NextU64, so each integer
 * or float drawn moves the same sequence on by one step.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
  // SplitMix advances seed at each call, so the four words differ and cannot all be zero, a state
  // the generator would never leave.
  for (uint64_t& s : state_) s = SplitMix(seed);
}

// xoshiro256**: small, fast and the same everywhere.
uint64_t Random::NextU64() {
  // The result and t both need the old state_[1], so they are taken before the mixing.
  const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

uint32_t Random::NextU32() { return static_cast<uint32_t>(NextU64() >> 32); }

int Random::Range(int min, int max) {
  // An empty range makes no draw and leaves the sequence where it was.
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Multiply-shift keeps the draw unbiased enough for spans far below 2^32 and never overflows.
  const uint64_t pick = (static_cast<uint64_t>(NextU32()) * span) >> 32;
  // For min -3 and max 5 the span is 8; a draw of 0x80000000 picks 4 and returns 1.
  return static_cast<int>(min + static_cast<int64_t>(pick));
}

// 24 bits fit a float exactly, and dividing by the largest such number lets 1 be reached.
float Random::Value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Random& SharedRandom() {
  static Random shared;
  return shared;
}

}  // namespace engine
