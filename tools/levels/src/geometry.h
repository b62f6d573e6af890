// Plane geometry for the board: points, convex outlines, rays.
// World units, y up; every outline here is convex (car and garage footprints).
#pragma once
#include <cmath>
#include <optional>
#include <vector>

namespace levels {

struct Vec2 {
  double x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
inline double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline double length(Vec2 a) { return std::sqrt(dot(a, a)); }

using Polygon = std::vector<Vec2>;

constexpr double kPi = 3.14159265358979323846;

// Rotates counter-clockwise by the angle in degrees.
Vec2 rotated(Vec2 v, double degrees);

Polygon translated(const Polygon& poly, Vec2 offset);

// Distance along the ray to the first crossing of the outline, if within max_length.
// A ray that starts inside the outline hits at distance 0, as the game's queries do.
std::optional<double> ray_hit(Vec2 origin, Vec2 direction, double max_length, const Polygon& poly);

bool contains(const Polygon& convex, Vec2 p);

// Smallest distance between two convex outlines; 0 when they overlap.
double distance(const Polygon& a, const Polygon& b);

Polygon convex_hull(std::vector<Vec2> points);

struct Box {
  double left, bottom, right, top;
};
Box bounds(const Polygon& poly);

}  // namespace levels
