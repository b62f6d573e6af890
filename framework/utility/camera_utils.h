// CameraUtils: the main camera's view in world units, the screen's scale against the 1080 x 1920 layout, and
// tests of what a registered view size shows.
//
//   CameraUtils::SetSize({CameraUtils::WorldWidth(), CameraUtils::WorldHeight()});
//   if (!CameraUtils::IsObjectVisibleOnCamera(cameraPos, car.position())) ...
//
// The registered size is the only state; it is zero until a caller sets it. With no main camera the world
// width and height read 0.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Zorv::Utils {

// An axis-aligned box given by its centre and its full size.
struct Bounds {
  glm::vec3 center{0};
  glm::vec3 size{0};
  glm::vec3 min() const { return center - size * 0.5f; }
  glm::vec3 max() const { return center + size * 0.5f; }
  // Faces count as inside.
  bool Contains(const glm::vec3& point) const;
  // Whether the x-y rectangles meet; touching edges count, z is not looked at.
  bool OverlapsXY(const Bounds& other) const;
};

// A component so that scenes may carry it; every member is static.
class CameraUtils : public engine::Component {
 public:
  enum class LimitType : int32_t { MaxLimitX = 0, MinLimitX = 1, MaxLimitY = 2, MinLimitY = 3 };

  static float WorldWidth();
  static float WorldHeight();
  // The screen's pixels against the 1080 x 1920 reference layout.
  static float XScale();
  static float YScale();

  static void SetSize(glm::vec2 size) { sizeCamera = size; }
  static glm::vec2 GetSize() { return sizeCamera; }

  // One edge of the registered view centred on posCamera; 0 for a value outside LimitType.
  static float GetLimitCamera(glm::vec2 posCamera, LimitType limitType);
  // The registered view centred on posCamera, of zero depth at z 0.
  static Bounds GetBounds(glm::vec2 posCamera);
  // A point is seen when it lies in that box, faces included; any z but 0 is outside.
  static bool IsObjectVisibleOnCamera(glm::vec2 posCamera, const glm::vec3& pos);
  // A box is seen when its x-y rectangle meets the view's, touching included.
  static bool IsObjectVisibleOnCamera(glm::vec2 posCamera, const Bounds& other);
  // Whether the transform's world position lies within the camera's view volume, its planes included.
  static bool IsTargetVisible(const engine::Transform& go, const engine::Camera& camera);

  static inline glm::vec2 sizeCamera{0};
};

}  // namespace Zorv::Utils
