// RandomUtils: random draws from the engine's shared generator (repeatable under a seed) and from the
// framework's own generator (seeded from the clock, or by InitSeed). Integer ranges that include their
// upper end hold it even at the end of the integer range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"

namespace Zorv::Utils {

class RandomUtils {
 public:
  // Engine random integer in [min, max], both ends included.
  static int RandomInt(int min, int max);
  // Engine random float in [min, max + 0.0001].
  static float RandomFloat(float min, float max) { return engine::SharedRandom().Range(min, max + 0.0001f); }
  // Engine random integer in [min, max): max excluded, and earlier results are not remembered.
  static int UniqueRandomInt(int min, int max) { return engine::SharedRandom().Range(min, max); }
  // The framework generator: an integer in [min, max], or a float in [min, max + 0.0001).
  static int RandomSystem(int min, int max);
  static float RandomSystem(float min, float max);
  static void InitSeed(int seed) { Generator().seed(static_cast<uint32_t>(seed)); }
  // A fraction of a generator made for this call, scaled to [minimum, maximum).
  static float GetRandomNumber(float minimum, float maximum);

  static bool RandomBool() { return engine::SharedRandom().Value() > 0.5f; }
  static int RandomSign() { return RandomBool() ? 1 : -1; }
  // Uniform over all rotations.
  static glm::quat RandomRotation();
  static engine::Color RandomColor();
  static engine::Color RandomColorHSV();
  // The x and y of a point inside the unit sphere, times radius.
  static glm::vec2 RandomUnitCircle(float radius);
  // A point on the unit sphere, times radius.
  static glm::vec3 RandomUnitSphere(float radius);

  template <class T>
  static const T& GetRandom(const std::vector<T>& arr) {
    if (arr.empty()) throw std::runtime_error("RandomUtils::GetRandom: the list is empty");
    return arr[static_cast<size_t>(engine::SharedRandom().Range(0, static_cast<int>(arr.size())))];
  }
  // Shuffles the stretch from startIndex to endIndex (-1, or past the end: to the last item) in place; each
  // swap partner is drawn over the whole stretch.
  template <class T>
  static void RandomRange(std::vector<T>& list, int startIndex = 0, int endIndex = -1) {
    if (list.empty()) return;
    const int count = static_cast<int>(std::min<size_t>(list.size(), INT32_MAX));
    if (endIndex < startIndex || endIndex >= count) endIndex = count - 1;
    if (endIndex <= startIndex || startIndex < 0) return;
    for (int i = startIndex; i < endIndex; ++i)
      std::swap(list[static_cast<size_t>(RandomInt(startIndex, endIndex))], list[static_cast<size_t>(i)]);
  }
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::mt19937 generator(std::random_device{}());
    for (size_t n = list.size(); n > 1;) {
      const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(generator);
      --n;
      std::swap(list[k], list[n]);
    }
  }

 private:
  static std::mt19937& Generator();
};

}  // namespace Zorv::Utils
