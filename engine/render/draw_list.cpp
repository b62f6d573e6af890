#include "engine/render/draw_list.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  bounds_.clear();
  clip_.reset();
}

bool DrawList::OverlapsBatch(const Bounds& q, size_t batch) const {
  for (const Bounds& b : bounds_) {
    if (b.batch == batch && q.min.x < b.max.x && b.min.x < q.max.x && q.min.y < b.max.y &&
        b.min.y < q.max.y) {
      return true;
    }
  }
  return false;
}

size_t DrawList::BatchFor(const Texture* texture, const Bounds& bounds) {
  auto joins = [&](const Batch& b) { return b.texture == texture && b.clip == clip_; };
  if (!batches_.empty() && joins(batches_.back())) return batches_.size() - 1;
  if (regroup_) {
    // Walk back past the batches this quad does not touch, to one of its own texture.
    for (size_t i = batches_.size(); i-- > 0;) {
      if (joins(batches_[i])) return i;
      if (OverlapsBatch(bounds, i)) break;
    }
  }
  batches_.push_back({texture, static_cast<uint32_t>(indices_.size()), 0, clip_});
  return batches_.size() - 1;
}

void DrawList::AddQuad(const Texture* texture, const Vertex (&corners)[4]) {
  Bounds bounds{corners[0].position, corners[0].position, 0};
  for (const Vertex& v : corners) {
    bounds.min = glm::min(bounds.min, v.position);
    bounds.max = glm::max(bounds.max, v.position);
  }
  const size_t batch = BatchFor(texture, bounds);
  bounds.batch = static_cast<uint32_t>(batch);
  bounds_.push_back(bounds);
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 4);
  const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
  Batch& target = batches_[batch];
  const auto at = indices_.begin() + target.firstIndex + target.indexCount;
  indices_.insert(at, quad, quad + 6);
  target.indexCount += 6;
  for (size_t i = batch + 1; i < batches_.size(); ++i) batches_[i].firstIndex += 6;
}

void DrawList::AddLine(glm::vec2 from, glm::vec2 to, float width, Color32 color) {
  glm::vec2 along = to - from;
  const float length = glm::length(along);
  if (length <= 0) return;
  const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width * 0.5f);
  const Vertex quad[4] = {
      {from - side, color, {}}, {from + side, color, {}}, {to + side, color, {}}, {to - side, color, {}}};
  AddQuad(nullptr, quad);
}

}  // namespace engine
