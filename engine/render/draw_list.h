// DrawList: the triangles of one frame for one target, in batches that share a texture and a clip.
//
// Positions are target pixels from the top-left corner, y down. Consecutive quads that share a texture and a
// clip rectangle join one batch, and each batch is one draw call; so sprites of one atlas and letters of one
// font cost one call however many there are. The lists keep their memory from frame to frame.
//
// With regrouping on (as the cameras and canvases draw), a quad may also join an earlier batch of its texture
// when it overlaps nothing drawn since that batch: a row of buttons, each a panel and a label, then costs two
// calls, not two per button, and looks the same.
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
  bool opaque = false;  // drawn without blending: every texel its quads sample is opaque
};

class DrawList {
 public:
  void Clear();
  void SetRegroup(bool regroup) { regroup_ = regroup; }
  // Output pixels per list pixel (above 1 in a large or dense window): how finely quads are really drawn.
  void SetPixelScale(float scale) { pixelScale_ = scale; }
  // The clip rectangle of the quads that follow; nothing for none.
  void SetClip(std::optional<ClipRect> clip) { clip_ = clip; }
  // Whether the textured quads that follow sample only opaque texels, so that they need no blending. A quad
  // drawn so small that it samples a smaller copy is blended still: the copy's texels at a sprite's edge
  // take in those around it.
  void SetOpaque(bool opaque) { opaque_ = opaque; }
  // A quad from four corners in the order bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const Texture* texture, const Vertex (&corners)[4]);
  // A solid line of the given width in pixels.
  void AddLine(glm::vec2 from, glm::vec2 to, float width, Color32 color);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }
  size_t quadCount() const { return indices_.size() / 6; }
  // The output pixels the quads cover inside a target of this size in list pixels, overlaps counted each
  // time: the rasteriser's work. A quad cut by its clip or the target counts the part of its bounds left.
  double FilledPixels(glm::vec2 targetSize) const;

 private:
  struct Bounds {
    glm::vec2 min, max;
    bool Overlaps(const Bounds& o) const {
      return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
  };
  // What regrouping knows of a batch: the union of its quads, then each of them.
  struct BatchBounds {
    Bounds all;
    std::vector<Bounds> quads;
  };
  // How far back a quad may look for its batch, which bounds the work per quad.
  static constexpr size_t kRegroupReach = 8;
  // The batch a quad of these bounds may join: the last one, or an earlier one it can move back to.
  size_t BatchFor(const Texture* texture, bool opaque, const Bounds& bounds);
  bool OverlapsBatch(const Bounds& bounds, size_t batch) const;

  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  std::vector<BatchBounds> bounds_;  // per batch; kept, with their memory, across frames
  std::optional<ClipRect> clip_;
  bool regroup_ = false;
  bool opaque_ = false;
  float pixelScale_ = 1;
};

}  // namespace engine
