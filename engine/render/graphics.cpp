/*
 * Builds each frame's quads in one reused DrawList and submits it once per camera and once more
 * for the screen layers. DrawFrame resets the counts, orders the cameras, settles which of them
 * clears the screen, clears it, and then runs DrawCamera for each and DrawLayers last. Since every
 * pass shares list_, a pass clears it, fills it and submits it before the next one starts. The
 * world's draw phase drives this through a hook, and Screenshot calls the same path directly.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer_2d.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
Graphics* current = nullptr;

// Stable, and without the scratch memory of std::stable_sort: the lists are short.
template <class T, class Less>
void InsertionSort(std::vector<T>& v, Less less) {
  // Strict less keeps equal items in place: keys 2, 1, 1 become 1, 1, 2 with the two ones in their
  // old order.
  for (size_t i = 1; i < v.size(); ++i) {
    for (size_t j = i; j > 0 && less(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
  }
}

// A translucent background drawn as a quad blends with what is under it, which a clear would not.
bool OpaqueBackground(const Camera& camera) {
  // Tests the 8-bit alpha, the same value a background quad would carry.
  return camera.clearFlags == CameraClearFlags::SolidColor && ToColor32(camera.backgroundColor).a == 255;
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
  // A renderer can arrive both from the constructor's scan and from its own OnEnable; a second
  // entry would draw it twice.
  if (std::find(list.begin(), list.end(), Ref<T>(item)) == list.end()) list.emplace_back(item);
}
template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T& item) {
  // Sweeps out references to destroyed objects along with the item itself.
  std::erase_if(list, [&](const Ref<T>& r) { return r.get() == &item || !r; });
}
}  // namespace

struct Graphics::SortEntry {
  int layer;
  int order;
  float z;
  uint64_t sequence;
  Renderer2D* renderer;
};

Graphics::Graphics(World& world, Screen& screen, Gpu* gpu)
    : world_(world),
      screen_(screen),
      gpu_(gpu),
      self_(std::make_shared<Graphics*>(this)),
      previous_(current) {
  current = this;
  // The hook is not taken out when the Graphics goes, so it holds only a weak handle: once self_
  // is gone the lock fails and the hook does nothing.
  std::weak_ptr<Graphics*> self = self_;
  world.AddPhaseHook(Phase::Draw, [self] {
    if (auto alive = self.lock()) {
      Graphics& g = **alive;
      if (g.world_.inBackground()) return;
      g.DrawFrame();
      if (g.gpu_ && g.presentEachFrame) g.gpu_->Present();
    }
  });
  // Renderers, cameras and screen layers (the canvases) that woke before the graphics did.
  std::vector<Ref<Renderer2D>> renderers;
  world.FindObjectsByType(renderers);
  for (const Ref<Renderer2D>& r : renderers) Add(*r);
  std::vector<Ref<Camera>> cameras;
  world.FindObjectsByType(cameras);
  for (const Ref<Camera>& c : cameras) Add(*c);
  std::vector<Ref<Component>> components;
  world.FindObjectsByType(components);
  // ScreenLayer is not a Component, so layers can only be found by casting across from every
  // component.
  for (const Ref<Component>& c : components)
    if (dynamic_cast<ScreenLayer*>(c.get())) AddLayer(*c);
}

Graphics::~Graphics() {
  // Hands the role back to the Graphics that was current before, unless a newer one has taken over
  // since.
  if (current == this) current = previous_;
}

Graphics* Graphics::Current() { return current; }

glm::ivec2 Graphics::ScreenSize() { return current ? current->screen_.size() : glm::ivec2(1080, 1920); }

float Graphics::pixelScale() const { return gpu_ ? gpu_->pixelScale() : 1.0f; }

void Graphics::Add(Renderer2D& r) { AddOnce(renderers_, r); }
void Graphics::Remove(Renderer2D& r) { RemoveItem(renderers_, r); }
void Graphics::Add(Camera& c) { AddOnce(cameras_, c); }
void Graphics::Remove(Camera& c) { RemoveItem(cameras_, c); }
void Graphics::AddLayer(Component& l) { AddOnce(layers_, l); }
void Graphics::RemoveLayer(Component& l) { RemoveItem(layers_, l); }

void Graphics::Submit(const Texture* target) {
  stats_.batches += static_cast<int>(list_.batches().size());
  stats_.quads += static_cast<int>(list_.quadCount());
  if (countFill)
    stats_.filledPixels += list_.FilledPixels(target ? glm::vec2(target->size()) : glm::vec2(screen_.size()));
  // Headless, each batch counts as one draw call.
  if (!gpu_) {
    stats_.drawCalls += static_cast<int>(list_.batches().size());
    return;
  }
  gpu_->SetTarget(target);
  // The Gpu's counter runs on from frame to frame, so only the difference belongs here: 40 before
  // and 43 after adds 3.
  const int before = gpu_->drawCalls();
  gpu_->Draw(list_);
  stats_.drawCalls += gpu_->drawCalls() - before;
}

// The order of adding is the order of painting: background quad, sorted renderers, then debug
// lines on top.
void Graphics::DrawCamera(Camera& camera) {
  list_.Clear();
  const glm::mat4 toTarget = camera.WorldToTargetPixels();
  // A render texture is drawn at its own resolution; only the screen is scaled by the window.
  const float scale = camera.targetTexture ? 1.0f : pixelScale();
  list_.SetPixelScale(scale);
  list_.SetRegroup(true);  // sprites of several atlases share calls wherever they do not overlap
  // The view is twice orthographicSize units high: 1920 pixels at size 5 and scale 1.5 give 1920 /
  // 10 * 1.5 = 288.
  const float pixelsPerUnit = float(camera.pixelHeight()) / (2 * camera.orthographicSize) * scale;
  if (camera.clearFlags == CameraClearFlags::SolidColor && !ClearedWithColour(camera)) {
    const float w = static_cast<float>(camera.pixelWidth()), h = static_cast<float>(camera.pixelHeight());
    const Color32 c = ToColor32(camera.backgroundColor);
    const Vertex quad[4] = {{{0, h}, c, {}}, {{0, 0}, c, {}}, {{w, 0}, c, {}}, {{w, h}, c, {}}};
    list_.AddQuad(nullptr, quad);
  }
  sortBuffer_.clear();
  for (const Ref<Renderer2D>& ref : renderers_) {
    Renderer2D* r = ref.get();
    if (!r || !r->isActiveAndEnabled()) continue;
    // Bit n of the mask admits layer n, so a mask of 5 draws layers 0 and 2. The & 31 keeps the
    // shift within the 32 bits.
    if (!(camera.cullingMask & (1u << (r->gameObject().layer() & 31)))) continue;
    sortBuffer_.push_back(
        {r->sortingLayerValue(), r->sortingOrder, r->transform().position().z, r->enableSequence(), r});
  }
  // std::sort is not stable; the enable sequence breaks the last tie, so that equal renderers do
  // not swap places between frames.
  std::sort(sortBuffer_.begin(), sortBuffer_.end(), [](const SortEntry& a, const SortEntry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther from the camera first
    return a.sequence < b.sequence;
  });
  DrawContext context{list_, toTarget, pixelsPerUnit};
  for (const SortEntry& e : sortBuffer_) e.renderer->Draw(context);
  DebugDraw::Emit(list_, toTarget, scale);
  // Clearing has to come before Submit, which draws the finished list into the same texture.
  if (gpu_ && camera.targetTexture) {
    gpu_->SetTarget(camera.targetTexture.get());
    gpu_->Clear(camera.clearFlags == CameraClearFlags::SolidColor ? camera.backgroundColor : Color::Clear());
  }
  Submit(camera.targetTexture.get());
}

bool Graphics::ClearedWithColour(const Camera& camera) const {
  // Relies on screenClearer_, which DrawFrame sets before it draws any camera.
  return OpaqueBackground(camera) && (camera.targetTexture || &camera == screenClearer_);
}

void Graphics::DrawLayers() {
  layerOrder_.clear();
  for (const Ref<Component>& ref : layers_) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* layer = dynamic_cast<ScreenLayer*>(c)) layerOrder_.push_back(layer);
  }
  // Layers of equal drawOrder keep the order they were registered in.
  InsertionSort(layerOrder_, [](ScreenLayer* a, ScreenLayer* b) { return a->drawOrder() < b->drawOrder(); });
  list_.Clear();
  list_.SetRegroup(true);
  list_.SetPixelScale(pixelScale());
  for (ScreenLayer* layer : layerOrder_) layer->DrawLayer(list_, pixelScale());
  Submit(nullptr);
}

void Graphics::DrawFrame() {
  stats_ = {};
  std::erase_if(renderers_, [](const Ref<Renderer2D>& r) { return !r; });
  cameraOrder_.clear();
  for (const Ref<Camera>& ref : cameras_) {
    if (Camera* c = ref.get(); c && c->isActiveAndEnabled()) cameraOrder_.push_back(c);
  }
  InsertionSort(cameraOrder_, [](Camera* a, Camera* b) {
    // Render textures come first, so that a screen camera showing one gets this frame's picture.
    // Depth only decides within each of the two groups.
    if (bool(a->targetTexture) != bool(b->targetTexture)) return bool(a->targetTexture);
    return a->depth < b->depth;
  });
  // The first camera on the screen clears it with its colour where a clear of the window is a clear of the
  // screen; in a letterboxed window its colour is drawn as a quad, so that the letterbox stays black.
  const auto onScreen = std::find_if(cameraOrder_.begin(), cameraOrder_.end(),
                                     [](const Camera* c) { return !c->targetTexture; });
  // Without a GPU the screen counts as filling the window, so an opaque first camera adds no
  // background quad to the headless counts.
  const bool clears =
      onScreen != cameraOrder_.end() && OpaqueBackground(**onScreen) && (!gpu_ || gpu_->screenFillsWindow());
  screenClearer_ = clears ? *onScreen : nullptr;
  if (gpu_) {
    gpu_->SetTarget(nullptr);
    gpu_->Clear(screenClearer_ ? screenClearer_->backgroundColor : Color::Black());
  }
  for (Camera* camera : cameraOrder_) DrawCamera(*camera);
  DrawLayers();
}

// Draws a whole new frame, which replaces the counts in lastFrame, and does not present it. Null
// without a GPU.
std::shared_ptr<Texture> Graphics::Screenshot() {
  if (!gpu_) return nullptr;
  DrawFrame();
  // ReadPixels reads whatever target is current, so the screen is chosen explicitly.
  gpu_->SetTarget(nullptr);
  return gpu_->ReadPixels();
}

bool Graphics::SaveScreenshot(const std::filesystem::path& file) {
  std::shared_ptr<Texture> picture = Screenshot();
  return picture && picture->SavePng(file);
}

}  // namespace engine
