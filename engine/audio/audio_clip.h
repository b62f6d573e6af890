// AudioClip: a sound decoded once from an Ogg Vorbis file and kept whole in memory as 16-bit samples.
//
// Clips are resources: `Assets::Load<AudioClip>("Sounds/ui_click")` reads "Sounds/ui_click.ogg" once and
// shares it among all who ask. The game's clips are short; the music loop fits in one buffer too.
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
  AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);

  // Decodes an Ogg Vorbis file; throws DataError naming the file and the cause when it cannot.
  static std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file, std::string name);

  // The file's name without folder or extension: "ui_click".
  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return sampleRate_; }
  // Interleaved samples, `channels` per frame.
  const std::vector<int16_t>& samples() const { return samples_; }
  int64_t frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
  // Seconds.
  double length() const { return static_cast<double>(frames()) / sampleRate_; }

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  std::vector<int16_t> samples_;
};

// Lets the assets load clips by path ("Sounds/ui_click" for "Sounds/ui_click.ogg"). A missing or corrupt
// file is one log line naming it, and a null clip.
void RegisterAudioClipLoader(Assets& assets);

}  // namespace engine
