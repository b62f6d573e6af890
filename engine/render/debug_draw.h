// Debug lines in the world, drawn over everything by every camera; for seeing colliders and paths.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/render/draw_list.h"

namespace engine::DebugDraw {

// A line from one world point to another, shown for `duration` seconds of real time (0: this frame only).
void Line(const glm::vec3& from, const glm::vec3& to, const Color& color = Color::White(),
          float duration = 0);
// Lines joining the points in order, closed back to the first.
void Polygon(const glm::vec3* points, int count, const Color& color = Color::White(), float duration = 0);
// Adds the live lines to a camera's list and drops the expired ones once per frame.
void Emit(DrawList& list, const glm::mat4& worldToTarget, float pixelScale);
void Clear();

}  // namespace engine::DebugDraw
