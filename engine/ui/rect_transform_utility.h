// Conversions between screen points (pixels from the bottom-left, y up), world points and points in a UI
// rectangle. Screen-space canvases lay out in screen pixels, so for them the camera may be null; for a
// world-space canvas the camera's ray through the screen point meets the rectangle's plane.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/rect_transform.h"

namespace engine {

class Camera;

namespace RectTransformUtility {
// The screen point as a point in the rectangle's local space; false when the point cannot reach its plane.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                        const Camera* camera, glm::vec2& localPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                        const Camera* camera, glm::vec3& worldPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                  const Camera* camera = nullptr);
// The screen point of a world point: through the camera, or as it stands when there is none.
glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& worldPoint);
}  // namespace RectTransformUtility

}  // namespace engine
