// CanvasUtils: whether the pointer is over the UI, and points carried between the world, the screen and UI
// rectangles.
//
//   if (Input::GetMouseButtonDown(0) && !CanvasUtils::IsPointerOverUI()) HandleBoardTap();
//   coin.SetAnchoredPosition(CanvasUtils::WorldToCanvasPosition(canvasRect, *Camera::main(),
//   car.position()));
//
// Holds no state.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ref.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

namespace Zorv::Utils {

class CanvasUtils {
 public:
  // The event system's answer, or else whether a cast of all UI at the pointer hits anything. Without an
  // event system only the cast answers.
  static bool IsPointerOverUI();
  // The cast alone: whether any UI object that takes raycasts lies under the pointer.
  static bool IsPointerOverUIObject();

  // The world position as a point of the canvas rectangle, measured from its pivot (its anchored-position
  // space for a child anchored at the pivot).
  static glm::vec2 WorldToCanvasPosition(const engine::RectTransform& canvas, const engine::Camera& camera,
                                         const glm::vec3& position);
  // Where the transform shows on the canvas, as a point in the local space of the transform's parent (of the
  // transform itself when it has none), ready to be given to a sibling as its local position.
  static glm::vec3 WorldToCanvasPosition(const engine::RectTransform& canvas, const engine::Camera& camera,
                                         const engine::Transform& transform);
  // from's pivot as a position in to's local space, measured like to's anchored position without its anchors.
  // Both are taken to sit on screen-overlay canvases.
  static glm::vec2 SwitchToRectTransform(const engine::RectTransform& from, const engine::RectTransform& to);

  // The camera of the nearest canvas at or above canvasChild; null without a canvas or for an overlay one.
  static engine::Ref<engine::Camera> GetCanvasCamera(const engine::Transform& canvasChild);
  // The first canvas on the transform or up its parents; null when there is none.
  static engine::Ref<engine::Canvas> GetCanvas(const engine::Transform& transform);
};

}  // namespace Zorv::Utils
