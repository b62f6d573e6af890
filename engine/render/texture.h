// Texture: an RGBA picture (8 bits a channel, straight alpha, sRGB) kept in memory and mirrored on the GPU.
//
// Pixels are addressed from the top-left corner, y down, as images are stored. Writing pixels changes only
// the memory copy; Apply() marks it for upload before the next draw. A render texture lives on the GPU
// alone: it is drawn into by a camera and read back with Gpu::ReadPixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Color32&, const Color32&) = default;
};
Color32 ToColor32(const Color& c);
Color ToColor(Color32 c);

enum class FilterMode { Bilinear, Point };

class Texture {
 public:
  Texture(int width, int height, Color32 fill = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Reads a PNG; throws DataError naming the file when it is missing or not a picture. The pixels are decoded
  // on a worker thread and wait for at their first use, so that several pictures decode at once; a body that
  // turns out damaged then is one log line naming the file, and the picture stays clear.
  static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file);
  // Makes a texture that a camera draws into.
  static std::shared_ptr<Texture> CreateRenderTarget(int width, int height);
  // Writes the memory copy as a PNG; false (with a log line) when the file cannot be written.
  bool SavePng(const std::filesystem::path& file) const;

  int width() const { return width_; }
  int height() const { return height_; }
  glm::ivec2 size() const { return {width_, height_}; }
  bool isRenderTarget() const { return renderTarget_; }

  Color32 GetPixel32(int x, int y) const;
  Color GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }
  void SetPixel(int x, int y, Color32 c);
  void SetPixel(int x, int y, const Color& c) { SetPixel(x, y, ToColor32(c)); }
  void Fill(Color32 c);
  // Copies a block of RGBA rows (y down) into the texture at (x, y).
  void Blit(int x, int y, int w, int h, const uint8_t* rgba, int stride);
  void Apply() { ++version_; }
  // The part written since the GPU last took it (x0, y0, x1, y1; empty when x1 <= x0), and clears it.
  glm::ivec4 TakeDirty() const;

  const std::vector<uint8_t>& pixels() const {
    Settle();
    return pixels_;
  }
  std::vector<uint8_t>& pixels() {
    Settle();
    return pixels_;
  }
  uint32_t version() const { return version_; }
  FilterMode filter() const { return filter_; }
  void SetFilter(FilterMode mode) {
    filter_ = mode;
    ++version_;
  }

  // Smaller copies for drawing far below full size, where one screen pixel would skip texels and shimmer.
  // On for pictures read from files (sprites and atlases), off for textures made in code.
  bool useMipmaps() const { return useMipmaps_; }
  void SetUseMipmaps(bool use) { useMipmaps_ = use; }
  // The copy at `level` (0 is this texture, 1 half the size, ...), made on first use and after changes.
  const Texture& Mip(int level) const;

  // The GPU side, kept by the renderer.
  void* gpuHandle() const { return gpu_; }
  void SetGpuHandle(void* handle, uint32_t uploadedVersion) const {
    gpu_ = handle;
    uploaded_ = uploadedVersion;
  }
  uint32_t uploadedVersion() const { return uploaded_; }

 private:
  struct Unfilled {};
  // For pictures read from files: the pixels are set by the reader, so no fill goes before them.
  Texture(int width, int height, Unfilled);
  struct Decoded {
    std::vector<uint8_t> pixels;
    std::string error;
  };
  static Decoded DecodePng(const std::filesystem::path& file, int w, int h);
  // Takes the decoded pixels of a picture read from a file, waiting for them if need be.
  void Settle() const;

  int width_;
  int height_;
  mutable std::vector<uint8_t> pixels_;
  mutable std::future<Decoded> decoding_;
  std::filesystem::path file_;  // for the log line when the decode fails
  uint32_t version_ = 1;
  FilterMode filter_ = FilterMode::Bilinear;
  bool renderTarget_ = false;
  bool useMipmaps_ = false;
  mutable std::vector<std::unique_ptr<Texture>> mips_;  // level 1 first
  mutable uint32_t mipsVersion_ = 0;
  void MarkDirty(int x0, int y0, int x1, int y1);
  mutable glm::ivec4 dirty_{0, 0, 0, 0};
  mutable void* gpu_ = nullptr;
  mutable uint32_t uploaded_ = 0;
};

}  // namespace engine
