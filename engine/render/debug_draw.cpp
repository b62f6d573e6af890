#include "engine/render/debug_draw.h"

#include <vector>

#include "engine/scene/world.h"

namespace engine::DebugDraw {

namespace {
struct DebugLine {
  glm::vec3 from, to;
  Color32 color;
  double until;
  int64_t frame;
};
std::vector<DebugLine>& Lines() {
  static std::vector<DebugLine> lines;
  return lines;
}
double Now() { return World::HasCurrent() ? Time::realtimeSinceStartup() : 0; }
int64_t Frame() { return World::HasCurrent() ? Time::frameCount() : 0; }
}  // namespace

void Line(const glm::vec3& from, const glm::vec3& to, const Color& color, float duration) {
  Lines().push_back({from, to, ToColor32(color), Now() + duration, Frame()});
}

void Polygon(const glm::vec3* points, int count, const Color& color, float duration) {
  for (int i = 0; i < count; ++i) Line(points[i], points[(i + 1) % count], color, duration);
}

void Emit(DrawList& list, const glm::mat4& m, float pixelScale) {
  const double now = Now();
  const int64_t frame = Frame();
  // Lines of duration 0 live through the frame they were drawn in.
  std::erase_if(Lines(), [&](const DebugLine& l) { return l.until < now && l.frame < frame; });
  for (const DebugLine& l : Lines()) {
    const glm::vec4 a = m * glm::vec4(l.from, 1), b = m * glm::vec4(l.to, 1);
    list.AddLine({a.x, a.y}, {b.x, b.y}, 2 * pixelScale, l.color);
  }
}

void Clear() { Lines().clear(); }

}  // namespace engine::DebugDraw
