/*
 * Maps screen points onto the plane of a UI rectangle and back to the screen. The containment test
 * builds on the local-space conversion, which builds on the world-space one, and a false from the
 * lowest step passes up with the output left unwritten. The camera and the root canvas's render
 * mode decide whether the plane is met along the screen's z axis or along a camera ray.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::RectTransformUtility {

namespace {
// Whether the rectangle stands in the world rather than in screen pixels.
bool InWorldUnits(const RectTransform& rect) {
  Ref<Canvas> canvas = rect.gameObject().GetComponentInParent<Canvas>();
  // The root canvas's mode decides, so a nested canvas follows it. A rectangle under no canvas
  // counts as being in screen pixels.
  return canvas && canvas->rootCanvas().renderMode != RenderMode::ScreenSpaceOverlay;
}
}  // namespace

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen, const Camera* camera,
                                        glm::vec3& world) {
  if (!camera || !InWorldUnits(rect)) {
    // Screen-space canvases: world space is screen pixels; the point lies on the rectangle's plane.
    const glm::vec3 normal = rect.rotation() * glm::vec3(0, 0, 1);
    const glm::vec3 origin = rect.position();
    // A plane seen edge-on has no single z for a screen point, and the division below would blow
    // up.
    if (std::abs(normal.z) < 1e-6f) return false;
    const float z =
        origin.z - (normal.x * (screen.x - origin.x) + normal.y * (screen.y - origin.y)) / normal.z;
    world = {screen.x, screen.y, z};
    return true;
  }
  const Ray ray = camera->ScreenPointToRay({screen, 0});
  const glm::vec3 normal = rect.rotation() * glm::vec3(0, 0, 1);
  const float facing = glm::dot(ray.direction, normal);
  // A ray parallel to the plane has no single meeting point. The sign does not matter, so the
  // rectangle may be met from behind.
  if (std::abs(facing) < 1e-6f) return false;
  const float distance = glm::dot(rect.position() - ray.origin, normal) / facing;
  world = ray.GetPoint(distance);
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen, const Camera* camera,
                                        glm::vec2& local) {
  glm::vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  local = glm::vec2(rect.InverseTransformPoint(world));
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen, const Camera* camera) {
  glm::vec2 local;
  // The local point is read only after the conversion succeeded; points exactly on an edge count
  // as inside.
  return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.rect().Contains(local);
}

glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
  if (!camera) return {world.x, world.y};
  return {camera->WorldToScreenPoint(world)};
}

}  // namespace engine::RectTransformUtility
