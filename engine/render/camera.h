// Camera: an orthographic view of the world, looking along +z with y up, drawn into the screen or a render
// texture. It converts between world points, screen pixels (from the bottom-left, y up) and viewport points
// (0..1).
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/physics/ray.h"
#include "engine/scene/component.h"

namespace engine {

class Texture;

ENGINE_ENUM(CameraClearFlags, int, SolidColor = 2, Depth = 3, Nothing = 4)

class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the view's height in world units
  Color backgroundColor = Color::FromHex(0x314D79);
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float depth = 0;  // cameras draw from low to high depth
  uint32_t cullingMask = 0xffffffffu;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  std::shared_ptr<Texture> targetTexture;  // null: the screen

  // The camera tagged "MainCamera", else the first enabled camera; null when there is none.
  static Ref<Camera> main();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // z of the screen point is the distance in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  // The ray from the screen point into the scene: along the view, as the camera is orthographic.
  Ray ScreenPointToRay(const glm::vec3& screen) const;

  // World to target pixels, y down (what the renderer draws with).
  glm::mat4 WorldToTargetPixels() const;

  void OnEnable() override;
  void OnDisable() override;
  void Describe(Fields& f) override;

 private:
  glm::mat4 WorldToView() const;
};

}  // namespace engine
