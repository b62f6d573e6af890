/*
 * Opens Ogg Vorbis files with vorbisfile and turns them into clips, either decoded whole or
 * holding just a length and a path. VorbisFile wraps the decoder for both kinds. AudioStream opens
 * a streamed clip's path again with its own decoder, so voices playing the same clip keep separate
 * positions. Errors travel as DataError until the loader callback or AudioStream::Read logs them.
 */
#include "engine/audio/audio_clip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

#include "engine/assets/assets.h"
#include "engine/assets/data_error.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Owns an open Vorbis stream, so every way out closes it.
class VorbisFile {
 public:
  // The destructor does not run when a constructor throws, so each failing branch below closes
  // what it has opened.
  explicit VorbisFile(const std::filesystem::path& file) : file_(file) {
    std::FILE* raw = std::fopen(file.c_str(), "rb");
    if (!raw) throw DataError(file.string() + ": cannot open the file");
    // ov_open_callbacks takes the FILE on success only.
    const int opened = ov_open_callbacks(raw, &stream_, nullptr, 0, OV_CALLBACKS_DEFAULT);
    if (opened != 0) {
      std::fclose(raw);
      throw DataError(file.string() + ": not an Ogg Vorbis file");
    }
    const vorbis_info* info = ov_info(&stream_, -1);
    if (!info || (info->channels != 1 && info->channels != 2)) {
      ov_clear(&stream_);
      throw DataError(file.string() + ": only mono and stereo sounds can be played");
    }
    channels_ = info->channels;
    rate_ = static_cast<int>(info->rate);
  }
  // Closes the FILE as well, because OV_CALLBACKS_DEFAULT gave vorbisfile its close function.
  ~VorbisFile() { ov_clear(&stream_); }
  // A copy would share the decoder's raw pointers and clear them twice.
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;

  OggVorbis_File* get() { return &stream_; }
  const std::filesystem::path& file() const { return file_; }
  int channels() const { return channels_; }
  int rate() const { return rate_; }
  // Frames in the file, from its last page; negative when it cannot tell.
  int64_t frames() { return ov_pcm_total(&stream_, -1); }

  // Up to `bytes` of interleaved 16-bit samples; 0 at the end. Throws on corrupt data.
  long Read(char* out, int bytes) {
    int section = 0;
    for (;;) {
      // Returns bytes, often fewer than asked for, so callers loop until they have enough or get
      // 0.
      const long got = ov_read(&stream_, out, bytes, /*bigendian=*/0, /*word=*/2, /*signed=*/1, &section);
      if (got == OV_HOLE) continue;  // a gap in the data: the decoder resynchronises, so carry on
      if (got < 0) throw DataError(file_.string() + ": corrupt audio data");
      return got;
    }
  }

 private:
  std::filesystem::path file_;
  OggVorbis_File stream_{};
  int channels_ = 0;
  int rate_ = 0;
};

std::vector<int16_t> ReadAllSamples(VorbisFile& vorbis) {
  std::vector<int16_t> samples;
  char chunk[16384];
  while (const long got = vorbis.Read(chunk, sizeof(chunk))) {
    const auto* first = reinterpret_cast<const int16_t*>(chunk);
    // `got` counts bytes, two per sample: 4096 bytes add 2048 samples, which is 1024 stereo
    // frames.
    samples.insert(samples.end(), first, first + got / 2);
  }
  return samples;
}

std::shared_ptr<AudioClip> DecodeWhole(VorbisFile& vorbis, std::string name) {
  std::vector<int16_t> samples = ReadAllSamples(vorbis);
  if (samples.empty()) throw DataError(vorbis.file().string() + ": the sound is empty");
  return std::make_shared<AudioClip>(std::move(name), vorbis.channels(), vorbis.rate(), std::move(samples));
}

}  // namespace

// The frame count comes from the member samples_, declared before frames_, as the parameter has
// been moved from by then. 88200 samples in 2 channels make 44100 frames; `channels` must not be
// 0.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      samples_(std::move(samples)),
      frames_(static_cast<int64_t>(samples_.size()) / channels) {}

// For streamed clips: samples_ stays empty, and the non-empty file_ is what makes streamed() true.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, int64_t frames,
                     std::filesystem::path file)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(frames),
      file_(std::move(file)) {}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& file, std::string name) {
  VorbisFile vorbis(file);
  return DecodeWhole(vorbis, std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::Stream(const std::filesystem::path& file, std::string name) {
  VorbisFile vorbis(file);
  const int64_t frames = vorbis.frames();
  // A clip's length must be above zero, since a looping AudioSource takes its time modulo that
  // length.
  if (frames <= 0) throw DataError(file.string() + ": the sound is empty or its length cannot be read");
  // The constructor is private, which make_shared could not reach.
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), vorbis.channels(), vorbis.rate(), frames, file));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string name) {
  VorbisFile vorbis(file);
  // Compared in frames: at 44100 Hz the limit is 441000, and a sound of exactly that length is
  // still decoded whole. A negative count, for an unknown length, also leads to decoding.
  if (vorbis.frames() > static_cast<int64_t>(kStreamLongerThan * vorbis.rate()))
    return Stream(file, std::move(name));
  return DecodeWhole(vorbis, std::move(name));
}

// Gives the header a name to declare, so it need not include vorbisfile.
struct AudioStream::Vorbis : VorbisFile {
  using VorbisFile::VorbisFile;
};

AudioStream::AudioStream(const AudioClip& clip, int64_t firstFrame)
    : vorbis_(std::make_unique<Vorbis>(clip.file())), channels_(clip.channels()) {
  // Frame 0 needs no seek. A start beyond the clip is pulled back to its end, where a stream that
  // does not loop gives nothing.
  if (firstFrame > 0 && ov_pcm_seek(vorbis_->get(), std::min(firstFrame, clip.frames())) != 0) {
    throw DataError(clip.file().string() + ": cannot seek in the sound");
  }
}

// Defined here because unique_ptr can delete a Vorbis only where the type is complete.
AudioStream::~AudioStream() = default;

int64_t AudioStream::Read(int16_t* out, int64_t frames, bool loop) {
  const int64_t frameBytes = static_cast<int64_t>(channels_) * 2;
  int64_t done = 0;
  bool restarted = false;  // a loop that gives nothing after starting over would spin
  while (good_ && done < frames) {
    try {
      // Asks for at most 65536 bytes a turn, which keeps the cast to int in range; the outer loop
      // fetches the rest.
      const long got =
          vorbis_->Read(reinterpret_cast<char*>(out + done * channels_),
                        static_cast<int>(std::min<int64_t>((frames - done) * frameBytes, 1 << 16)));
      if (got > 0) {
        done += got / frameBytes;
        restarted = false;
        continue;
      }
      // Zero bytes mean the end. A loop rewinds and goes on filling `out`, so the seam has no gap,
      // and a clip shorter than the request may repeat several times in one call.
      if (!loop || restarted || ov_pcm_seek(vorbis_->get(), 0) != 0) break;
      restarted = true;
    } catch (const DataError& error) {
      log::Error("{}", error.what());
      // Ends this call and makes later ones return 0; frames written before the error still count
      // in the result.
      good_ = false;
    }
  }
  return done;
}

void RegisterAudioClipLoader(Assets& assets) {
  assets.RegisterLoader(typeid(AudioClip), [](Assets& from, const std::string& path) {
    const std::string file = path + ".ogg";
    try {
      return std::shared_ptr<const void>(
          AudioClip::Load(from.FilePath(file), std::filesystem::path(path).filename().string()));
    } catch (const DataError& error) {
      log::Error("{}", error.what());
      return std::shared_ptr<const void>();
    }
  });
}

}  // namespace engine
