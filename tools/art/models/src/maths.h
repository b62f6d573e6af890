// Small vector maths shared by every model, the camera and the shader.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace models {

constexpr float kPi = 3.14159265358979f;

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 normalize(Vec3 a) { return a * (1 / length(a)); }
inline Vec3 mirror_x(Vec3 a) { return {std::fabs(a.x), a.y, a.z}; }

inline float saturate(float x) { return std::clamp(x, 0.f, 1.f); }
// A 0..1 value as the nearest of a channel's 256 steps.
inline uint8_t to_byte(float unit) { return uint8_t(std::lround(saturate(unit) * 255)); }
inline float hypot2(float a, float b) { return std::sqrt(a * a + b * b); }
inline float mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// Hermite step from a to b; a > b gives a falling step.
inline float smooth_step(float a, float b, float x) {
  x = saturate((x - a) / (b - a));
  return x * x * (3 - 2 * x);
}

inline float radians(float degrees) { return degrees * kPi / 180; }

// Rotates (x, y) counter-clockwise by the angle whose cosine and sine are given.
inline void rotate(float& x, float& y, float c, float s) {
  float rx = x * c - y * s, ry = x * s + y * c;
  x = rx, y = ry;
}

// 0xRRGGBB to a colour with channels in 0..1 (sRGB values, used as they are).
inline Vec3 rgb(uint32_t hex) {
  return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255};
}

}  // namespace models
