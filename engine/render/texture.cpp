#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/data_error.h"
#include "engine/core/log.h"
#include "engine/render/gpu.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
// Gives each clear texel beside a visible one the colour of its visible neighbours (it stays clear), so that
// filtering across a sprite's edge blends towards the sprite's colour rather than towards black. Neighbours
// count by their opacity, so a clear texel given a colour already lends none: no copy of the source is
// needed.
void BleedIntoClearTexels(std::vector<uint8_t>& px, int w, int h) {
  const std::vector<uint8_t>& source = px;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      if (p[3] != 0) continue;
      int r = 0, g = 0, b = 0, weight = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const uint8_t* n = &source[(static_cast<size_t>(ny) * w + nx) * 4];
          r += n[0] * n[3], g += n[1] * n[3], b += n[2] * n[3], weight += n[3];
        }
      }
      if (weight == 0) continue;
      p[0] = static_cast<uint8_t>(r / weight), p[1] = static_cast<uint8_t>(g / weight);
      p[2] = static_cast<uint8_t>(b / weight);
    }
  }
}
}  // namespace

Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

Texture::Texture(int width, int height, Color32 fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  Fill(fill);
}

Texture::Texture(int width, int height, Unfilled) : width_(width), height_(height) {}

Texture::~Texture() { Gpu::ForgetTexture(*this); }

// Runs on a worker thread: touches nothing but the file and its own buffers.
Texture::Decoded Texture::DecodePng(const std::filesystem::path& file, int w, int h) {
  Texture::Decoded decoded;
  int dw = 0, dh = 0, channels = 0;
  stbi_uc* data = stbi_load(file.string().c_str(), &dw, &dh, &channels, 4);
  if (!data || dw != w || dh != h) {
    decoded.error = data ? "its size changed while it was read" : stbi_failure_reason();
    stbi_image_free(data);
    return decoded;
  }
  decoded.pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  BleedIntoClearTexels(decoded.pixels, w, h);
  return decoded;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file) {
  int w = 0, h = 0, channels = 0;
  if (!stbi_info(file.string().c_str(), &w, &h, &channels)) {
    const char* cause = std::filesystem::exists(file) ? stbi_failure_reason() : "no such file";
    throw DataError(fmt::format("{}: cannot read the picture ({})", file.string(), cause));
  }
  std::shared_ptr<Texture> texture(new Texture(w, h, Unfilled{}));
  texture->MarkDirty(0, 0, w, h);
  texture->useMipmaps_ = true;
  texture->file_ = file;
  texture->decoding_ = std::async(std::launch::async, DecodePng, file, w, h);
  return texture;
}

void Texture::Settle() const {
  if (!decoding_.valid()) return;
  Decoded decoded = decoding_.get();
  if (decoded.error.empty()) {
    pixels_ = std::move(decoded.pixels);
    return;
  }
  log::Error("{}: cannot read the picture ({})", file_.string(), decoded.error);
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height) {
  auto texture = std::make_shared<Texture>(width, height);
  texture->renderTarget_ = true;
  return texture;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
  Settle();
  if (file.has_parent_path()) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
  }
  if (!stbi_write_png(file.string().c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
    log::Error("{}: cannot write the picture", file.string());
    return false;
  }
  return true;
}

void Texture::MarkDirty(int x0, int y0, int x1, int y1) {
  if (dirty_.z <= dirty_.x) {
    dirty_ = {x0, y0, x1, y1};
  } else {
    dirty_ = {std::min(dirty_.x, x0), std::min(dirty_.y, y0), std::max(dirty_.z, x1), std::max(dirty_.w, y1)};
  }
}

glm::ivec4 Texture::TakeDirty() const {
  const glm::ivec4 dirty = dirty_;
  dirty_ = {0, 0, 0, 0};
  return dirty;
}

namespace {
// Half the size, each texel the mean of four weighted by their opacity, so clear texels lend no colour.
std::unique_ptr<Texture> HalfSize(const Texture& from) {
  auto half = std::make_unique<Texture>((from.width() + 1) / 2, (from.height() + 1) / 2);
  for (int y = 0; y < half->height(); ++y) {
    for (int x = 0; x < half->width(); ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int k = 0; k < 4; ++k) {
        const Color32 c = from.GetPixel32(2 * x + (k & 1), 2 * y + (k >> 1));
        r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
      }
      const Color32 mean =
          a > 0 ? Color32{static_cast<uint8_t>(r / a + 0.5f), static_cast<uint8_t>(g / a + 0.5f),
                          static_cast<uint8_t>(b / a + 0.5f), static_cast<uint8_t>(a / 4 + 0.5f)}
                : Color32{};
      half->SetPixel(x, y, mean);
    }
  }
  half->SetFilter(from.filter());
  return half;
}
}  // namespace

const Texture& Texture::Mip(int level) const {
  if (level <= 0 || renderTarget_) return *this;
  if (mipsVersion_ != version_) {
    mips_.clear();
    mipsVersion_ = version_;
  }
  while (static_cast<int>(mips_.size()) < level) {
    const Texture& above = mips_.empty() ? *this : *mips_.back();
    if (above.width() <= 1 && above.height() <= 1) break;
    mips_.push_back(HalfSize(above));
  }
  return mips_.empty() ? *this : *mips_[std::min<size_t>(level, mips_.size()) - 1];
}

Color32 Texture::GetPixel32(int x, int y) const {
  Settle();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
  Settle();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  MarkDirty(x, y, x + 1, y + 1);
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Texture::Fill(Color32 c) {
  Settle();
  MarkDirty(0, 0, width_, height_);
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
  }
}

void Texture::Blit(int x, int y, int w, int h, const uint8_t* rgba, int stride) {
  Settle();
  for (int row = 0; row < h; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= height_) continue;
    const int x0 = std::max(x, 0), x1 = std::min(x + w, width_);
    if (x1 <= x0) continue;
    MarkDirty(x0, ty, x1, ty + 1);
    std::memcpy(&pixels_[(static_cast<size_t>(ty) * width_ + x0) * 4], rgba + row * stride + (x0 - x) * 4,
                static_cast<size_t>(x1 - x0) * 4);
  }
}

}  // namespace engine
