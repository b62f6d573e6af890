// Audio out: where the sound layer's voices play. Implemented by the audio layer: over OpenAL on a desktop
// (or its loopback device in tests), silent when there is no sound card, and capturing for the tests'
// harness.
//
// The sources keep their own timing on the game clock; an output only mirrors what they do. So a voice that
// an output cannot make (no card, no free channel), or that gives way to a more important one, changes
// nothing in the game's logic.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

// A voice an output plays; 0 names none.
using VoiceId = uint32_t;

struct VoiceSettings {
  float volume = 1;  // 0..1, already muted when the source is
  float pitch = 1;   // above 0
  bool loop = false;
  int priority = 0;  // higher matters more: when no voice is left, the lowest gives way to a higher one
};

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // False when there is no sound card: the game plays on in silence.
  virtual bool available() const = 0;

  // Starts the clip `offset` seconds in. Returns 0 when the output makes no voice. With no voice left, the
  // least important voice playing gives way when it matters less than this one (voice_priority.h).
  virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
                       double offset) = 0;
  virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void Pause(VoiceId voice, bool paused) = 0;
  // Stopped by the game before its end.
  virtual void Stop(VoiceId voice) = 0;
  // Played to its end: the output may take the voice back.
  virtual void Finish(VoiceId voice) { Stop(voice); }
  // The listener: a volume over every voice, and a pause of all of them.
  virtual void SetListener(float volume, bool paused) = 0;
};

}  // namespace engine
