#include "engine/render/draw_list.h"

#include <glm/geometric.hpp>

namespace engine {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  clip_.reset();
}

Batch& DrawList::BatchFor(const Texture* texture) {
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_) {
    batches_.push_back({texture, static_cast<uint32_t>(indices_.size()), 0, clip_});
  }
  return batches_.back();
}

void DrawList::AddQuad(const Texture* texture, const Vertex (&corners)[4]) {
  Batch& batch = BatchFor(texture);
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 4);
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  batch.indexCount += 6;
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
