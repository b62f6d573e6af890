/*
 * Converts points between world, viewport and screen by way of view space, where the camera sits
 * at the origin looking along +z. The viewport is the middle step: the world and screen
 * conversions are built from the two that meet there. All of them depend on the target's pixel
 * size, so setting targetTexture changes their results. WorldToTargetPixels does the same mapping
 * as one matrix, but with y down.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/fields.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

// Disabled cameras are passed over even when tagged. Without a current Graphics the world is
// searched instead, and the tag plays no part.
Ref<Camera> Camera::main() {
  Graphics* g = Graphics::Current();
  if (!g) return World::HasCurrent() ? World::Current().FindFirstObjectByType<Camera>() : nullptr;
  Ref<Camera> first;
  for (const Ref<Camera>& c : g->cameras()) {
    if (!c || !c->isActiveAndEnabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Graphics::ScreenSize().x; }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Graphics::ScreenSize().y; }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

// Built from position and rotation only, so scaling the camera's object does not zoom the view.
glm::mat4 Camera::WorldToView() const {
  const Transform& t = transform();
  glm::mat4 placement = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(placement);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec3 view = glm::vec3(WorldToView() * glm::vec4(world, 1));
  const float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
  // With orthographicSize 5, a point 2.5 units above the view's centre gets y = 2.5 / 5 * 0.5 +
  // 0.5 = 0.75. z stays the distance in front of the camera, in world units, which lets the way
  // back restore the point.
  return {view.x / halfWidth * 0.5f + 0.5f, view.y / halfHeight * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
  const glm::vec4 view((viewport.x - 0.5f) * 2 * halfWidth, (viewport.y - 0.5f) * 2 * halfHeight, viewport.z,
                       1);
  // The matrix only rotates and moves, so w stays 1 and can be dropped without a divide.
  return {glm::inverse(WorldToView()) * view};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  return {screen.x / float(pixelWidth()), screen.y / float(pixelHeight()), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
  return {viewport.x * float(pixelWidth()), viewport.y * float(pixelHeight()), viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
  Ray ray;
  // A screen point's z is a distance from the camera, so the ray starts on the near plane, not at
  // the camera's own position.
  ray.origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  ray.direction = glm::normalize(transform().rotation() * glm::vec3(0, 0, 1));
  return ray;
}

glm::mat4 Camera::WorldToTargetPixels() const {
  const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  const float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
  // view x in [-halfWidth, halfWidth] -> [0, w]; view y in [-halfHeight, halfHeight] -> [h, 0]
  glm::mat4 toPixels(1);
  // glm indexes by column first, so column 3 holds the shift to the target's centre. On a target
  // 1080 pixels high with orthographicSize 5, view y 2.5 lands at 2.5 * -108 + 540 = 270 from the
  // top, the same place as screen y 810 from the bottom.
  toPixels[0][0] = w / (2 * halfWidth);
  toPixels[1][1] = -h / (2 * halfHeight);
  toPixels[3][0] = w * 0.5f;
  toPixels[3][1] = h * 0.5f;
  return toPixels * WorldToView();
}

void Camera::OnEnable() {
  if (Graphics* g = Graphics::Current()) g->Add(*this);
}

void Camera::OnDisable() {
  if (Graphics* g = Graphics::Current()) g->Remove(*this);
}

void Camera::Describe(Fields& f) {
  f("orthographicSize", orthographicSize)("backgroundColor", backgroundColor)("clearFlags", clearFlags);
  f("depth", depth)("cullingMask", cullingMask)("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane);
}

}  // namespace engine
