// HeadlessScreen: a screen of a fixed size that draws nothing, for tests and runs without a display.
// Layout, input and the draw lists still work; only the GPU is missing.
#pragma once

#include "engine/platform/screen.h"

namespace engine {

class HeadlessScreen final : public Screen {
 public:
  explicit HeadlessScreen(glm::ivec2 size = {1080, 1920}, float dpi = 480)
      : size_(size), dpi_(dpi), safeArea_(0, 0, size.x, size.y) {}

  glm::ivec2 size() const override { return size_; }
  float dpi() const override { return dpi_; }
  glm::vec4 safeArea() const override { return safeArea_; }
  void SetSafeArea(const glm::vec4& area) { safeArea_ = area; }
  // As a device whose screen changes shape (split screen, a fold opened): the density stays, and the safe
  // area becomes the whole new screen.
  void Resize(glm::ivec2 size) {
    size_ = size;
    safeArea_ = {0, 0, size.x, size.y};
  }

 private:
  glm::ivec2 size_;
  float dpi_;
  glm::vec4 safeArea_;
};

}  // namespace engine
