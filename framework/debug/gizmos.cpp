/*
 * Breaks each shape into straight lines that all pass through Gizmos::DrawLine, which applies the
 * shared matrix and colour and picks the output. Most shapes are built around a local origin
 * inside InLocalSpace, which swaps the matrix for the time of the drawing; round ones are chains
 * of lines made by Arc. DrawArrow keeps the caller's matrix instead. As matrix and colour are
 * static, a shape that changes them puts the old value back.
 */
#include "framework/debug/gizmos.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/render/debug_draw.h"

namespace Zorv {
namespace {

Gizmos::LineSink& Sink() {
  // Built on first use, so a sink can be installed during static initialization of another source
  // file.
  static Gizmos::LineSink sink;
  return sink;
}

// An all-zero quaternion is the unset value and counts as no rotation.
glm::quat Usable(const glm::quat& q) {
  return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0 ? glm::quat(1, 0, 0, 0) : q;
}

// Draws in the local space of a centre and a rotation, then puts the guide matrix back. The shape's own
// space replaces the guide matrix: its centre is a world point, whatever the caller set before.
template <class F>
void InLocalSpace(const glm::vec3& center, const glm::quat& rotation, F draw) {
  const glm::mat4 kept = Gizmos::matrix;
  // Rotates first and then moves, so the shape turns about its own centre.
  Gizmos::matrix = glm::translate(glm::mat4(1), center) * glm::toMat4(Usable(rotation));
  draw();
  Gizmos::matrix = kept;
}

// 0 degrees lies on +x and 90 degrees on +z.
glm::vec3 OnCircle(float radius, float degrees) {
  const float r = glm::radians(degrees);
  return {radius * std::cos(r), 0, radius * std::sin(r)};
}

// An arc in the current local space: in the x-z plane, or turned into another plane by `plane`.
void Arc(float radius, float angle, int segments, const glm::quat& plane = {1, 0, 0, 0},
         glm::vec3 offset = {}) {
  // Also keeps the division by segments below from meeting zero.
  if (segments < 1) return;
  // The offset is added after the turn by `plane`, so it is given in local axes whichever plane
  // the arc lies in.
  glm::vec3 previous = plane * OnCircle(radius, 0) + offset;
  // An angle of 90 with 3 segments joins the points at 0, 30, 60 and 90 degrees. Each is computed
  // from the full angle, so rounding does not build up along the arc.
  for (int i = 1; i <= segments; ++i) {
    const glm::vec3 next =
        plane * OnCircle(radius, angle * static_cast<float>(i) / static_cast<float>(segments)) + offset;
    Gizmos::DrawLine(previous, next);
    previous = next;
  }
}

// Leaves +x in place and takes +z to -y, so an arc from 0 to 180 degrees hangs below its centre.
const glm::quat kUpright = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));   // x-z plane to x-y
// Takes +x to +y and leaves z in place.
const glm::quat kSideways = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));  // x-z plane to y-z

}  // namespace

engine::Color Gizmos::color = engine::Color::White();
glm::mat4 Gizmos::matrix = glm::mat4(1);

// An empty function removes the sink, and lines go to DebugDraw again.
void Gizmos::SetLineSink(LineSink sink) { Sink() = std::move(sink); }

void Gizmos::DrawLine(const glm::vec3& from, const glm::vec3& to) {
  // The w component is dropped without dividing by it, so the matrix should be affine: moves,
  // turns and scales.
  const glm::vec3 a(matrix * glm::vec4(from, 1)), b(matrix * glm::vec4(to, 1));
  if (Sink()) {
    Sink()(a, b, color);
    return;
  }
  engine::DebugDraw::Line(a, b, color);
}

// `size` is the full edge length on each axis, halved to reach the corners from the centre.
void GizmosExtensions::DrawWireCube(const glm::vec3& center, const glm::vec3& size,
                                    const glm::quat& rotation) {
  InLocalSpace(center, rotation, [&] {
    const glm::vec3 h = size * 0.5f;
    // Bits 1, 2 and 4 of the index choose the positive side on x, y and z: corner 5 is (h.x, -h.y,
    // h.z).
    auto corner = [&](int i) {
      return glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    };
    for (int i = 0; i < 8; ++i) {
      for (int bit : {1, 2, 4}) {
        // Draws an edge only from the end whose bit is clear, so each of the 12 edges appears once
        // instead of twice.
        if (!(i & bit)) Gizmos::DrawLine(corner(i), corner(i | bit));
      }
    }
  });
}

void GizmosExtensions::DrawWireSphere(const glm::vec3& center, float radius, const glm::quat& rotation) {
  // Three full circles, one in each local coordinate plane.
  InLocalSpace(center, rotation, [&] {
    Arc(radius, 360, kSegments);
    Arc(radius, 360, kSegments, kUpright);
    Arc(radius, 360, kSegments, kSideways);
  });
}

void GizmosExtensions::DrawWireCircle(const glm::vec3& center, float radius, int segments,
                                      const glm::quat& rotation) {
  DrawWireArc(center, radius, 360, segments, rotation);
}

void GizmosExtensions::DrawWireArc(const glm::vec3& center, float radius, float angle, int segments,
                                   const glm::quat& rotation) {
  InLocalSpace(center, rotation, [&] { Arc(radius, angle, segments); });
}

void GizmosExtensions::DrawWireArc(const glm::vec3& center, float radius, float angle, int segments,
                                   const glm::quat& rotation, const glm::vec3& centerOfRotation) {
  // The pivot becomes the local origin and the arc sits at its offset from it, so the rotation
  // swings the centre as well. With the pivot at the origin, a centre at (2, 0, 0) and 90 degrees
  // about z, the arc ends up centred on (0, 2, 0).
  InLocalSpace(centerOfRotation, rotation, [&] {
    Arc(radius, angle, segments, {1, 0, 0, 0}, center - centerOfRotation);
  });
}

void GizmosExtensions::DrawWireArc(const glm::mat4& local, float radius, float angle, int segments) {
  const glm::mat4 kept = Gizmos::matrix;
  // Replaces the guide matrix rather than multiplying with it, as InLocalSpace does.
  Gizmos::matrix = local;
  Arc(radius, angle, segments);
  Gizmos::matrix = kept;
}

void GizmosExtensions::DrawWireDisk(const glm::vec3& position, float radius, const engine::Color& color) {
  const engine::Color kept = Gizmos::color;
  // DrawLine reads the shared colour for each line, so it has to be set around the whole circle.
  Gizmos::color = color;
  DrawWireCircle(position, radius);
  Gizmos::color = kept;
}

void GizmosExtensions::DrawWireCylinder(const glm::vec3& center, float radius, float height,
                                        const glm::quat& rotation) {
  InLocalSpace(center, rotation, [&] {
    const glm::vec3 top(0, height / 2, 0), bottom(0, -height / 2, 0);
    Arc(radius, 360, kSegments, {1, 0, 0, 0}, top);
    Arc(radius, 360, kSegments, {1, 0, 0, 0}, bottom);
    for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
      // Both ends use the same angle, which keeps the four side lines parallel to the local y
      // axis.
      Gizmos::DrawLine(OnCircle(radius, degrees) + top, OnCircle(radius, degrees) + bottom);
    }
  });
}

void GizmosExtensions::DrawWireCapsule(const glm::vec3& center, float radius, float height,
                                       const glm::quat& rotation) {
  InLocalSpace(center, rotation, [&] {
    // `height` includes the rounded ends: height 2 and radius 0.5 put the rings at y = 0.5 and
    // -0.5. Below twice the radius this is 0 and both rings meet at the centre.
    const float straight = std::max(0.0f, height / 2 - radius);
    const glm::vec3 top(0, straight, 0), bottom(0, -straight, 0);
    Arc(radius, 360, kSegments, {1, 0, 0, 0}, top);
    Arc(radius, 360, kSegments, {1, 0, 0, 0}, bottom);
    for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
      Gizmos::DrawLine(OnCircle(radius, degrees) + top, OnCircle(radius, degrees) + bottom);
    }
    // The two half spheres: half circles standing in the x-y and y-z planes, over the top and under the
    // bottom.
    for (const glm::quat& plane : {kUpright, glm::quat(kSideways * kUpright)}) {
      Arc(radius, 180, kSegments / 2, plane * glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)), top);
      Arc(radius, 180, kSegments / 2, plane, bottom);
    }
  });
}

void GizmosExtensions::DrawArrow(const glm::vec3& from, const glm::vec3& to, float arrowHeadLength,
                                 float arrowHeadAngle) {
  Gizmos::DrawLine(from, to);
  const glm::vec3 d = to - from;
  // Too short to have a direction: normalizing it would divide by zero or nearly so, so the head
  // is left out.
  if (glm::length(d) < 1e-6f) return;
  // The look rotation needs an up vector that is not parallel to the arrow, so a nearly vertical
  // arrow uses z.
  const glm::vec3 up = std::abs(glm::normalize(d).y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::quat look = glm::quatLookAtLH(glm::normalize(d), up);
  // The rotation points local +z along the arrow; turning by about 180 degrees points the strokes
  // back from the tip. With a head angle of 20 they turn by 200 and 160, one on each side of the
  // shaft.
  for (float turn : {180 + arrowHeadAngle, 180 - arrowHeadAngle}) {
    const glm::vec3 stroke =
        look * glm::angleAxis(glm::radians(turn), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
    // The head length is absolute and does not shrink with a short arrow.
    Gizmos::DrawLine(to, to + stroke * arrowHeadLength);
  }
}

}  // namespace Zorv

void DrawArrow::ForGizmo(const glm::vec3& pos, const glm::vec3& direction, float arrowHeadLength,
                         float arrowHeadAngle) {
  // The length of `direction` is the length of the arrow: from (1, 0, 0) along (0, 0, 2) it ends
  // at (1, 0, 2).
  Zorv::GizmosExtensions::DrawArrow(pos, pos + direction, arrowHeadLength, arrowHeadAngle);
}
