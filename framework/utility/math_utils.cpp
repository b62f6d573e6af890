/*
 * Converts between angles, vectors, numbers and text, and works out rotation steps toward a
 * target. Nothing is kept between calls, though the look-at pair reads the engine's frame time, so
 * its result depends on the current frame. Both look-at functions reduce the offset to a unit
 * direction, blank the components they ignore and leave the turning to LookTowards. The caller has
 * to assign the rotation they return.
 */
#include "framework/utility/math_utils.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <stdexcept>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Zorv::Utils {
namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

// Lengths up to 0.00001 give the zero vector, since dividing by them would yield NaN or magnified
// rounding noise.
glm::vec3 Normalized(glm::vec3 v) {
  const float length = glm::length(v);
  return length > 0.00001f ? v / length : glm::vec3(0);
}

glm::quat LookTowards(const engine::Transform& transform, glm::vec3 along, float speed) {
  const glm::quat from = transform.rotation();
  // Normalizing a zero direction would give NaN; the 2D caller passes one whenever both transforms
  // are at the same height.
  if (glm::length(along) < 0.00001f) return from;
  // The up vector must not be parallel to the view direction, or the rotation is undefined; a
  // vertical direction, as in the 2D case, therefore uses z.
  const glm::vec3 up = std::abs(glm::normalize(along).y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::quat to = glm::quatLookAtLH(glm::normalize(along), up);
  // 0.02 s at speed 5 covers a tenth of the remaining turn; the clamp keeps a long frame from
  // overshooting.
  const float step = std::clamp(engine::Time::deltaTime() * speed, 0.0f, 1.0f);
  return glm::slerp(from, to, step);
}

}  // namespace

std::string MathUtils::FloatToString(float value, int decim) {
  return fmt::format("{:.{}f}", value, decim < 0 ? 0 : decim);
}

glm::vec3 MathUtils::GetVectorFromAngle(float angle) {
  const float r = angle * kDegToRad;
  return {std::cos(r), std::sin(r), 0};
}

float MathUtils::GetAngleFromVectorFloat(glm::vec3 dir) {
  const glm::vec3 d = Normalized(dir);
  // atan2 yields -180 to 180, so (0, -1) comes out as -90 and is returned as 270.
  const float degrees = std::atan2(d.y, d.x) * kRadToDeg;
  return degrees < 0 ? degrees + 360 : degrees;
}

float MathUtils::GetAngle(glm::vec3 start, glm::vec3 end) {
  // Start minus end measures the direction from end back to start: with start at the origin and
  // end at (1, 0, 0) the result is 180.
  return std::atan2(start.z - end.z, start.x - end.x) * kRadToDeg;
}

float MathUtils::GetAngle(glm::vec2 start, glm::vec2 end) {
  return std::atan2(start.y - end.y, start.x - end.x) * kRadToDeg;
}

int64_t MathUtils::Lerp(double a, double b, float t) {
  const double value = a + (b - a) * std::clamp(static_cast<double>(t), 0.0, 1.0);
  constexpr double kLimit = 9223372036854775807.0;  // 2^63, the first double beyond int64
  if (std::isnan(value)) return 0;
  // The largest int64 has no exact double, so the test is against 2^63 itself; casting that value
  // or more would be undefined.
  if (value >= kLimit) return std::numeric_limits<int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

std::string MathUtils::IntToHex(uint32_t crc) { return fmt::format("{:X}", crc); }

uint32_t MathUtils::HexToInt(std::string_view crc) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(crc.data(), crc.data() + crc.size(), value, 16);
  // Parsing stops at the first foreign character, so "1Fz" is caught by the end check, while "1F"
  // gives 31.
  if (crc.empty() || error != std::errc() || end != crc.data() + crc.size()) {
    throw std::runtime_error("'" + std::string(crc) + "' is no 32-bit hexadecimal number");
  }
  return value;
}

glm::vec2 MathUtils::Rotate(glm::vec2 v, float degrees) {
  const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

glm::vec2 MathUtils::RotateAround(glm::vec2 center, glm::vec2 point, float angleInDegrees) {
  return Rotate(point - center, angleInDegrees);
}

glm::quat MathUtils::LookAtToTarget2D(const engine::Transform& transform, const engine::Transform& target,
                                      float speedSmoothLookAt) {
  const glm::vec3 d = Normalized(target.position() - transform.position());
  return LookTowards(transform, {0, d.y, 0}, speedSmoothLookAt);
}

glm::quat MathUtils::LookAtToTarget3D(const engine::Transform& transform, const engine::Transform& target,
                                      float speedSmoothLookAt) {
  const glm::vec3 d = Normalized(target.position() - transform.position());
  return LookTowards(transform, {d.x, 0, d.z}, speedSmoothLookAt);
}

}  // namespace Zorv::Utils
