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
}  // namespace

Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

Texture::Texture(int width, int height, Color32 fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  Fill(fill);
}

Texture::~Texture() { Gpu::ForgetTexture(*this); }

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  if (!data) {
    const char* cause = std::filesystem::exists(file) ? stbi_failure_reason() : "no such file";
    throw DataError(fmt::format("{}: cannot read the picture ({})", file.string(), cause));
  }
  auto texture = std::make_shared<Texture>(w, h);
  std::memcpy(texture->pixels_.data(), data, texture->pixels_.size());
  stbi_image_free(data);
  return texture;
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

Color32 Texture::GetPixel32(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Texture::Fill(Color32 c) {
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
    std::memcpy(&pixels_[(static_cast<size_t>(ty) * width_ + x0) * 4], rgba + row * stride + (x0 - x) * 4,
                static_cast<size_t>(x1 - x0) * 4);
  }
}

}  // namespace engine
