/*
 * Asks the event system about the pointer and carries points between spaces. Both
 * WorldToCanvasPosition overloads pass through the camera's viewport, where 0..1 spans the view,
 * and scale that by the canvas's size, while SwitchToRectTransform passes through the screen.
 * GetCanvas finds the canvas whose camera GetCanvasCamera returns.
 */
#include "framework/utility/canvas_utils.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Zorv::Utils {
namespace {

// Where a rectangle's pivot sits within its own rectangle, from the rectangle's local origin.
glm::vec2 PivotOffset(const engine::RectTransform& rect) {
  const engine::Rect r = rect.rect();
  // The pivot is a fraction of the size, so the rectangle's lower edge is added to make it a local
  // coordinate: width 200 and pivot 0.5 give 0 with xMin -100, but 100 with xMin 0.
  return {r.width * rect.pivot().x + r.xMin(), r.height * rect.pivot().y + r.yMin()};
}

}  // namespace

bool CanvasUtils::IsPointerOverUI() { return engine::EventSystem::IsPointerOverUi(); }

bool CanvasUtils::IsPointerOverUIObject() {
  // Without input there is no pointer; a cast at the origin would answer for a place nobody points at.
  const engine::InputState* input = engine::InputState::Current();
  return input && engine::EventSystem::Raycast(input->pointerPosition()) != nullptr;
}

glm::vec2 CanvasUtils::WorldToCanvasPosition(const engine::RectTransform& canvas,
                                             const engine::Camera& camera, const glm::vec3& position) {
  const glm::vec3 viewport = camera.WorldToViewportPoint(position);
  const glm::vec2 size = canvas.sizeDelta(), pivot = canvas.pivot();
  // Subtracting the pivot's share moves the origin to the pivot: viewport.x 0.75 on a width of
  // 1000 with pivot 0.5 gives 750 - 500 = 250.
  return {viewport.x * size.x - size.x * pivot.x, viewport.y * size.y - size.y * pivot.y};
}

glm::vec3 CanvasUtils::WorldToCanvasPosition(const engine::RectTransform& canvas,
                                             const engine::Camera& camera,
                                             const engine::Transform& transform) {
  const glm::vec3 viewport = camera.WorldToViewportPoint(transform.position());
  const engine::Rect area = canvas.rect();
  // The viewport's 0..1 becomes the canvas's width and height, centred on the middle of the screen.
  const glm::vec3 onCanvas{(viewport.x - 0.5f) * area.width, (viewport.y - 0.5f) * area.height, 0};
  const glm::vec3 world = canvas.TransformPoint(onCanvas);
  const engine::Transform* space = transform.parent() ? transform.parent() : &transform;
  return space->InverseTransformPoint(world);
}

glm::vec2 CanvasUtils::SwitchToRectTransform(const engine::RectTransform& from,
                                             const engine::RectTransform& to) {
  const glm::vec2 screen =
      engine::RectTransformUtility::WorldToScreenPoint(nullptr, from.position()) + PivotOffset(from);
  glm::vec2 local{0};
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, screen, nullptr, local);
  // The offset of from was added on the way to the screen; the one of to comes off here, so the
  // result counts from to's pivot.
  return local - PivotOffset(to);
}

engine::Ref<engine::Camera> CanvasUtils::GetCanvasCamera(const engine::Transform& canvasChild) {
  engine::Ref<engine::Canvas> canvas = GetCanvas(canvasChild);
  // An overlay canvas is drawn without a camera, so its worldCamera is ignored even when one is
  // set.
  if (!canvas || canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay) return nullptr;
  return canvas->worldCamera;
}

engine::Ref<engine::Canvas> CanvasUtils::GetCanvas(const engine::Transform& transform) {
  return transform.gameObject().GetComponentInParent<engine::Canvas>();
}

}  // namespace Zorv::Utils
