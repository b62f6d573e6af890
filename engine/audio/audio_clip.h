// AudioClip: a sound from an Ogg Vorbis file. Short sounds are decoded once and kept whole in memory as
// 16-bit samples; long ones (the music) are streamed: only the header is read at load, and each voice that
// plays one decodes it as it goes through an AudioStream.
//
// Clips are resources: `Assets::Load<AudioClip>("Sounds/ui_click")` reads "Sounds/ui_click.ogg" once and
// shares it among all who ask.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Assets;

class AudioClip {
 public:
  // Sounds longer than this are streamed by the loader.
  static constexpr double kStreamLongerThan = 10.0;

  AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);

  // Decodes an Ogg Vorbis file whole; throws DataError naming the file and the cause when it cannot.
  static std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file, std::string name);
  // Reads only the file's header: the samples are decoded as the clip plays. Throws as Decode does.
  static std::shared_ptr<AudioClip> Stream(const std::filesystem::path& file, std::string name);
  // Streams the file when it is longer than kStreamLongerThan, else decodes it whole.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name);

  // The file's name without folder or extension: "ui_click".
  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return sampleRate_; }
  bool streamed() const { return !file_.empty(); }
  // The file a streamed clip decodes from; empty for a whole one.
  const std::filesystem::path& file() const { return file_; }
  // Interleaved samples, `channels` per frame; empty for a streamed clip.
  const std::vector<int16_t>& samples() const { return samples_; }
  int64_t frames() const { return frames_; }
  // Seconds.
  double length() const { return static_cast<double>(frames()) / sampleRate_; }

 private:
  AudioClip(std::string name, int channels, int sampleRate, int64_t frames, std::filesystem::path file);

  std::string name_;
  int channels_;
  int sampleRate_;
  std::vector<int16_t> samples_;
  int64_t frames_;
  std::filesystem::path file_;
};

// Decodes a streamed clip in order from a given frame, starting over at its end when asked to loop.
class AudioStream {
 public:
  // Throws DataError naming the file when it can no longer be read.
  AudioStream(const AudioClip& clip, int64_t firstFrame);
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  // Fills `out` with up to `frames` interleaved frames and returns how many it wrote: fewer only at the end
  // of a clip that does not loop, or when the data is corrupt (then also false from good()).
  int64_t Read(int16_t* out, int64_t frames, bool loop);
  bool good() const { return good_; }

 private:
  struct Vorbis;
  std::unique_ptr<Vorbis> vorbis_;
  int channels_;
  bool good_ = true;
};

// Lets the assets load clips by path ("Sounds/ui_click" for "Sounds/ui_click.ogg") with AudioClip::Load. A
// missing or corrupt file is one log line naming it, and a null clip.
void RegisterAudioClipLoader(Assets& assets);

}  // namespace engine
