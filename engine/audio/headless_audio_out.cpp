/*
 * Keeps a map of live voices and a growing log of events instead of making sound. Play adds a
 * voice under a fresh id; Stop and Finish both go through End, which logs the voice and drops it.
 * No voice runs out by itself: it lives until a caller ends it or a more important one displaces
 * it. Ids not in the map, 0 included, are ignored.
 */
#include "engine/audio/headless_audio_out.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_priority.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
double WorldTime() { return World::HasCurrent() ? World::Current().clock().unscaledTime() : 0.0; }
}  // namespace

CapturingAudioOut::CapturingAudioOut(std::function<double()> clock)
    : clock_(clock ? std::move(clock) : std::function<double()>(WorldTime)) {}

VoiceId CapturingAudioOut::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
                                double /*offset*/) {
  // With a limit of 2 and both voices at priority 0, a new voice of priority 1 displaces the one
  // with the smaller id, logging Stop before Play; a new one of priority 0 gets 0 back and leaves
  // no event.
  if (voices_.size() >= maxVoices_) {
    auto givingWay = VoiceGivingWay(voices_.begin(), voices_.end(), settings.priority, [](const auto& entry) {
      return std::pair(entry.second.priority, entry.first);
    });
    if (givingWay == voices_.end()) return 0;
    Stop(givingWay->first);
  }
  const VoiceId id = next_++;
  Voice& voice = voices_[id] = {
      .clip = clip ? clip->name() : std::string(), .volume = settings.volume, .priority = settings.priority};
  Record(AudioEventKind::Play, voice);
  return id;
}

void CapturingAudioOut::Change(VoiceId voice, const VoiceSettings& settings) {
  // Logs nothing; the new volume shows in the voice's later events.
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = settings.volume;
}

void CapturingAudioOut::Pause(VoiceId voice, bool paused) {
  if (auto it = voices_.find(voice); it != voices_.end()) {
    it->second.paused = paused;
    Record(paused ? AudioEventKind::Pause : AudioEventKind::Resume, it->second);
  }
}

void CapturingAudioOut::Stop(VoiceId voice) { End(voice, AudioEventKind::Stop); }

void CapturingAudioOut::Finish(VoiceId voice) { End(voice, AudioEventKind::Finish); }

void CapturingAudioOut::SetListener(float volume, bool paused) {
  listenerVolume_ = volume;
  listenerPaused_ = paused;
}

std::vector<std::string> CapturingAudioOut::Clips(AudioEventKind kind) const {
  std::vector<std::string> clips;
  for (const AudioEvent& event : events_) {
    if (event.kind == kind) clips.push_back(event.clip);
  }
  return clips;
}

std::vector<std::string> CapturingAudioOut::Playing() const {
  std::vector<std::string> clips;
  if (listenerPaused_) return clips;
  for (const auto& [id, voice] : voices_) {
    if (!voice.paused) clips.push_back(voice.clip);
  }
  return clips;
}

void CapturingAudioOut::Record(AudioEventKind kind, const Voice& voice) {
  events_.push_back({kind, voice.clip, voice.volume, clock_()});
}

void CapturingAudioOut::End(VoiceId voice, AudioEventKind kind) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Must come before the erase, since the event copies its clip name and volume from the map
  // entry.
  Record(kind, it->second);
  voices_.erase(it);
}

}  // namespace engine
