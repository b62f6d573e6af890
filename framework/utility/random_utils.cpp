/*
 * Draws numbers, rotations, colours and points from three separate sources. Most of the functions
 * here use the engine's shared generator, so each call moves the sequence that its other users
 * see. The RandomSystem pair shares one persistent generator, and GetRandomNumber builds a
 * throwaway one. Which source a function uses decides whether reseeding makes its results repeat.
 */
#include "framework/utility/random_utils.h"

#include <chrono>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Zorv::Utils {
namespace {

uint32_t ClockSeed() {
  // The cast keeps the low 32 bits of the tick count; two calls within one clock tick get the same
  // seed.
  return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

double Fraction(std::mt19937& generator) {
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

engine::Color FromHsv(float h, float s, float v) {
  const float f = h * 6 - std::floor(h * 6);
  const float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
  // The whole part of h * 6 picks the sector and f is the position inside it. With h = 0.5 and s =
  // v = 1, sector 3 gives (0, 1, 1). The remainder sends h = 1 back to sector 0.
  switch (static_cast<int>(std::floor(h * 6)) % 6) {
    case 0:
      return {v, t, p, 1};
    case 1:
      return {q, v, p, 1};
    case 2:
      return {p, v, t, 1};
    case 3:
      return {p, q, v, 1};
    case 4:
      return {t, p, v, 1};
    default:
      return {v, p, q, 1};
  }
}

}  // namespace

std::mt19937& RandomUtils::Generator() {
  // Created on first use and then kept, so InitSeed affects later RandomSystem draws.
  static std::mt19937 generator(ClockSeed());
  return generator;
}

int RandomUtils::RandomInt(int min, int max) {
  if (max <= min) return min;
  // Range excludes its upper end; a draw over one more value than [min, max) covers max too, without
  // computing max + 1 when max is the largest int.
  if (max < INT32_MAX) return engine::SharedRandom().Range(min, max + 1);
  // Widened first, because max - min can overflow an int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;  // at most 2^32
  // Scales 32 random bits to [0, span): a span of 4 and a draw of 2^31 pick 2. The product still
  // fits 64 bits.
  const uint64_t pick = (static_cast<uint64_t>(engine::SharedRandom().NextU32()) * span) >> 32;
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

int RandomUtils::RandomSystem(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max)(Generator());
}

float RandomUtils::RandomSystem(float min, float max) {
  return static_cast<float>((max + 0.0001 - min) * Fraction(Generator()) + min);
}

float RandomUtils::GetRandomNumber(float minimum, float maximum) {
  // InitSeed has no influence here, and calls that get the same seed get the same fraction.
  std::mt19937 generator(ClockSeed());
  return static_cast<float>((maximum - minimum) * Fraction(generator) + minimum);
}

glm::quat RandomUtils::RandomRotation() {
  // Shoemake's method: three uniform values give a uniformly distributed unit quaternion.
  engine::Random& random = engine::SharedRandom();
  const float u1 = random.Value(), u2 = random.Value() * glm::two_pi<float>(),
              u3 = random.Value() * glm::two_pi<float>();
  // The squares of a and b add up to 1, which gives the quaternion unit length.
  const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
  return {b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)};
}

engine::Color RandomUtils::RandomColor() {
  engine::Random& random = engine::SharedRandom();
  const float r = random.Value(), g = random.Value(), b = random.Value();
  return {r, g, b, 1};
}

engine::Color RandomUtils::RandomColorHSV() {
  engine::Random& random = engine::SharedRandom();
  const float h = random.Value(), s = random.Value(), v = random.Value();
  return FromHsv(h, s, v);
}

glm::vec2 RandomUtils::RandomUnitCircle(float radius) {
  engine::Random& random = engine::SharedRandom();
  for (;;) {
    const glm::vec3 p(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    // Points of the cube outside the unit ball are redrawn; about 52% pass. Dropping z makes
    // results denser toward the centre.
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return glm::vec2(p.x, p.y) * radius;
  }
}

glm::vec3 RandomUtils::RandomUnitSphere(float radius) {
  engine::Random& random = engine::SharedRandom();
  const float z = random.Range(-1.0f, 1.0f), angle = random.Range(0.0f, glm::two_pi<float>());
  // Radius of the sphere's circle at height z: z = 0.6 gives 0.8.
  const float ring = std::sqrt(1 - z * z);
  return glm::vec3(ring * std::cos(angle), ring * std::sin(angle), z) * radius;
}

}  // namespace Zorv::Utils
