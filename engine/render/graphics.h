// Graphics: draws the world and the UI each frame, in the world's draw phase.
//
// Cameras draw in order of depth (render textures first); each sorts its renderers and adds their quads to
// one draw list, which the GPU draws batch by batch. Screen layers (UI canvases) draw last, in their order.
// Without a GPU (headless) the lists are still built, so layout and counts can be tested; nothing is drawn.
#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class Gpu;
class Renderer2D;
class Screen;
class Texture;
class World;

// Something drawn over the world in screen pixels, such as a UI canvas.
class ScreenLayer {
 public:
  virtual ~ScreenLayer() = default;
  virtual int drawOrder() const = 0;
  // Adds quads in screen pixels (y down); `pixelScale` is window pixels per screen pixel.
  virtual void DrawLayer(DrawList& list, float pixelScale) = 0;
};

struct FrameStats {
  int drawCalls = 0;
  int batches = 0;
  int quads = 0;
  double filledPixels = 0;  // counted only when Graphics::countFill is on
};

class Graphics {
 public:
  // Hooks the world's draw phase. `gpu` may be null: then nothing reaches a screen.
  Graphics(World& world, Screen& screen, Gpu* gpu);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  static Graphics* Current();
  // The current screen's size in pixels (1080 x 1920 when there is none).
  static glm::ivec2 ScreenSize();
  Screen& screen() const { return screen_; }
  Gpu* gpu() const { return gpu_; }
  float pixelScale() const;

  // Shows each frame on the screen after drawing it; tests that read pixels turn it off.
  bool presentEachFrame = true;
  // Counts the pixels each frame's quads cover (FrameStats::filledPixels), for the benchmarks.
  bool countFill = false;

  // Draws every camera and screen layer now.
  void DrawFrame();
  // Draws a frame and reads it back: the screen as the player sees it, at the screen's size.
  std::shared_ptr<Texture> Screenshot();
  bool SaveScreenshot(const std::filesystem::path& file);
  const FrameStats& lastFrame() const { return stats_; }

  // Registration by the renderers, cameras and canvases as they are enabled and disabled.
  void Add(Renderer2D& renderer);
  void Remove(Renderer2D& renderer);
  void Add(Camera& camera);
  void Remove(Camera& camera);
  const std::vector<Ref<Camera>>& cameras() const { return cameras_; }
  void AddLayer(Component& layer);
  void RemoveLayer(Component& layer);

 private:
  struct SortEntry;
  void DrawCamera(Camera& camera);
  // Whether the camera's target is cleared with its opaque background colour, which then needs no quad: a
  // render texture's always, the screen's by its first camera when the screen fills the window.
  bool ClearedWithColour(const Camera& camera) const;
  void DrawLayers();
  void Submit(const Texture* target);

  World& world_;
  Screen& screen_;
  Gpu* gpu_;
  std::vector<Ref<Renderer2D>> renderers_;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<Component>> layers_;
  std::vector<SortEntry> sortBuffer_;
  std::vector<Camera*> cameraOrder_;
  const Camera* screenClearer_ = nullptr;  // this frame's camera whose colour clears the screen
  std::vector<ScreenLayer*> layerOrder_;
  DrawList list_;
  FrameStats stats_;
  std::shared_ptr<Graphics*> self_;
  Graphics* previous_ = nullptr;
};

}  // namespace engine
