#include "engine/render/gpu.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/log.h"

namespace {
bool gpuOpened = false;
}  // namespace

// GL drivers keep memory to the end of the process, which the leak checker would report as our leaks: it
// checks only processes that never opened the GPU (tests that draw nothing). The hook's name is the
// checker's.
extern "C" int __lsan_is_turned_off() { return gpuOpened ? 1 : 0; }  // NOLINT(bugprone-reserved-identifier)

namespace engine {

namespace {
Gpu* current = nullptr;
// Textures with a GPU side, so that closing the renderer can detach them all.
std::unordered_set<const Texture*>& Uploaded() {
  static std::unordered_set<const Texture*> textures;
  return textures;
}
SDL_Renderer* Native(void* r) { return static_cast<SDL_Renderer*>(r); }

// Render textures hold premultiplied colour, so that what is drawn into a clear one keeps its true alpha:
// drawing into one adds colour times alpha and alpha itself; drawing one adds its colour as it stands.
SDL_BlendMode IntoRenderTexture() {
  static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  return mode;
}
SDL_BlendMode Premultiplied() {
  static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  return mode;
}
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match the renderer's vertex layout");
}  // namespace

Gpu::Gpu(void* nativeRenderer, glm::ivec2 screenSize) : renderer_(nativeRenderer), screenSize_(screenSize) {
  current = this;
  gpuOpened = true;
  // Untextured quads (plain panels, debug lines) blend by their alpha like textured ones.
  SDL_SetRenderDrawBlendMode(Native(renderer_), SDL_BLENDMODE_BLEND);
}

Gpu::~Gpu() {
  for (const Texture* texture : Uploaded()) {
    SDL_DestroyTexture(static_cast<SDL_Texture*>(texture->gpuHandle()));
    texture->SetGpuHandle(nullptr, 0);
  }
  Uploaded().clear();
  if (current == this) current = nullptr;
}

Gpu* Gpu::Current() { return current; }

void Gpu::ForgetTexture(const Texture& texture) {
  if (!texture.gpuHandle()) return;
  SDL_DestroyTexture(static_cast<SDL_Texture*>(texture.gpuHandle()));
  Uploaded().erase(&texture);
}

float Gpu::pixelScale() const {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(Native(renderer_), &sx, &sy);
  return std::max(std::min(sx, sy), 0.01f);
}

bool Gpu::screenFillsWindow() const {
  SDL_Renderer* r = Native(renderer_);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(r, &width, &height);
  SDL_Rect viewport;
  SDL_RenderGetViewport(r, &viewport);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(r, &sx, &sy);
  // The viewport is in screen pixels; the letterbox, if any, is what it leaves of the window's.
  const auto covers = [](int offset, int size, float scale, int whole) {
    return std::lround(static_cast<float>(offset) * scale) == 0 &&
           std::lround(static_cast<float>(size) * scale) >= whole;
  };
  return covers(viewport.x, viewport.w, sx, width) && covers(viewport.y, viewport.h, sy, height);
}

void* Gpu::Upload(const Texture& texture) {
  auto* handle = static_cast<SDL_Texture*>(texture.gpuHandle());
  if (handle && texture.uploadedVersion() == texture.version()) {
    texture.SetGpuHandle(handle, texture.version());  // lets go again of pixels read back meanwhile
    return handle;
  }
  if (!handle) {
    const int access = texture.isRenderTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    handle = SDL_CreateTexture(Native(renderer_), SDL_PIXELFORMAT_RGBA32, access, texture.width(),
                               texture.height());
    if (!handle) {
      log::Error("cannot make a {}x{} texture: {}", texture.width(), texture.height(), SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    Uploaded().insert(&texture);
  }
  SDL_SetTextureScaleMode(handle,
                          texture.filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  // Only the part written since the last upload goes across (a new texture is written all over, but for
  // the smaller copies of a page, which hold only the sprites drawn small): a font atlas grows a few glyphs
  // at a time.
  const glm::ivec4 dirty = texture.TakeDirty();
  if (!texture.isRenderTarget() && dirty.z > dirty.x) {
    const SDL_Rect part{dirty.x, dirty.y, dirty.z - dirty.x, dirty.w - dirty.y};
    const uint8_t* first =
        texture.pixels().data() + (static_cast<size_t>(part.y) * texture.width() + part.x) * 4;
    SDL_UpdateTexture(handle, &part, first, texture.width() * 4);
  }
  texture.SetGpuHandle(handle, texture.version());
  return handle;
}

void Gpu::SetTarget(const Texture* target) {
  target_ = target;
  SDL_SetRenderTarget(Native(renderer_), target ? static_cast<SDL_Texture*>(Upload(*target)) : nullptr);
}

void Gpu::Clear(const Color& color) {
  const Color32 c = ToColor32(color);
  SDL_RenderSetClipRect(Native(renderer_), nullptr);
  SDL_SetRenderDrawColor(Native(renderer_), c.r, c.g, c.b, c.a);
  SDL_RenderClear(Native(renderer_));
}

void Gpu::Draw(const DrawList& list) {
  SDL_Renderer* r = Native(renderer_);
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
  const int vertexCount = static_cast<int>(list.vertices().size());
  for (const Batch& batch : list.batches()) {
    if (batch.indexCount == 0) continue;
    if (batch.clip) {
      const SDL_Rect clip{static_cast<int>(batch.clip->x), static_cast<int>(batch.clip->y),
                          static_cast<int>(batch.clip->w + 0.999f), static_cast<int>(batch.clip->h + 0.999f)};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(r, &clip);
    } else {
      SDL_RenderSetClipRect(r, nullptr);
    }
    auto* texture = batch.texture ? static_cast<SDL_Texture*>(Upload(*batch.texture)) : nullptr;
    // Opaque texels blended would come out the same: without blending the rasteriser need not read what is
    // under them.
    const SDL_BlendMode mode = batch.opaque                                       ? SDL_BLENDMODE_NONE
                               : batch.texture && batch.texture->isRenderTarget() ? Premultiplied()
                               : target_                                          ? IntoRenderTexture()
                                                                                  : SDL_BLENDMODE_BLEND;
    if (texture) {
      SDL_SetTextureBlendMode(texture, mode);
    } else {
      SDL_SetRenderDrawBlendMode(r, mode);
    }
    SDL_RenderGeometry(r, texture, vertices, vertexCount, list.indices().data() + batch.firstIndex,
                       static_cast<int>(batch.indexCount));
    ++drawCalls_;
  }
  SDL_RenderSetClipRect(r, nullptr);
}

std::shared_ptr<Texture> Gpu::ReadPixels() {
  SDL_Renderer* r = Native(renderer_);
  int w = 0, h = 0;
  if (target_) {
    w = target_->width();
    h = target_->height();
  } else {
    SDL_Rect viewport;
    SDL_RenderGetViewport(r, &viewport);
    const float scale = pixelScale();
    w = static_cast<int>(std::lround(static_cast<float>(viewport.w) * scale));
    h = static_cast<int>(std::lround(static_cast<float>(viewport.h) * scale));
  }
  auto picture = std::make_shared<Texture>(w, h);
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels().data(), w * 4) != 0) {
    log::Error("cannot read the screen: {}", SDL_GetError());
  }
  return picture;
}

void Gpu::Present() { SDL_RenderPresent(Native(renderer_)); }

void Gpu::Finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  uint32_t pixel = 0;
  SDL_RenderReadPixels(Native(renderer_), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

}  // namespace engine
