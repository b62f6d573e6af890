#include "engine/render/texture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/data_error.h"
#include "engine/core/log.h"
#include "engine/render/decoder_memory.h"
#include "engine/render/gpu.h"

namespace engine {

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
// Gives each clear texel beside a visible one the colour of its visible neighbours (it stays clear), so that
// filtering across a sprite's edge blends towards the sprite's colour rather than towards black. In place:
// a clear neighbour weighs nothing, so the colours changed here never feed the ones that follow.
void BleedIntoClearTexels(uint8_t* px, int w, int h) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      if (p[3] != 0) continue;
      int r = 0, g = 0, b = 0, weight = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const uint8_t* n = &px[(static_cast<size_t>(ny) * w + nx) * 4];
          r += n[0] * n[3], g += n[1] * n[3], b += n[2] * n[3], weight += n[3];
        }
      }
      if (weight == 0) continue;
      p[0] = static_cast<uint8_t>(r / weight), p[1] = static_cast<uint8_t>(g / weight);
      p[2] = static_cast<uint8_t>(b / weight);
    }
  }
}

// A PNG's pixels as RGBA with clear texels bled, freed with stbi_image_free.
stbi_uc* DecodePng(const std::filesystem::path& file, int& w, int& h) {
  int channels = 0;
  stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  if (!data) {
    const char* cause = std::filesystem::exists(file) ? stbi_failure_reason() : "no such file";
    throw DataError(fmt::format("{}: cannot read the picture ({})", file.string(), cause));
  }
  BleedIntoClearTexels(data, w, h);
  return data;
}
}  // namespace

Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
Color ToColor(Color32 c) {
  const auto unit = [](uint8_t v) { return static_cast<float>(v) / 255.0f; };
  return {unit(c.r), unit(c.g), unit(c.b), unit(c.a)};
}

Texture::Texture(int width, int height, Color32 fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);  // clear already
  if (fill == Color32{}) {
    MarkDirty(0, 0, width_, height_);
  } else {
    Fill(fill);
  }
}

Texture::~Texture() { Gpu::ForgetTexture(*this); }

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file) {
  int w = 0, h = 0;
  stbi_uc* data = DecodePng(file, w, h);
  auto texture = std::make_shared<Texture>(w, h);
  std::memcpy(texture->pixels_.data(), data, texture->pixels_.size());  // dirty already: all of it
  texture->useMipmaps_ = true;
  stbi_image_free(data);
  return texture;
}

glm::ivec2 Texture::PngSize(const std::filesystem::path& file) {
  int w = 0, h = 0, channels = 0;
  if (!stbi_info(file.string().c_str(), &w, &h, &channels)) {
    const char* cause = std::filesystem::exists(file) ? stbi_failure_reason() : "no such file";
    throw DataError(fmt::format("{}: cannot read the picture ({})", file.string(), cause));
  }
  return {w, h};
}

void Texture::ReadPngInto(const std::filesystem::path& file, glm::ivec2 at) {
  int w = 0, h = 0;
  stbi_uc* data = DecodePng(file, w, h);
  const int x0 = std::clamp(at.x, 0, width_), x1 = std::clamp(at.x + w, 0, width_);
  for (int row = 0; row < h && x1 > x0; ++row) {
    const int y = at.y + row;
    if (y < 0 || y >= height_) continue;
    std::memcpy(&pixels_[(static_cast<size_t>(y) * width_ + x0) * 4],
                data + (static_cast<size_t>(row) * w + (x0 - at.x)) * 4, static_cast<size_t>(x1 - x0) * 4);
  }
  stbi_image_free(data);
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height) {
  auto texture = std::make_shared<Texture>(width, height);
  texture->renderTarget_ = true;
  return texture;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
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
        r += static_cast<float>(c.r * c.a), g += static_cast<float>(c.g * c.a);
        b += static_cast<float>(c.b * c.a), a += static_cast<float>(c.a);
      }
      const auto nearest = [](float v) { return static_cast<uint8_t>(std::lround(v)); };
      const Color32 mean =
          a > 0 ? Color32{nearest(r / a), nearest(g / a), nearest(b / a), nearest(a / 4)} : Color32{};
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
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  MarkDirty(x, y, x + 1, y + 1);
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Texture::Fill(Color32 c) {
  MarkDirty(0, 0, width_, height_);
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
  }
}

void Texture::Blit(int x, int y, int w, int h, const uint8_t* rgba, int stride) {
  for (int row = 0; row < h; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= height_) continue;
    const int x0 = std::max(x, 0), x1 = std::min(x + w, width_);
    if (x1 <= x0) continue;
    MarkDirty(x0, ty, x1, ty + 1);
    std::memcpy(&pixels_[(static_cast<size_t>(ty) * width_ + x0) * 4],
                rgba + static_cast<ptrdiff_t>(row) * stride + static_cast<ptrdiff_t>(x0 - x) * 4,
                static_cast<size_t>(x1 - x0) * 4);
  }
}

}  // namespace engine
