// DrawList: the triangles of one frame for one target, in batches that share a texture and a clip.
//
// Positions are target pixels from the top-left corner, y down. Consecutive quads that share a texture and a
// clip rectangle join one batch, and each batch is one draw call; so sprites of one atlas and letters of one
// font cost one call however many there are. The lists keep their memory from frame to frame.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// The layout of a vertex as the GPU layer takes it.
struct Vertex {
  glm::vec2 position;
  Color32 color;
  glm::vec2 uv;
};

struct ClipRect {
  float x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

struct Batch {
  const Texture* texture = nullptr;  // null: plain colour
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  std::optional<ClipRect> clip;
};

class DrawList {
 public:
  void Clear();
  // The clip rectangle of the quads that follow; nothing for none.
  void SetClip(std::optional<ClipRect> clip) { clip_ = clip; }
  // A quad from four corners in the order bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const Texture* texture, const Vertex (&corners)[4]);
  // A solid line of the given width in pixels.
  void AddLine(glm::vec2 from, glm::vec2 to, float width, Color32 color);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }
  size_t quadCount() const { return indices_.size() / 6; }

 private:
  Batch& BatchFor(const Texture* texture);

  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  std::optional<ClipRect> clip_;
};

}  // namespace engine
