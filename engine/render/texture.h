// Texture: an RGBA picture (8 bits a channel, straight alpha, sRGB) kept in memory and mirrored on the GPU.
//
// Pixels are addressed from the top-left corner, y down, as images are stored. Writing pixels changes only
// the memory copy; Apply() marks it for upload before the next draw. A render texture lives on the GPU
// alone: it is drawn into by a camera and read back with Gpu::ReadPixels. A texture that can read its
// pixels again from its files (an atlas page) lets its memory copy go once the GPU has it.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <unordered_set>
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

// A texture's bytes, clear when made. Large buffers come from the system already clear, so a page that is
// decoded into is written once, not cleared first.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  explicit PixelBuffer(size_t size);
  PixelBuffer(const PixelBuffer& other);
  PixelBuffer& operator=(const PixelBuffer& other);
  PixelBuffer(PixelBuffer&& other) noexcept;
  PixelBuffer& operator=(PixelBuffer&& other) noexcept;
  ~PixelBuffer() { std::free(bytes_); }

  uint8_t* data() { return bytes_; }
  const uint8_t* data() const { return bytes_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  uint8_t& operator[](size_t i) { return bytes_[i]; }
  uint8_t operator[](size_t i) const { return bytes_[i]; }
  uint8_t* begin() { return bytes_; }
  uint8_t* end() { return bytes_ + size_; }
  const uint8_t* begin() const { return bytes_; }
  const uint8_t* end() const { return bytes_ + size_; }
  friend bool operator==(const PixelBuffer& a, const PixelBuffer& b);

 private:
  uint8_t* bytes_ = nullptr;
  size_t size_ = 0;
};

class Texture {
 public:
  Texture(int width, int height, Color32 fill = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Reads a PNG; throws DataError naming the file when it is missing or not a picture.
  static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file);
  // A PNG's size from its header; throws DataError naming the file when it is missing or not a picture.
  static glm::ivec2 PngSize(const std::filesystem::path& file);
  // Reads a PNG as LoadPng does into this texture, its top-left corner at `at`, for a texture that is not on
  // the GPU yet (it is all dirty). It writes only that rectangle's pixels and no other member, so several
  // threads may read pictures into parts that do not overlap.
  void ReadPngInto(const std::filesystem::path& file, glm::ivec2 at);
  // Reads a picture stored as its RGBA rows under zstd, `size` texels, as the asset tools write atlases
  // (bled already), into this texture as ReadPngInto does. Throws DataError naming the file when it is
  // missing, not such a picture, or not of that size.
  void ReadRawInto(const std::filesystem::path& file, glm::ivec2 size, glm::ivec2 at);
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
  // Adds rows of the colour below the picture, which stays as it is; the GPU side is made anew.
  void AddRows(int rows, Color32 fill);
  // Copies a block of RGBA rows (y down) into the texture at (x, y).
  void Blit(int x, int y, int w, int h, const uint8_t* rgba, int stride);
  void Apply() { ++version_; }
  // The part written since the GPU last took it (x0, y0, x1, y1; empty when x1 <= x0), and clears it.
  glm::ivec4 TakeDirty() const;

  const PixelBuffer& pixels() const { return Resident(); }
  PixelBuffer& pixels() { return Resident(); }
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
  // The copy at `level` (0 is this texture, 1 half the size, ...) over `area` (x0, y0, x1, y1 in this
  // texture's texels): its texels there, and the few around that filtering reaches, are made on first use
  // and after changes, so a sprite drawn small costs its own texels and not its page's. The copy's other
  // texels are never drawn; they stay clear and are not sent to the GPU.
  const Texture& Mip(int level, glm::ivec4 area) const;
  const Texture& Mip(int level) const { return Mip(level, {0, 0, width_, height_}); }

  // Lets the memory copy go each time the GPU has taken it; `reread` writes every pixel again (as when the
  // texture was made) whenever something reads or writes the pixels after that.
  void FreeOnceUploaded(std::function<void(Texture&)> reread) { reread_ = std::move(reread); }
  // Whether the memory copy is held now.
  bool resident() const { return !pixels_.empty(); }

  // The GPU side, kept by the renderer. A texture that loses its GPU side is sent whole when it next gets
  // one.
  void* gpuHandle() const { return gpu_; }
  void SetGpuHandle(void* handle, uint32_t uploadedVersion) const;
  uint32_t uploadedVersion() const { return uploaded_; }

 private:
  struct MipLevel {
    std::unique_ptr<Texture> texture;
    std::unordered_set<uint64_t> made;  // the areas asked for at this level, as keys
  };
  PixelBuffer& Resident() const;

  int width_;
  int height_;
  mutable PixelBuffer pixels_;
  std::function<void(Texture&)> reread_;
  uint32_t version_ = 1;
  FilterMode filter_ = FilterMode::Bilinear;
  bool renderTarget_ = false;
  bool useMipmaps_ = false;
  mutable std::vector<MipLevel> mips_;  // level 1 first
  mutable uint32_t mipsVersion_ = 0;
  void MarkDirty(int x0, int y0, int x1, int y1) const;
  mutable glm::ivec4 dirty_{0, 0, 0, 0};
  mutable void* gpu_ = nullptr;
  mutable uint32_t uploaded_ = 0;
};

}  // namespace engine
