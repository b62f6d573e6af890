// CIEDE2000 colour differences, with colour-blind vision simulated (Machado, Oliveira and Fernandes 2009,
// severity 1), to check that the eight game colours stay apart once lit and shaded.
#pragma once

#include <cmath>

#include "tools/art/models/src/maths.h"

namespace models::test {

enum class Vision { Normal, Deuteranopia, Protanopia };

inline float to_linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// Clamps first because the matrices in simulate can leave the range 0 to 1: linear green (0, 1, 0)
// under prot gives about 1.053, 0.786 and -0.048.
inline float to_srgb(float c) {
  c = saturate(c);
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

// The matrices apply to linear light, so the colour is decoded before and encoded after. Their
// rows each sum to about 1, which leaves greys and white unchanged.
inline Vec3 simulate(Vec3 srgb, Vision v) {
  if (v == Vision::Normal) return srgb;
  static const float deut[9] = {0.367322f, 0.860646f,  -0.227968f, 0.280085f, 0.672501f,
                                0.047413f, -0.011820f, 0.042940f,  0.968881f};
  static const float prot[9] = {0.152286f, 1.052583f,  -0.204868f, 0.114503f, 0.786281f,
                                0.099216f, -0.003882f, -0.048116f, 1.051998f};
  const float* m = v == Vision::Deuteranopia ? deut : prot;
  Vec3 l{to_linear(srgb.x), to_linear(srgb.y), to_linear(srgb.z)};
  return {to_srgb(m[0] * l.x + m[1] * l.y + m[2] * l.z), to_srgb(m[3] * l.x + m[4] * l.y + m[5] * l.z),
          to_srgb(m[6] * l.x + m[7] * l.y + m[8] * l.z)};
}

inline Vec3 to_lab(Vec3 srgb) {
  Vec3 l{to_linear(srgb.x), to_linear(srgb.y), to_linear(srgb.z)};
  // Dividing by the white point makes white come out as x = y = z = 1, and so as L 100 with a and
  // b near 0.
  float x = (0.4124f * l.x + 0.3576f * l.y + 0.1805f * l.z) / 0.95047f;
  float y = 0.2126f * l.x + 0.7152f * l.y + 0.0722f * l.z;
  float z = (0.0193f * l.x + 0.1192f * l.y + 0.9505f * l.z) / 1.08883f;
  auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.f / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

inline float ciede2000(Vec3 lab1, Vec3 lab2) {
  const double pi = 3.14159265358979;
  auto deg = [&](double r) { return r * 180 / pi; };
  auto rad = [&](double d) { return d * pi / 180; };
  double L1 = lab1.x, a1 = lab1.y, b1 = lab1.z, L2 = lab2.x, a2 = lab2.y, b2 = lab2.z;
  double cbar = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2, c7 = std::pow(cbar, 7);
  // Stretches a for weakly coloured pairs: g nears 0.5 at chroma 0, is about 0.146 at a mean
  // chroma of 25 and fades out beyond.
  double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
  double ap1 = (1 + g) * a1, ap2 = (1 + g) * a2, cp1 = std::hypot(ap1, b1), cp2 = std::hypot(ap2, b2);
  // Hue in degrees from 0 to 360; atan2 returns negative angles for half the circle. A pure grey
  // has no hue and gets 0.
  auto hue = [&](double b, double ap) {
    if (b == 0 && ap == 0) return 0.0;
    double h = deg(std::atan2(b, ap));
    return h < 0 ? h + 360 : h;
  };
  double hp1 = hue(b1, ap1), hp2 = hue(b2, ap2), dl = L2 - L1, dc = cp2 - cp1, dh = 0;
  // Goes the short way round: from 350 to 10 the difference is -340, which becomes 20. If either
  // colour is grey it stays 0.
  if (cp1 * cp2 != 0) dh = hp2 - hp1 > 180 ? hp2 - hp1 - 360 : hp2 - hp1 < -180 ? hp2 - hp1 + 360 : hp2 - hp1;
  double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(rad(dh / 2)), lbar = (L1 + L2) / 2, cpbar = (cp1 + cp2) / 2;
  // The mean must cross the wrap too: 350 and 10 give 0, not 180. With a grey the plain sum
  // stands, which is the other colour's hue because the grey's is 0.
  double hbar = hp1 + hp2;
  if (cp1 * cp2 != 0)
    hbar = std::fabs(hp1 - hp2) > 180 ? (hp1 + hp2 + (hp1 + hp2 < 360 ? 360 : -360)) / 2 : (hp1 + hp2) / 2;
  double t = 1 - 0.17 * std::cos(rad(hbar - 30)) + 0.24 * std::cos(rad(2 * hbar)) +
             0.32 * std::cos(rad(3 * hbar + 6)) - 0.20 * std::cos(rad(4 * hbar - 63));
  double sl = 1 + 0.015 * (lbar - 50) * (lbar - 50) / std::sqrt(20 + (lbar - 50) * (lbar - 50));
  double sc = 1 + 0.045 * cpbar, sh = 1 + 0.015 * cpbar * t, cp7 = std::pow(cpbar, 7);
  // Couples the chroma and hue differences for blues. At hue 275 the angle is the full 60 degrees;
  // 50 degrees away it is down to about 1.1.
  double rt = -2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7))) *
              std::sin(rad(60 * std::exp(-std::pow((hbar - 275) / 25, 2))));
  return float(std::sqrt(std::pow(dl / sl, 2) + std::pow(dc / sc, 2) + std::pow(dH / sh, 2) +
                         rt * (dc / sc) * (dH / sh)));
}

// Both colours pass through the same simulation, so the result is how far apart they look to that
// viewer.
inline float difference(Vec3 a, Vec3 b, Vision v) {
  return ciede2000(to_lab(simulate(a, v)), to_lab(simulate(b, v)));
}

}  // namespace models::test
