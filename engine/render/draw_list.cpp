/*
 * Turns quads into vertices, indices and batches to be drawn in order. AddQuad picks the texture
 * copy to sample, asks BatchFor which batch takes the quad, and inserts its six indices at that
 * batch's end, while its vertices go at the end of the vertex list. Clip, opacity, regrouping and
 * pixel scale are read at each AddQuad, so they must be set before it. With regrouping on, bounds_
 * runs parallel to batches_ and tells which batches a quad may pass over.
 */
#include "engine/render/draw_list.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  // Only the inner lists are emptied, so bounds_ can be longer than batches_ for a while, each
  // entry with its old union still in it.
  for (BatchBounds& b : bounds_) b.quads.clear();
  clip_.reset();
  opaque_ = false;
}

bool DrawList::OverlapsBatch(const Bounds& q, size_t batch) const {
  if (batch >= bounds_.size()) return true;  // made before regrouping was on: unknown, so assume so
  const BatchBounds& b = bounds_[batch];
  if (!q.Overlaps(b.all)) return false;
  for (const Bounds& other : b.quads) {
    if (q.Overlaps(other)) return true;
  }
  return false;
}

size_t DrawList::BatchFor(const Texture* texture, bool opaque, const Bounds& bounds) {
  auto joins = [&](const Batch& b) { return b.texture == texture && b.clip == clip_ && b.opaque == opaque; };
  if (!batches_.empty() && joins(batches_.back())) return batches_.size() - 1;
  if (regroup_) {
    // Walk back past the batches this quad does not touch, to one of its own texture.
    const size_t stop = batches_.size() > kRegroupReach ? batches_.size() - kRegroupReach : 0;
    for (size_t i = batches_.size(); i-- > stop;) {
      // Joining is tested before overlap: a quad may cover its own batch, since it is drawn at
      // that batch's end. With batches panel, label, a second panel joins the first if it is clear
      // of the label; if it touches the label, moving back would draw it underneath, so it starts
      // a third batch.
      if (joins(batches_[i])) return i;
      if (OverlapsBatch(bounds, i)) break;
    }
  }
  batches_.push_back({texture, static_cast<uint32_t>(indices_.size()), 0, clip_, opaque});
  return batches_.size() - 1;
}

namespace {
// The smaller copy of the texture that a quad drawn this small should sample: one level for each halving
// past half size, where bilinear filtering alone starts to skip texels.
const Texture* MipFor(const Texture* texture, const Vertex (&c)[4], float pixelScale) {
  if (!texture || !texture->useMipmaps()) return texture;
  const glm::vec2 across = c[3].position - c[0].position, up = c[1].position - c[0].position;
  const glm::vec2 uvAcross = (c[3].uv - c[0].uv) * glm::vec2(texture->size());
  const glm::vec2 uvUp = (c[1].uv - c[0].uv) * glm::vec2(texture->size());
  // Geometric means of the two side lengths give one ratio for a stretched quad. A 100 x 100 texel
  // sprite on 20 x 20 output pixels gives 5, and floor(log2(5)) picks level 2.
  const float texels = std::sqrt(glm::length(uvAcross) * glm::length(uvUp));
  const float pixels = std::sqrt(glm::length(across) * glm::length(up)) * pixelScale;
  if (pixels <= 0 || texels <= 0) return texture;
  const float texelsPerPixel = texels / pixels;
  if (texelsPerPixel <= 2) return texture;
  const int level = std::min(static_cast<int>(std::floor(std::log2(texelsPerPixel))), 4);
  // The texels the quad samples: those of its sprite, not the whole page.
  glm::vec2 low = c[0].uv, high = c[0].uv;
  for (const Vertex& v : c) low = glm::min(low, v.uv), high = glm::max(high, v.uv);
  const glm::vec2 size(texture->size());
  const glm::ivec2 from(glm::floor(low * size)), to(glm::ceil(high * size));
  return &texture->Mip(level, {from.x, from.y, to.x, to.y});
}
}  // namespace

void DrawList::AddQuad(const Texture* texture, const Vertex (&given)[4]) {
  const Texture* sampled = MipFor(texture, given, pixelScale_);
  const bool opaque = opaque_ && texture && sampled == texture && !texture->isRenderTarget();
  texture = sampled;
  Vertex corners[4] = {given[0], given[1], given[2], given[3]};
  if (texture && texture->isRenderTarget()) {
    // A render texture's colour is premultiplied; so must a tint's be, for fading it to work.
    for (Vertex& v : corners) {
      v.color.r = static_cast<uint8_t>(v.color.r * v.color.a / 255);
      v.color.g = static_cast<uint8_t>(v.color.g * v.color.a / 255);
      v.color.b = static_cast<uint8_t>(v.color.b * v.color.a / 255);
    }
  }
  Bounds bounds{corners[0].position, corners[0].position};
  for (const Vertex& v : corners) {
    bounds.min = glm::min(bounds.min, v.position);
    bounds.max = glm::max(bounds.max, v.position);
  }
  const size_t batch = BatchFor(texture, opaque, bounds);
  if (regroup_) {
    if (bounds_.size() < batches_.size()) bounds_.resize(batches_.size());
    BatchBounds& b = bounds_[batch];
    // With no quads yet, the union may be left from an earlier frame, so it is replaced, not
    // widened.
    b.all =
        b.quads.empty() ? bounds : Bounds{glm::min(b.all.min, bounds.min), glm::max(b.all.max, bounds.max)};
    b.quads.push_back(bounds);
  }
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 4);
  const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
  Batch& target = batches_[batch];
  const auto at = indices_.begin() + target.firstIndex + target.indexCount;
  // The indices of a batch must stay contiguous. If two batches start at 0 and 6 with six indices
  // each, a quad joining the first goes in at 6 and the second moves to 12. The index values need
  // no change, as vertices are only appended.
  indices_.insert(at, quad, quad + 6);
  target.indexCount += 6;
  for (size_t i = batch + 1; i < batches_.size(); ++i) batches_[i].firstIndex += 6;
}

double DrawList::FilledPixels(glm::vec2 targetSize) const {
  double filled = 0;
  for (const Batch& batch : batches_) {
    Bounds visible{{0, 0}, targetSize};
    if (batch.clip) {
      visible.min = glm::max(visible.min, glm::vec2(batch.clip->x, batch.clip->y));
      visible.max =
          glm::min(visible.max, glm::vec2(batch.clip->x + batch.clip->w, batch.clip->y + batch.clip->h));
    }
    for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
      const Vertex* q = &vertices_[static_cast<size_t>(indices_[i])];  // a quad's four corners, in order
      const glm::vec2 diagonal = q[2].position - q[0].position, other = q[3].position - q[1].position;
      // Half the cross product of the diagonals is the area, for rotated quads too: 10 x 4 gives
      // diagonals (10, -4) and (10, 4), so 80 / 2 = 40.
      const float area = std::abs(diagonal.x * other.y - diagonal.y * other.x) / 2;
      Bounds bounds{q[0].position, q[0].position};
      for (int corner = 1; corner < 4; ++corner) {
        bounds.min = glm::min(bounds.min, q[corner].position);
        bounds.max = glm::max(bounds.max, q[corner].position);
      }
      const glm::vec2 size = bounds.max - bounds.min;
      const glm::vec2 kept =
          glm::max(glm::min(bounds.max, visible.max) - glm::max(bounds.min, visible.min), 0.0f);
      if (size.x > 0 && size.y > 0) filled += area * (kept.x * kept.y) / (size.x * size.y);
    }
  }
  return filled * pixelScale_ * pixelScale_;
}

void DrawList::AddLine(glm::vec2 from, glm::vec2 to, float width, Color32 color) {
  glm::vec2 along = to - from;
  const float length = glm::length(along);
  // A line without length has no direction, and the division below would be by zero.
  if (length <= 0) return;
  const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width * 0.5f);
  const Vertex quad[4] = {
      {from - side, color, {}}, {from + side, color, {}}, {to + side, color, {}}, {to - side, color, {}}};
  AddQuad(nullptr, quad);
}

}  // namespace engine
