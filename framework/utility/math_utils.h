// MathUtils: angles, vectors, hexadecimal text and a few conversions. Angles are in degrees unless named.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

namespace engine {
class Transform;
}

namespace Zorv::Utils {

class MathUtils {
 public:
  static std::string FloatToString(float value, int decim);
  static int64_t IntToLong(int value) { return value; }
  static glm::vec3 GetVectorFromAngle(float angle);
  // The direction's angle in [0, 360).
  static float GetAngleFromVectorFloat(glm::vec3 dir);
  static float GetAngle(glm::vec3 start, glm::vec3 end);  // in the x-z plane
  static float GetAngle(glm::vec2 start, glm::vec2 end);
  // a + (b - a) * t with t clamped to [0, 1], truncated toward zero; held at the ends of the 64-bit range.
  static int64_t Lerp(double a, double b, float t);
  static int Sign(double value) { return value >= 0 ? 1 : -1; }
  static std::string IntToHex(uint32_t crc);
  // Hexadecimal digits (no prefix, no blanks) of at most 32 bits; other text throws std::runtime_error.
  static uint32_t HexToInt(std::string_view crc);
  static glm::vec2 Rotate(glm::vec2 v, float degrees);
  // The offset of the point from the centre, turned by an angle given in degrees; the centre is not added.
  static glm::vec2 RotateAround(glm::vec2 center, glm::vec2 point, float angleInDegrees);
  // A step of the transform's rotation toward looking at the target, along y only (2D) or in the ground
  // plane (3D), by frame time x speed; the transform itself is not turned.
  static glm::quat LookAtToTarget2D(const engine::Transform& transform, const engine::Transform& target,
                                    float speedSmoothLookAt);
  static glm::quat LookAtToTarget3D(const engine::Transform& transform, const engine::Transform& target,
                                    float speedSmoothLookAt);
};

}  // namespace Zorv::Utils
