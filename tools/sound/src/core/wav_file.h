#pragma once
// 16-bit PCM WAV files: written by the renderer, read back by the report and the tests.
#include <filesystem>

#include "core/audio.h"

namespace synth {

// Writes the clip as 16-bit PCM with seeded triangular dither. Throws std::runtime_error
// naming the file when it cannot be written or the clip is malformed.
void write_wav(const std::filesystem::path& path, const Clip& clip, int sample_rate = kSampleRate);

struct WavData {
  Clip clip;
  int sample_rate = 0;
};

// Reads 16-bit PCM WAV files. Throws std::runtime_error naming the file and the cause.
WavData read_wav(const std::filesystem::path& path);

}  // namespace synth
