// Guide drawing for seeing shapes in the world while developing: wire boxes, spheres, circles, arcs, disks,
// cylinders, capsules and arrows, drawn as straight lines in the current guide colour and through the
// current guide matrix. The lines go to the sink installed with SetLineSink, else to the engine's debug
// lines when the engine draws them, else nowhere. Main thread only.
//
//   Zorv::GizmosExtensions::DrawWireCircle(car->transform().position(), 0.5f, 24);
//   DrawArrow::ForGizmo(from, direction);
#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/color.h"

namespace Zorv {

class Gizmos {
 public:
  using LineSink =
      std::function<void(const glm::vec3& from, const glm::vec3& to, const engine::Color& color)>;

  static void SetLineSink(LineSink sink);
  static engine::Color color;
  static glm::mat4 matrix;
  // One line, through the guide matrix, in the guide colour.
  static void DrawLine(const glm::vec3& from, const glm::vec3& to);
};

class GizmosExtensions {
 public:
  static constexpr int kSegments = 32;  // lines per full circle of the round shapes

  static void DrawWireCube(const glm::vec3& center, const glm::vec3& size,
                           const glm::quat& rotation = {1, 0, 0, 0});
  static void DrawWireSphere(const glm::vec3& center, float radius, const glm::quat& rotation = {1, 0, 0, 0});
  // A circle flat in the local x-z plane.
  static void DrawWireCircle(const glm::vec3& center, float radius, int segments = kSegments,
                             const glm::quat& rotation = {1, 0, 0, 0});
  // An arc of `angle` degrees in the local x-z plane, from the local +x axis, as `segments` lines.
  static void DrawWireArc(const glm::vec3& center, float radius, float angle, int segments = kSegments,
                          const glm::quat& rotation = {1, 0, 0, 0});
  // The same arc turned by the rotation about `centerOfRotation` instead of about its own centre.
  static void DrawWireArc(const glm::vec3& center, float radius, float angle, int segments,
                          const glm::quat& rotation, const glm::vec3& centerOfRotation);
  static void DrawWireArc(const glm::mat4& matrix, float radius, float angle, int segments);
  // A flat circle in a colour of its own; the guide colour is restored afterwards.
  static void DrawWireDisk(const glm::vec3& position, float radius, const engine::Color& color);
  static void DrawWireCylinder(const glm::vec3& center, float radius, float height,
                               const glm::quat& rotation = {1, 0, 0, 0});
  static void DrawWireCapsule(const glm::vec3& center, float radius, float height,
                              const glm::quat& rotation = {1, 0, 0, 0});
  static void DrawArrow(const glm::vec3& from, const glm::vec3& to, float arrowHeadLength = 0.25f,
                        float arrowHeadAngle = 20.0f);
};

}  // namespace Zorv

class DrawArrow {
 public:
  // A ray from the position along the direction, with an arrow head at its end.
  static void ForGizmo(const glm::vec3& pos, const glm::vec3& direction, float arrowHeadLength = 0.25f,
                       float arrowHeadAngle = 20.0f);
};
