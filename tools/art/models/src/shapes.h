// Signed-distance primitives and blends. Distances are in world units; negative is inside.
#pragma once

#include "tools/art/models/src/maths.h"

namespace models {

// Rounded rectangle of half extents (a, b) and corner radius r in a plane.
inline float rounded_rect(float x, float y, float a, float b, float r) {
  x = std::fabs(x) - a + r;
  y = std::fabs(y) - b + r;
  return hypot2(std::max(x, 0.f), std::max(y, 0.f)) + std::min(std::max(x, y), 0.f) - r;
}

// Extrudes a planar distance d between heights z0 and z1, rounding the edges by r.
inline float extrude(float d, float z, float z0, float z1, float r) {
  float a = d + r, b = std::fabs(z - (z0 + z1) / 2) - (z1 - z0) / 2 + r;
  return hypot2(std::max(a, 0.f), std::max(b, 0.f)) + std::min(std::max(a, b), 0.f) - r;
}

// Rounded box centred at c with half extents h.
inline float rounded_box(Vec3 p, Vec3 c, Vec3 h, float r) {
  p = p - c;
  return extrude(rounded_rect(p.x, p.y, h.x, h.y, r), p.z, -h.z, h.z, r);
}

// Ellipsoid of radii r; the bound is scaled by the smallest radius so marching stays safe.
inline float ellipsoid(Vec3 p, Vec3 c, Vec3 r) {
  p = p - c;
  return (length({p.x / r.x, p.y / r.y, p.z / r.z}) - 1) * std::min(r.x, std::min(r.y, r.z));
}

inline float sphere(Vec3 p, Vec3 c, float r) { return length(p - c) - r; }

// Capsule from a to b of radius r.
inline float capsule(Vec3 p, Vec3 a, Vec3 b, float r) {
  Vec3 u = p - a, w = b - a;
  return length(u - w * saturate(dot(u, w) / dot(w, w))) - r;
}

// Union that blends the two shapes over k.
inline float smooth_union(float a, float b, float k) {
  float h = std::max(k - std::fabs(a - b), 0.f) / k;
  return std::min(a, b) - h * h * k / 4;
}

inline float smooth_subtract(float a, float b, float k) { return -smooth_union(-a, b, k); }
inline float smooth_intersect(float a, float b, float k) { return -smooth_union(-a, -b, k); }

}  // namespace models
