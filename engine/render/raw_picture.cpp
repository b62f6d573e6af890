/*
 * Packs RGBA pixels into one zstd frame and streams them back row by row, so that the unpacked
 * picture is never held whole. Reading checks the size the frame declares, decodes the rows, and
 * then makes sure that both the frame and the file end there.
 */
#include "engine/render/raw_picture.h"

#include <fmt/format.h>
#include <zstd.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/assets/data_error.h"

namespace engine {

namespace {
[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& cause) {
  throw DataError(fmt::format("{}: cannot read the picture ({})", file.string(), cause));
}

std::vector<char> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail(file, "no such file");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct StreamFree {
  void operator()(ZSTD_DStream* s) const { ZSTD_freeDStream(s); }
};
}  // namespace

// Rows are handed over as they decode, so a caller may already have some when a later one throws.
void ReadRawPicture(const std::filesystem::path& file, glm::ivec2 size,
                    const std::function<void(int row, const uint8_t* rgba)>& row) {
  const std::vector<char> packed = ReadFile(file);
  const uint64_t expected = static_cast<uint64_t>(size.x) * size.y * 4;
  if (size.x <= 0 || size.y <= 0) Fail(file, fmt::format("a size of {} x {}", size.x, size.y));
  const unsigned long long held = ZSTD_getFrameContentSize(packed.data(), packed.size());
  if (held == ZSTD_CONTENTSIZE_ERROR) Fail(file, "not compressed pixels");
  // A frame need not declare its size; then the loops below find a mismatch. A 2 x 2 picture needs
  // 16 bytes.
  if (held != ZSTD_CONTENTSIZE_UNKNOWN && held != expected) {
    Fail(file, fmt::format("{} bytes of pixels where {} x {} needs {}", held, size.x, size.y, expected));
  }
  std::unique_ptr<ZSTD_DStream, StreamFree> stream(ZSTD_createDStream());
  std::vector<uint8_t> line(static_cast<size_t>(size.x) * 4);
  ZSTD_inBuffer in{packed.data(), packed.size(), 0};
  size_t left = 1;  // nonzero while the frame goes on
  for (int y = 0; y < size.y; ++y) {
    ZSTD_outBuffer out{line.data(), line.size(), 0};
    // One call may fill only part of a row.
    while (out.pos < out.size) {
      const size_t before = in.pos + out.pos;
      left = ZSTD_decompressStream(stream.get(), &out, &in);
      if (ZSTD_isError(left)) Fail(file, ZSTD_getErrorName(left));
      // No progress on either side means the input has run out; without this check a truncated
      // file would loop forever.
      if (in.pos + out.pos == before) Fail(file, fmt::format("the pixels end at row {} of {}", y, size.y));
    }
    // The next row overwrites this buffer, so the callback must copy what it keeps.
    row(y, line.data());
  }
  // The frame's end: nothing more than the rows, and nothing after it.
  while (left != 0) {
    // One spare byte of room: if the decoder fills it, the frame holds more than the rows.
    uint8_t extra = 0;
    ZSTD_outBuffer out{&extra, 1, 0};
    const size_t before = in.pos;
    left = ZSTD_decompressStream(stream.get(), &out, &in);
    if (ZSTD_isError(left)) Fail(file, ZSTD_getErrorName(left));
    if (out.pos > 0) Fail(file, fmt::format("more than {} x {} pixels", size.x, size.y));
    if (left != 0 && in.pos == before) Fail(file, "the file ends within the pixels");
  }
  if (in.pos != in.size) Fail(file, "data after the pixels");
}

std::vector<uint8_t> CompressRawPicture(const uint8_t* rgba, glm::ivec2 size, int level) {
  const size_t bytes = static_cast<size_t>(size.x) * size.y * 4;
  // Room for the worst case, cut down to the size made afterwards.
  std::vector<uint8_t> packed(ZSTD_compressBound(bytes));
  const size_t made = ZSTD_compress(packed.data(), packed.size(), rgba, bytes, level);
  if (ZSTD_isError(made)) throw DataError(fmt::format("cannot compress pixels: {}", ZSTD_getErrorName(made)));
  packed.resize(made);
  return packed;
}

}  // namespace engine
