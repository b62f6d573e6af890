/*
 * Holds a picture's bytes and tracks what the GPU still lacks. Writers change the memory copy and
 * mostly grow one dirty rectangle, Apply raises the version, and the renderer takes the rectangle
 * and reports back through SetGpuHandle, which may then release the bytes. Most pixel access goes
 * through Resident, which reads released bytes in again. Mip builds smaller copies area by area
 * and drops them all when the version moves on, so writes without Apply do not refresh copies
 * already made.
 */
#include "engine/render/texture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/data_error.h"
#include "engine/core/log.h"
#include "engine/render/bleed.h"
#include "engine/render/decoder_memory.h"
#include "engine/render/gpu.h"
#include "engine/render/raw_picture.h"

namespace engine {

namespace {
// Rounds to the nearest step after clamping, so 0.5 gives 128 and a byte turned into a float by
// ToColor comes back unchanged.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
// A PNG's pixels as RGBA with clear texels bled, freed with stbi_image_free.
stbi_uc* DecodePng(const std::filesystem::path& file, int& w, int& h) {
  // Receives the file's own channel count; the 4 passed to the loader makes the data RGBA whatever
  // that count is.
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

PixelBuffer::PixelBuffer(size_t size) : size_(size) {
  // calloc gives zeroed bytes, and a size of 0 keeps a null pointer, which free accepts.
  bytes_ = size ? static_cast<uint8_t*>(std::calloc(size, 1)) : nullptr;
  if (size && !bytes_) throw std::bad_alloc();
}

PixelBuffer::PixelBuffer(const PixelBuffer& other) : PixelBuffer(other.size_) {
  if (size_) std::memcpy(bytes_, other.bytes_, size_);
}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
  // The copy is complete before anything here changes, so a failed allocation leaves this buffer
  // as it was.
  if (this != &other) *this = PixelBuffer(other);
  return *this;
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept : bytes_(other.bytes_), size_(other.size_) {
  other.bytes_ = nullptr;
  other.size_ = 0;
}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
  // Swapping hands the old bytes to the other buffer, which frees them when it dies. Assigning an
  // empty temporary therefore releases the memory at once.
  std::swap(bytes_, other.bytes_);
  std::swap(size_, other.size_);
  return *this;
}

bool operator==(const PixelBuffer& a, const PixelBuffer& b) {
  return a.size_ == b.size_ && (a.size_ == 0 || std::memcmp(a.bytes_, b.bytes_, a.size_) == 0);
}

Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
Color ToColor(Color32 c) {
  const auto unit = [](uint8_t v) { return static_cast<float>(v) / 255.0f; };
  return {unit(c.r), unit(c.g), unit(c.b), unit(c.a)};
}

Texture::Texture(int width, int height, Color32 fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * height_ * 4) {  // clear already
  // Either branch leaves the whole texture dirty, so the first upload sends all of it.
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
  // Cuts the picture to the texture's columns. With `at.x` -3 and a picture 10 wide in a texture
  // 100 wide, columns 0 to 6 are written, starting from the picture's column 3. The bytes must be
  // held already, since this writes to `pixels_` directly and not through Resident.
  const int x0 = std::clamp(at.x, 0, width_), x1 = std::clamp(at.x + w, 0, width_);
  for (int row = 0; row < h && x1 > x0; ++row) {
    const int y = at.y + row;
    if (y < 0 || y >= height_) continue;
    std::memcpy(&pixels_[(static_cast<size_t>(y) * width_ + x0) * 4],
                data + (static_cast<size_t>(row) * w + (x0 - at.x)) * 4, static_cast<size_t>(x1 - x0) * 4);
  }
  stbi_image_free(data);
}

void Texture::ReadRawInto(const std::filesystem::path& file, glm::ivec2 size, glm::ivec2 at) {
  const int x0 = std::clamp(at.x, 0, width_), x1 = std::clamp(at.x + size.x, 0, width_);
  ReadRawPicture(file, size, [&](int row, const uint8_t* rgba) {
    const int y = at.y + row;
    if (y < 0 || y >= height_ || x1 <= x0) return;
    std::memcpy(&pixels_[(static_cast<size_t>(y) * width_ + x0) * 4],
                rgba + static_cast<size_t>(x0 - at.x) * 4, static_cast<size_t>(x1 - x0) * 4);
  });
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
  // A folder that could not be made shows up here as a failed write. Resident brings released
  // pixels back first.
  if (!stbi_write_png(file.string().c_str(), width_, height_, 4, Resident().data(), width_ * 4)) {
    log::Error("{}: cannot write the picture", file.string());
    return false;
  }
  return true;
}

PixelBuffer& Texture::Resident() const {
  if (pixels_.empty() && reread_) {
    // The buffer is allocated before the callback runs, so pixel access from inside it finds a
    // filled `pixels_` and does not start another reread.
    pixels_ = PixelBuffer(static_cast<size_t>(width_) * height_ * 4);
    reread_(const_cast<Texture&>(*this));
  }
  return pixels_;
}

// Without a handle everything becomes dirty, because a later GPU texture starts with nothing. With
// one, the bytes go only if they can be reread, the uploaded version is the current one and no
// write is pending; a write not yet sent would otherwise be lost.
void Texture::SetGpuHandle(void* handle, uint32_t uploadedVersion) const {
  gpu_ = handle;
  uploaded_ = uploadedVersion;
  if (!handle) {
    MarkDirty(0, 0, width_, height_);
  } else if (reread_ && uploadedVersion == version_ && dirty_.z <= dirty_.x) {
    pixels_ = PixelBuffer();
  }
}

void Texture::MarkDirty(int x0, int y0, int x1, int y1) const {
  // An empty rectangle is replaced, not merged, or its zeros would pull in the top-left corner.
  // Writing texels (2, 3) and (10, 5) gives {2, 3, 11, 6}, which also covers the untouched texels
  // between them.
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
// The texels of `to` (half the size of `from`) within `area`, each the mean of four weighted by their
// opacity, so clear texels lend no colour.
void HalveInto(const Texture& from, Texture& to, glm::ivec4 area) {
  const auto nearest = [](float v) { return static_cast<uint8_t>(std::lround(v)); };
  for (int y = area.y; y < area.w; ++y) {
    for (int x = area.x; x < area.z; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int k = 0; k < 4; ++k) {
        // Bit 0 of `k` picks the column and bit 1 the row. At an odd size the last texel reads
        // past the edge, where GetPixel32 repeats the border. One opaque red texel among three
        // clear ones gives full red with alpha 64.
        const Color32 c = from.GetPixel32(2 * x + (k & 1), 2 * y + (k >> 1));
        r += static_cast<float>(c.r * c.a), g += static_cast<float>(c.g * c.a);
        b += static_cast<float>(c.b * c.a), a += static_cast<float>(c.a);
      }
      to.SetPixel(
          x, y, a > 0 ? Color32{nearest(r / a), nearest(g / a), nearest(b / a), nearest(a / 4)} : Color32{});
    }
  }
}

// Bilinear filtering reads up to this many texels past a quad's corners.
constexpr int kFilterReach = 2;

glm::ivec4 Clamped(glm::ivec4 area, glm::ivec2 size) {
  return {std::clamp(area.x, 0, size.x), std::clamp(area.y, 0, size.y), std::clamp(area.z, 0, size.x),
          std::clamp(area.w, 0, size.y)};
}

// Packs the four edges into 16 bits each, so keys are distinct while the edges lie between 0 and
// 65535; clamping beforehand rules out negative ones.
uint64_t AreaKey(glm::ivec4 a) {
  const auto part = [](int v) { return static_cast<uint64_t>(static_cast<uint16_t>(v)); };
  return part(a.x) | part(a.y) << 16 | part(a.z) << 32 | part(a.w) << 48;
}
}  // namespace

// The returned copy belongs to this texture and dies at the first call for a smaller level after
// the version has changed, so callers must not keep the reference across changes.
const Texture& Texture::Mip(int level, glm::ivec4 area) const {
  if (level <= 0 || renderTarget_) return *this;
  if (mipsVersion_ != version_) {
    mips_.clear();
    mipsVersion_ = version_;
  }
  // The levels down to the one asked for, while they are more than one texel.
  while (static_cast<int>(mips_.size()) < level) {
    const Texture& above = mips_.empty() ? *this : *mips_.back().texture;
    if (above.width() <= 1 && above.height() <= 1) break;
    auto half = std::make_unique<Texture>((above.width() + 1) / 2, (above.height() + 1) / 2);
    half->SetFilter(filter_);
    half->TakeDirty();  // nothing of it is made yet, so nothing is sent
    mips_.push_back({.texture = std::move(half), .made = {}});
  }
  // A texture of one texel has no smaller copy. Otherwise the level is capped at the last one: 5x3
  // halves to 3x2, 2x1 and 1x1, so level 6 becomes level 3.
  if (mips_.empty()) return *this;
  level = std::min<int>(level, static_cast<int>(mips_.size()));
  MipLevel& target = mips_[level - 1];
  // The area at the level asked for, grown by filtering's reach; each level above makes twice its area, so
  // every texel is the same as in a copy made whole.
  const int scale = 1 << level;
  // The near edges round down and the far edges up. At level 2, {40, 0, 80, 20} becomes {10, 0,
  // 20, 5}, then {8, -2, 22, 7} with the reach, and clamping turns -2 into 0.
  const glm::ivec4 wanted =
      Clamped({area.x / scale - kFilterReach, area.y / scale - kFilterReach,
               (area.z + scale - 1) / scale + kFilterReach, (area.w + scale - 1) / scale + kFilterReach},
              target.texture->size());
  // An area already made since the last change needs no work. Only exact repeats count: an
  // overlapping area is made again.
  if (!target.made.insert(AreaKey(wanted)).second) return *target.texture;
  for (int l = 1; l <= level; ++l) {
    const Texture& above = l == 1 ? *this : *mips_[l - 2].texture;
    Texture& made = *mips_[l - 1].texture;
    // Works from the largest copy down, as each level reads the one above. A wanted {8, 0, 22, 7}
    // at level 2 needs {16, 0, 44, 14} at level 1 first.
    const int grow = 1 << (level - l);
    HalveInto(above, made, Clamped(wanted * grow, made.size()));
    made.Apply();
  }
  return *target.texture;
}

Color32 Texture::GetPixel32(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &Resident()[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
  // Writes outside are dropped, while reads outside take the nearest border texel.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &Resident()[(static_cast<size_t>(y) * width_ + x) * 4];
  MarkDirty(x, y, x + 1, y + 1);
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Texture::Fill(Color32 c) {
  MarkDirty(0, 0, width_, height_);
  PixelBuffer& px = Resident();
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = c.r;
    px[i + 1] = c.g;
    px[i + 2] = c.b;
    px[i + 3] = c.a;
  }
}

void Texture::AddRows(int rows, Color32 fill) {
  if (rows <= 0) return;
  const PixelBuffer& old = Resident();
  PixelBuffer taller(old.size() + static_cast<size_t>(width_) * rows * 4);
  // The width stays the same and rows run from the top, so the old bytes keep their offsets and
  // the new rows simply follow.
  std::memcpy(taller.data(), old.data(), old.size());
  for (size_t i = old.size(); i < taller.size(); i += 4) std::memcpy(&taller[i], &fill, 4);
  pixels_ = std::move(taller);
  // The height must grow before the handle is cleared, because clearing marks the texture dirty
  // down to the current height.
  height_ += rows;
  Gpu::ForgetTexture(*this);
  SetGpuHandle(nullptr, 0);  // sent whole to a texture of the new size
  ++version_;
}

void Texture::Blit(int x, int y, int w, int h, const uint8_t* rgba, int stride) {
  for (int row = 0; row < h; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= height_) continue;
    const int x0 = std::max(x, 0), x1 = std::min(x + w, width_);
    if (x1 <= x0) continue;
    MarkDirty(x0, ty, x1, ty + 1);
    // `stride` is in bytes and may differ from `w` * 4. With `x` -2 and `w` 5, three texels are
    // copied, starting 8 bytes into the source row.
    std::memcpy(&Resident()[(static_cast<size_t>(ty) * width_ + x0) * 4],
                rgba + static_cast<ptrdiff_t>(row) * stride + static_cast<ptrdiff_t>(x0 - x) * 4,
                static_cast<size_t>(x1 - x0) * 4);
  }
}

}  // namespace engine
