/*
 * Reads the view in two ways. The world sizes and scales are taken afresh from the main camera and
 * the screen on each call, while the limits, the bounds and both IsObjectVisibleOnCamera tests
 * work from sizeCamera, centred on the position the caller passes. So sizeCamera must be set
 * before those, and again when the view changes size. IsTargetVisible uses neither and asks the
 * camera it is given.
 */
#include "framework/utility/camera_utils.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/transform.h"

namespace Zorv::Utils {
namespace {

// The reference layout the game's screens are drawn for.
constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

// Slack for a point that sits on a plane of the view volume but comes out a rounding step beyond it.
constexpr float kPlaneSlack = 1e-5f;

bool Within(float value, float low, float high) { return value >= low && value <= high; }

}  // namespace

bool Bounds::Contains(const glm::vec3& point) const {
  const glm::vec3 low = min(), high = max();
  return Within(point.x, low.x, high.x) && Within(point.y, low.y, high.y) && Within(point.z, low.z, high.z);
}

bool Bounds::OverlapsXY(const Bounds& other) const {
  const glm::vec3 low = min(), high = max(), otherLow = other.min(), otherHigh = other.max();
  // Two spans meet when each starts no later than the other ends: 0..2 and 2..5 meet, as 0 <= 5
  // and 2 <= 2.
  return low.x <= otherHigh.x && otherLow.x <= high.x && low.y <= otherHigh.y && otherLow.y <= high.y;
}

float CameraUtils::WorldWidth() {
  engine::Ref<engine::Camera> camera = engine::Camera::main();
  // orthographicSize is half the view's height, so 5 with an aspect of 0.5 gives 2 * 5 * 0.5 = 5
  // units across.
  return camera ? 2 * camera->orthographicSize * camera->aspect() : 0;
}

float CameraUtils::WorldHeight() {
  engine::Ref<engine::Camera> camera = engine::Camera::main();
  return camera ? 2 * camera->orthographicSize : 0;
}

float CameraUtils::XScale() { return static_cast<float>(engine::Graphics::ScreenSize().x) / kReferenceWidth; }

float CameraUtils::YScale() {
  return static_cast<float>(engine::Graphics::ScreenSize().y) / kReferenceHeight;
}

float CameraUtils::GetLimitCamera(glm::vec2 posCamera, LimitType limitType) {
  switch (limitType) {
    case LimitType::MaxLimitX:
      // Half the size lies on either side of the centre: posCamera.x 3 and sizeCamera.x 10 put the
      // limits at 8 and -2.
      return posCamera.x + sizeCamera.x * 0.5f;
    case LimitType::MinLimitX:
      return posCamera.x - sizeCamera.x * 0.5f;
    case LimitType::MaxLimitY:
      return posCamera.y + sizeCamera.y * 0.5f;
    case LimitType::MinLimitY:
      return posCamera.y - sizeCamera.y * 0.5f;
  }
  return 0;
}

Bounds CameraUtils::GetBounds(glm::vec2 posCamera) {
  return Bounds{{posCamera.x, posCamera.y, 0}, {sizeCamera.x, sizeCamera.y, 0}};
}

bool CameraUtils::IsObjectVisibleOnCamera(glm::vec2 posCamera, const glm::vec3& pos) {
  return GetBounds(posCamera).Contains(pos);
}

bool CameraUtils::IsObjectVisibleOnCamera(glm::vec2 posCamera, const Bounds& other) {
  return GetBounds(posCamera).OverlapsXY(other);
}

bool CameraUtils::IsTargetVisible(const engine::Transform& go, const engine::Camera& camera) {
  // The view volume of an orthographic camera is a box: the viewport's square across, the clip planes along.
  const glm::vec3 viewport = camera.WorldToViewportPoint(go.position());
  return Within(viewport.x, -kPlaneSlack, 1 + kPlaneSlack) &&
         Within(viewport.y, -kPlaneSlack, 1 + kPlaneSlack) &&
         Within(viewport.z, camera.nearClipPlane - kPlaneSlack, camera.farClipPlane + kPlaneSlack);
}

}  // namespace Zorv::Utils
