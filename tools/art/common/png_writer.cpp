/*
 * Encodes an image as a PNG held in memory. Each row is filtered in all five ways and the cheapest
 * result kept, the filtered rows are deflated in one call, and the output is wrapped in
 * checksummed chunks behind the signature. No state survives between calls.
 */
#include "common/png_writer.h"

#include <zlib.h>

#include <array>
#include <cstdlib>

#include "common/art_error.h"

namespace art {
namespace {

// Picks the neighbour nearest to a + b - c. For a = 10, b = 20, c = 10 the estimate is 20, so b
// wins. Ties must go to a, then b, as decoders repeat the same choice.
int Paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Filters one row of `stride` bytes (4 bytes a pixel) against the row above.
void FilterRow(int type, const std::uint8_t* row, const std::uint8_t* up, std::size_t stride,
               std::uint8_t* out) {
  for (std::size_t i = 0; i < stride; ++i) {
    // a is the same channel one pixel to the left, b the one above, c the one above left; beyond
    // the left edge they count as 0.
    int a = i >= 4 ? row[i - 4] : 0, b = up[i], c = i >= 4 ? up[i - 4] : 0;
    int predicted = 0;
    switch (type) {
      case 1:
        predicted = a;
        break;
      case 2:
        predicted = b;
        break;
      case 3:
        predicted = (a + b) / 2;
        break;
      case 4:
        predicted = Paeth(a, b, c);
        break;
      default:
        break;
    }
    // The difference wraps modulo 256: 5 - 10 is stored as 251, and the decoder's 251 + 10 wraps
    // back to 5.
    out[i] = std::uint8_t(row[i] - predicted);
  }
}

std::vector<std::uint8_t> FilteredRows(const Image& img) {
  const std::size_t stride = std::size_t(img.width) * 4;
  // Each row has one extra byte in front for its filter type.
  std::vector<std::uint8_t> out((stride + 1) * img.height);
  // The first row has nothing above it, so it is filtered against zeros.
  std::vector<std::uint8_t> zeros(stride, 0), trial(stride);
  for (int y = 0; y < img.height; ++y) {
    const std::uint8_t* row = img.rgba.data() + y * stride;
    const std::uint8_t* up = y > 0 ? row - stride : zeros.data();
    std::uint8_t* dst = out.data() + y * (stride + 1);
    long best_cost = -1;
    for (int type = 0; type < 5; ++type) {
      FilterRow(type, row, up, stride, trial.data());
      long cost = 0;
      // Bytes count by their distance from 0 as signed values, so 251 costs 5.
      for (std::uint8_t v : trial) cost += v < 128 ? v : 256 - v;
      // On a tie the lower filter type stays, which keeps the output repeatable; -1 means that
      // none was tried yet.
      if (best_cost >= 0 && cost >= best_cost) continue;
      best_cost = cost;
      dst[0] = std::uint8_t(type);
      std::copy(trial.begin(), trial.end(), dst + 1);
    }
  }
  return out;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  // Highest byte first, as PNG stores its numbers.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  PutU32(out, std::uint32_t(data.size()));
  // The checksum covers type and data but not the length, so it starts after the length.
  std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, std::uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& img) {
  std::vector<std::uint8_t> raw = FilteredRows(img);
  // Filtered rows are small numbers around 0: Z_FILTERED suits them a little better.
  z_stream stream{};
  if (deflateInit2(&stream, 9, Z_DEFLATED, 15, 9, Z_FILTERED) != Z_OK)
    throw ArtError("PNG encoder", "zlib would not start");
  // deflateBound gives the worst-case size, so a single call with Z_FINISH has room to complete.
  std::vector<std::uint8_t> packed(deflateBound(&stream, uLong(raw.size())));
  stream.next_in = raw.data();
  stream.avail_in = uInt(raw.size());
  stream.next_out = packed.data();
  stream.avail_out = uInt(packed.size());
  int result = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  // Checked only after deflateEnd, so the stream's memory is released on failure too.
  if (result != Z_STREAM_END) throw ArtError("PNG encoder", "zlib could not compress the image");

  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutU32(header, std::uint32_t(img.width));
  PutU32(header, std::uint32_t(img.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, adaptive filters, no interlace
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace art
