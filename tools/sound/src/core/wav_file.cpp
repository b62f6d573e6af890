/*
 * Turns a clip into a 16-bit PCM WAV file and back. Writing builds the whole file as a byte
 * string, header first and then interleaved samples, and opens the target only once that is
 * complete. Reading loads the whole file, walks its chunks from byte 12 and returns at the first
 * data chunk, which must follow a fmt chunk. Both directions scale by 32767, and failures are
 * thrown through one helper that puts the path in front.
 */
#include "core/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "core/rng.h"

namespace synth {
namespace {

// Each write starts a new generator from this constant, so writing the same clip twice gives the
// same bytes.
constexpr std::uint64_t kDitherSeed = 0x5EEDD17Eull;

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& cause) {
  throw std::runtime_error(path.string() + ": " + cause);
}

// WAV numbers are little-endian; shifting makes the result independent of the host's byte order.
// 44100 is 0xAC44 and goes out as 44 AC 00 00.
void put_u32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void put_u16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

// Does no bounds check: the caller must know that four bytes exist at the offset. The cast to
// unsigned char keeps bytes of 0x80 and above from sign-extending over the higher bits.
std::uint32_t get_u32(const std::string& in, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
  return v;
}

std::uint16_t get_u16(const std::string& in, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                    (static_cast<unsigned char>(in[at + 1]) << 8));
}

// Exact zeros stay zero so that faded edges remain digital silence.
std::int16_t quantise(float sample, Rng& dither) {
  if (sample == 0.0f) return 0;
  const double noise = (dither.uniform() - dither.uniform());  // triangular, +-1 LSB
  const double scaled = std::round(static_cast<double>(sample) * 32767.0 + noise);
  // Dither can push a full-scale sample past the 16-bit range, so the clamp must come before the
  // narrowing cast.
  return static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
}

}  // namespace

void write_wav(const std::filesystem::path& path, const Clip& clip, int sample_rate) {
  const auto channels = clip.channels.size();
  if (channels < 1 || channels > 2) fail(path, "a clip needs one or two channels");
  const auto frames = clip.frames();
  for (const auto& ch : clip.channels)
    if (ch.size() != frames) fail(path, "channels differ in length");

  const std::uint32_t data_bytes = static_cast<std::uint32_t>(frames * channels * 2);
  std::string out;
  out.reserve(44 + data_bytes);
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte header, hence 36 of the 44 header bytes. 100 stereo
  // frames hold 400 data bytes, so 436 is stored.
  put_u32(out, 36 + data_bytes);
  out += "WAVEfmt ";
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, static_cast<std::uint16_t>(channels));
  put_u32(out, static_cast<std::uint32_t>(sample_rate));
  put_u32(out, static_cast<std::uint32_t>(sample_rate * channels * 2));
  put_u16(out, static_cast<std::uint16_t>(channels * 2));
  put_u16(out, 16);
  out += "data";
  put_u32(out, data_bytes);

  Rng dither(kDitherSeed);
  for (std::size_t i = 0; i < frames; ++i)
    for (const auto& ch : clip.channels) put_u16(out, static_cast<std::uint16_t>(quantise(ch[i], dither)));

  // Opening truncates an existing file, so the checks and the encoding come first: a malformed
  // clip leaves the old file as it was.
  std::ofstream file(path, std::ios::binary);
  if (!file) fail(path, "cannot open for writing");
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!file) fail(path, "write failed");
}

WavData read_wav(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) fail(path, "cannot open for reading");
  const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0)
    fail(path, "not a RIFF/WAVE file");

  WavData result;
  // Zero means that no fmt chunk has been seen yet.
  int channels = 0;
  std::size_t at = 12;
  while (at + 8 <= in.size()) {
    const std::string id = in.substr(at, 4);
    const std::size_t size = get_u32(in, at + 4);
    const std::size_t body = at + 8;
    // This check keeps the reads inside the chunk body within the string; the fmt branch also
    // needs its own minimum of 16 bytes.
    if (body + size > in.size()) fail(path, "chunk '" + id + "' runs past the end of the file");
    if (id == "fmt ") {
      if (size < 16) fail(path, "fmt chunk too short");
      const auto format = get_u16(in, body);
      const auto bits = get_u16(in, body + 14);
      if ((format != 1 && format != 0xFFFE) || bits != 16) fail(path, "only 16-bit PCM is supported");
      channels = get_u16(in, body + 2);
      result.sample_rate = static_cast<int>(get_u32(in, body + 4));
      if (channels < 1 || channels > 2) fail(path, "only mono or stereo is supported");
    } else if (id == "data") {
      if (channels == 0) fail(path, "data chunk comes before the fmt chunk");
      // Integer division drops an incomplete last frame: 7 bytes of stereo give one frame.
      const std::size_t frames = size / (2 * static_cast<std::size_t>(channels));
      result.clip.channels.assign(static_cast<std::size_t>(channels), Mono(frames));
      for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
          const auto raw = static_cast<std::int16_t>(get_u16(in, body + 2 * (i * channels + c)));
          result.clip.channels[static_cast<std::size_t>(c)][i] = static_cast<float>(raw) / 32767.0f;
        }
      return result;
    }
    // Chunks are padded to an even length and the size field omits the pad byte, so a 5-byte chunk
    // advances by 6.
    at = body + size + (size & 1);
  }
  fail(path, "no data chunk");
}

}  // namespace synth
