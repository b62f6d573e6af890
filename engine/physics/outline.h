// Outlines: the convex polygons that 2D colliders are made of, and the check that keeps bad ones out.
//
// The shape library aborts on an outline of more than 8 points or one that encloses no area, so every
// outline is checked before it becomes a shape: when it is loaded, when it is set, and again in world space
// (a collider scaled to nothing has no shape and is skipped by queries).
#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <string>

namespace engine {

inline constexpr int kMaxOutlinePoints = 8;

// Why the points cannot make a convex polygon, or "" when they can. Points that nearly coincide count once;
// points on a straight edge are allowed.
std::string OutlineProblem(std::span<const glm::vec2> points);

}  // namespace engine
