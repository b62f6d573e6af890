#include "engine/audio/audio_clip.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>

#include "engine/assets/assets.h"
#include "engine/assets/data_error.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Owns an open Vorbis stream, so every way out of Decode closes it.
class VorbisFile {
 public:
  VorbisFile(const std::filesystem::path& file) {
    std::FILE* raw = std::fopen(file.c_str(), "rb");
    if (!raw) throw DataError(file.string() + ": cannot open the file");
    // ov_open_callbacks takes the FILE on success only.
    const int opened = ov_open_callbacks(raw, &stream_, nullptr, 0, OV_CALLBACKS_DEFAULT);
    if (opened != 0) {
      std::fclose(raw);
      throw DataError(file.string() + ": not an Ogg Vorbis file");
    }
  }
  ~VorbisFile() { ov_clear(&stream_); }
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;

  OggVorbis_File* get() { return &stream_; }

 private:
  OggVorbis_File stream_{};
};

std::vector<int16_t> ReadAllSamples(OggVorbis_File* stream, const std::filesystem::path& file) {
  std::vector<int16_t> samples;
  char chunk[16384];
  int section = 0;
  for (;;) {
    const long got =
        ov_read(stream, chunk, sizeof(chunk), /*bigendian=*/0, /*word=*/2, /*signed=*/1, &section);
    if (got == 0) break;
    if (got == OV_HOLE) continue;  // a gap in the data: the decoder resynchronises, so carry on
    if (got < 0) throw DataError(file.string() + ": corrupt audio data");
    const auto* first = reinterpret_cast<const int16_t*>(chunk);
    samples.insert(samples.end(), first, first + got / 2);
  }
  return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& file, std::string name) {
  VorbisFile vorbis(file);
  const vorbis_info* info = ov_info(vorbis.get(), -1);
  if (!info || (info->channels != 1 && info->channels != 2)) {
    throw DataError(file.string() + ": only mono and stereo sounds can be played");
  }
  std::vector<int16_t> samples = ReadAllSamples(vorbis.get(), file);
  if (samples.empty()) throw DataError(file.string() + ": the sound is empty");
  return std::make_shared<AudioClip>(std::move(name), info->channels, static_cast<int>(info->rate),
                                     std::move(samples));
}

void RegisterAudioClipLoader(Assets& assets) {
  assets.RegisterLoader(typeid(AudioClip), [](Assets& from, const std::string& path) {
    const std::string file = path + ".ogg";
    try {
      return std::shared_ptr<const void>(
          AudioClip::Decode(from.FilePath(file), std::filesystem::path(path).filename().string()));
    } catch (const DataError& error) {
      log::Error("{}", error.what());
      return std::shared_ptr<const void>();
    }
  });
}

}  // namespace engine
