// The desktop's sound: voices over OpenAL Soft, from a pool of sources, one buffer per whole clip. A streamed
// clip plays from a short queue of buffers that a thread refills as they play (the loopback refills them as
// it renders, so a test's samples are the same every time).
//
// Without a sound card OpenAudioOut gives a silent output after one log line, and the game plays on. The
// loopback device plays to no card: a test renders its float samples itself, the same every time.
#pragma once

#include <memory>

#include "engine/platform/audio_out.h"

namespace engine {

class OpenAlOut final : public AudioOut {
 public:
  static constexpr int kMaxVoices = 32;

  // The default sound card, or null when it cannot be opened (the cause in `error`).
  static std::unique_ptr<OpenAlOut> OpenDevice(std::string* error = nullptr);
  // A loopback device mixing stereo floats at the given rate; null when OpenAL lacks loopback.
  static std::unique_ptr<OpenAlOut> OpenLoopback(int frequency = 44100);

  ~OpenAlOut() override;
  OpenAlOut(const OpenAlOut&) = delete;
  OpenAlOut& operator=(const OpenAlOut&) = delete;

  bool available() const override { return true; }
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
               double offset) override;
  void Change(VoiceId voice, const VoiceSettings& settings) override;
  void Pause(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override;
  void SetListener(float volume, bool paused) override;

  // Loopback only: mixes the next `frames` frames into `out` (two floats a frame). A gain change ramps
  // over the first 256 frames after it.
  void Render(float* out, int frames);
  // Voices that hold a source now.
  int busyVoices() const;

 private:
  struct Impl;
  explicit OpenAlOut(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The sound card's output, or a silent one (and one log line) when there is none.
std::unique_ptr<AudioOut> OpenAudioOut();

}  // namespace engine
