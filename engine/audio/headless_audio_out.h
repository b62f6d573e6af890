// Outputs without a sound card: a silent one, and a capturing one that records what plays for the tests'
// harness.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/audio_out.h"

namespace engine {

// No sound card: nothing is heard, and the sources keep their timing on the game clock.
class SilentAudioOut final : public AudioOut {
 public:
  bool available() const override { return false; }
  VoiceId Play(const std::shared_ptr<const AudioClip>&, const VoiceSettings&, double) override { return 0; }
  void Change(VoiceId, const VoiceSettings&) override {}
  void Pause(VoiceId, bool) override {}
  void Stop(VoiceId) override {}
  void SetListener(float, bool) override {}
};

enum class AudioEventKind { Play, Stop, Finish, Pause, Resume };

struct AudioEvent {
  AudioEventKind kind;
  std::string clip;  // the clip's name
  float volume;      // the voice's volume when it happened
  double time;       // on the capture's clock
  friend bool operator==(const AudioEvent&, const AudioEvent&) = default;
};

// Records every voice that starts, stops, ends, pauses or resumes, with its clip, volume and time. It has
// as many voices as asked for (no limit by default); a voice that gives way to a more important one is
// recorded as stopped.
class CapturingAudioOut final : public AudioOut {
 public:
  // The clock stamps the events; by default the current world's unscaled time.
  explicit CapturingAudioOut(std::function<double()> clock = {});

  bool available() const override { return true; }
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
               double offset) override;
  void Change(VoiceId voice, const VoiceSettings& settings) override;
  void Pause(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override;
  void Finish(VoiceId voice) override;
  void SetListener(float volume, bool paused) override;

  const std::vector<AudioEvent>& events() const { return events_; }
  // The clip names of the events of one kind, in order.
  std::vector<std::string> Clips(AudioEventKind kind) const;
  // Voices started and not yet stopped or ended.
  size_t liveVoices() const { return voices_.size(); }
  // The clips of the live voices that are heard now (not paused), in start order.
  std::vector<std::string> Playing() const;
  void SetMaxVoices(size_t voices) { maxVoices_ = voices; }
  float listenerVolume() const { return listenerVolume_; }
  bool listenerPaused() const { return listenerPaused_; }
  void Clear() { events_.clear(); }

 private:
  struct Voice {
    std::string clip;
    float volume;
    int priority;
    bool paused = false;
  };
  void Record(AudioEventKind kind, const Voice& voice);
  void End(VoiceId voice, AudioEventKind kind);

  std::function<double()> clock_;
  std::map<VoiceId, Voice> voices_;  // ordered: ids grow with each start
  std::vector<AudioEvent> events_;
  VoiceId next_ = 1;
  size_t maxVoices_ = SIZE_MAX;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
};

}  // namespace engine
