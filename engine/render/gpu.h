// Gpu: draws DrawLists into the screen or a render texture through the platform's GL renderer.
//
// The screen that opens the window makes the Gpu; textures are uploaded on first use and again after
// Texture::Apply. The screen has a fixed logical size; the window scales it, letterboxed, and draws at the
// window's full pixel density, so pixelScale() tells text how finely to rasterise.
#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

class Gpu {
 public:
  // Takes the renderer of an open window (an SDL_Renderer) whose logical size is the screen size.
  Gpu(void* nativeRenderer, glm::ivec2 screenSize);
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  // The Gpu of the open screen, or null when nothing draws (headless runs).
  static Gpu* Current();
  // Releases the GPU side of a texture that is going away.
  static void ForgetTexture(const Texture& texture);

  glm::ivec2 screenSize() const { return screenSize_; }
  // Window pixels per screen pixel (above 1 on dense displays and large windows).
  float pixelScale() const;
  // Whether the screen covers the whole window, with no letterbox beside or above it: then a clear of the
  // window is a clear of the screen alone.
  bool screenFillsWindow() const;

  // Where the following draws go: a render texture, or the screen (null).
  void SetTarget(const Texture* target);
  void Clear(const Color& color);
  void Draw(const DrawList& list);
  // The current target's pixels, y down, at the target's own resolution.
  std::shared_ptr<Texture> ReadPixels();
  void Present();
  // Returns once everything drawn so far is in the current target's pixels. A present does not wait for
  // that on every driver (offscreen, it rasterises nothing), but reading a pixel back always does.
  void Finish();

  // Draw calls since the Gpu was made.
  int drawCalls() const { return drawCalls_; }

 private:
  void* Upload(const Texture& texture);

  void* renderer_;
  glm::ivec2 screenSize_;
  const Texture* target_ = nullptr;
  int drawCalls_ = 0;
};

}  // namespace engine
