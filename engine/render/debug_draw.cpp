/*
 * Collects lines in one list shared by all callers and draws them through the matrix each camera
 * passes to Emit. Emit leaves live lines in the list, so every camera that calls it in a frame
 * draws them.
 */
#include "engine/render/debug_draw.h"

#include <vector>

#include "engine/scene/world.h"

namespace engine::DebugDraw {

namespace {
struct DebugLine {
  glm::vec3 from, to;
  Color32 color;
  double until;
  int64_t shown;  // the frame it was first drawn in; -1 before
};
std::vector<DebugLine>& Lines() {
  static std::vector<DebugLine> lines;
  return lines;
}
// Without a current world, time and frame both read 0, so lines do not expire.
double Now() { return World::HasCurrent() ? Time::realtimeSinceStartup() : 0; }
int64_t Frame() { return World::HasCurrent() ? Time::frameCount() : 0; }
}  // namespace

void Line(const glm::vec3& from, const glm::vec3& to, const Color& color, float duration) {
  Lines().push_back({from, to, ToColor32(color), Now() + duration, -1});
}

void Polygon(const glm::vec3* points, int count, const Color& color, float duration) {
  // The modulo closes the shape: with four points the last line runs from point 3 to point 0.
  for (int i = 0; i < count; ++i) Line(points[i], points[(i + 1) % count], color, duration);
}

void Emit(DrawList& list, const glm::mat4& m, float pixelScale) {
  const double now = Now();
  const int64_t frame = Frame();
  // Every line shows in at least one frame, however short its duration.
  std::erase_if(Lines(),
                [&](const DebugLine& l) { return l.until < now && l.shown >= 0 && l.shown < frame; });
  for (DebugLine& l : Lines()) {
    // Only the first frame is recorded. A line of zero duration first drawn in frame 10 is still
    // there for a second camera in frame 10, and goes in frame 11.
    if (l.shown < 0) l.shown = frame;
    const glm::vec4 a = m * glm::vec4(l.from, 1), b = m * glm::vec4(l.to, 1);
    list.AddLine({a.x, a.y}, {b.x, b.y}, 2 * pixelScale, l.color);
  }
}

void Clear() { Lines().clear(); }

}  // namespace engine::DebugDraw
