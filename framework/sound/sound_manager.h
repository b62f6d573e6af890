// SoundManager: the framework's sound service, reached as Main::Sound(). Sounds play by id from the sound
// list, each on an audio source from the pool group "AudioSource", placed at the main camera; finished
// sources go back to the pool each frame. Two switches, music and effects, gate what may start. A sound
// plays at the priority it is given (0 unless said): when the sound card has no voice left, the least
// important sound gives way to a more important one, and a new sound no more important than any playing
// goes unheard.
//
//   Main::Sound()->Play("car_move_to_pick_up", /*loop=*/false);
//   Main::Sound()->Stop(Zorv::SoundType::Music);
//
// Needs the pool service (Main::Pool()). Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "framework/registry/game_framework_component.h"
#include "framework/sound/sound_data.h"

namespace Zorv {

class SoundManager : public GameFrameworkComponent {
 public:
  std::vector<SoundInfo>* soundInfos = nullptr;  // the list asset's own entries
  std::vector<PlayingSound> musicInfos;          // every sound started and not yet released, in start order
  engine::Ref<SoundData> soundDataSO;
  engine::Ref<engine::AudioSource> soundObject;  // the pool's template
  std::string keyPoolSound = "AudioSource";

  void Play(const std::string& id, bool loop) { Play(id, loop, 0.0f, 0, 1.0f); }
  void Play(const std::string& id, bool loop, float playDelay) { Play(id, loop, playDelay, 0, 1.0f); }
  void Play(const std::string& id, bool loop, int priority) { Play(id, loop, 0.0f, priority, 1.0f); }
  void Play(const std::string& id, float pitch) { Play(id, false, 0.0f, 0, pitch); }
  void Play(const std::string& id, bool loop, float playDelay, int priority, float pitch = 1);
  void PlayAudioClip(const engine::Asset<engine::AudioClip>& audioClip, float volume = 1, bool loop = false,
                     float playDelay = 0, int priority = 0, float pitch = 1);

  void Stop(const std::string& id);
  void Stop(SoundType type);
  void SetStatusSoundType(SoundType type, bool isOn);
  void SetStatusAllSound(bool isOn);
  void Pause(SoundType type);
  void Resume(SoundType type);
  void PauseAll();
  void ResumeAll();
  // Returns the source to the pool after `delay` seconds of game time; its record stays.
  void ReleaseDelayedAudioSource(engine::Ref<engine::AudioSource> audioSource, float delay);
  void DestroyAll();

  bool isMusic() const { return isMusic_; }
  bool isSoundEffects() const { return isSoundEffects_; }

  void Awake() override;
  void Update() override;
  void Describe(engine::Fields& f) override;

 private:
  const SoundInfo* Find(std::string_view id) const;
  bool Allowed(SoundType type) const { return type == SoundType::Music ? isMusic_ : isSoundEffects_; }
  // Plays `info`'s clip on a pooled source and records `info`; without a source nothing is recorded.
  void StartSound(const SoundInfo& info, float volume, bool loop, float playDelay, int priority, float pitch,
                  const std::string& name);
  engine::Ref<engine::AudioSource> TakeSource(const std::string& name);
  void ReturnSource(const engine::Ref<engine::AudioSource>& source);
  template <class Match>
  void StopWhere(Match match);
  template <class Match>
  void SetPaused(Match match, bool paused);
  engine::Routine ReleaseAfter(engine::Ref<engine::AudioSource> audioSource, float delay);

  bool isMusic_ = true;
  bool isSoundEffects_ = true;
};

}  // namespace Zorv
