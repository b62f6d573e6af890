/*
 * Plays sounds on pooled audio sources and tracks each one in musicInfos until it is released.
 * Play looks up a list entry and PlayAudioClip makes a bare record; both pass through StartSound,
 * which takes a source, configures it, starts it and records it. Stop and the per-frame Update
 * release sources through StopWhere, while pausing and the two switches go through SetPaused.
 * Awake must run before the first sound, since it creates the template that the pool copies.
 */
#include "framework/sound/sound_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "framework/logging/logg.h"
#include "framework/pool/pool_manager.h"
#include "framework/registry/main.h"

namespace Zorv {

void SoundManager::Describe(engine::Fields& f) {
  f("soundDataSO", soundDataSO)("keyPoolSound", keyPoolSound);
}

void SoundManager::Awake() {
  GameFrameworkComponent::Awake();
  engine::Ref<engine::GameObject> holder = engine::GameObject::Create("SoundObject", &transform());
  // The template stays inactive, so it never plays itself; the pool's copies are activated when taken.
  holder->SetActive(false);
  soundObject = holder->AddComponent<engine::AudioSource>();
  soundObject->SetPlayOnAwake(false);
  musicInfos.clear();
  isMusic_ = true;
  isSoundEffects_ = true;
  if (!soundDataSO) {
    Logg::LogWarning("SoundData is not assigned in SoundManager.");
    // With no list, Find returns null and Play reports an unknown id, but PlayAudioClip still
    // works because it needs no list entry.
    soundInfos = nullptr;
    return;
  }
  if (soundDataSO->ListSoundInfos().empty()) Logg::LogWarning("SoundData is empty in SoundManager.");
  // This points into the asset's own vector, so soundDataSO must keep that asset alive while the
  // pointer is in use.
  soundInfos = &soundDataSO->ListSoundInfos();
}

const SoundInfo* SoundManager::Find(std::string_view id) const {
  if (!soundInfos || !soundDataSO) return nullptr;
  for (const SoundInfo& info : *soundInfos) {
    if (info.id == id) return &info;
  }
  return nullptr;
}

void SoundManager::Play(const std::string& id, bool loop, float playDelay, int priority, float pitch) {
  const SoundInfo* info = Find(id);
  if (!info) {
    Logg::LogError("[Sound] There is no Sound Info with the given id: " + id);
    return;
  }
  // A sound whose switch is off is dropped silently; it is not queued for when the switch comes
  // back on.
  if (!Allowed(info->type)) return;
  StartSound(*info, info->clipVolume, loop, playDelay, priority, pitch, id);
}

void SoundManager::PlayAudioClip(const engine::Asset<engine::AudioClip>& audioClip, float volume, bool loop,
                                 float playDelay, int priority, float pitch) {
  // A looping clip needs both switches. With music off and effects on, a one-shot clip plays and a
  // looping one is refused.
  if (!isSoundEffects_ || (loop && !isMusic_) || !audioClip) return;
  // The record's id stays empty and its type stays SoundEffect, so even a looping clip is stopped,
  // paused and resumed with the effects.
  SoundInfo record;  // the record keeps only the clip; the volume is the source's alone
  record.audioClip = audioClip;
  StartSound(record, volume, loop, playDelay, priority, pitch, audioClip->name());
}

void SoundManager::StartSound(const SoundInfo& info, float volume, bool loop, float playDelay, int priority,
                              float pitch, const std::string& name) {
  engine::Ref<engine::AudioSource> source = TakeSource(name);
  if (!source) return;
  // A pooled source may carry settings from its last use, so all of these are set again before it
  // starts.
  source->SetClip(info.audioClip);
  source->SetLoop(loop);
  source->SetTime(0);
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->SetPriority(priority);
  if (playDelay > 0) {
    source->PlayDelayed(playDelay);
  } else {
    source->Play();
  }
  // The record holds a copy of the info, so later edits to the sound list do not change how Stop
  // or Pause matches this sound.
  musicInfos.push_back(PlayingSound{info, source, false});
}

engine::Ref<engine::AudioSource> SoundManager::TakeSource(const std::string& name) {
  engine::Ref<PoolManager> pool = Main::Pool();
  if (!pool || !soundObject) {
    Logg::LogError("[Sound] No pool to take an audio source from");
    return nullptr;
  }
  engine::Ref<engine::AudioSource> source = pool->Spawn(keyPoolSound, *soundObject, 1);
  engine::Ref<engine::Camera> camera = engine::Camera::main();
  // The position is copied once, so the source does not follow the camera afterwards.
  if (camera) source->transform().SetPosition(camera->transform().position());
  source->gameObject().SetName(name);
  return source;
}

void SoundManager::ReturnSource(const engine::Ref<engine::AudioSource>& source) {
  if (!source) return;
  // Playback is stopped first, so the source falls silent even when there is no pool to take it
  // back.
  source->Stop();
  if (engine::Ref<PoolManager> pool = Main::Pool()) pool->Despawn(source);
}

// Compacts the records in place, so that the per-frame release allocates nothing.
template <class Match>
void SoundManager::StopWhere(Match match) {
  // With records A, B, C and a match on B, A stays at 0, C moves to 1 and the size becomes 2, so
  // start order survives. The kept != i test avoids moving a record onto itself.
  size_t kept = 0;
  for (size_t i = 0; i < musicInfos.size(); ++i) {
    if (match(musicInfos[i])) {
      ReturnSource(musicInfos[i].audioSource);
      continue;
    }
    if (kept != i) musicInfos[kept] = std::move(musicInfos[i]);
    ++kept;
  }
  musicInfos.resize(kept);
}

void SoundManager::Stop(const std::string& id) {
  StopWhere([&id](const PlayingSound& s) { return s.soundInfo.id == id; });
}

void SoundManager::Stop(SoundType type) {
  StopWhere([type](const PlayingSound& s) { return s.soundInfo.type == type; });
}

template <class Match>
void SoundManager::SetPaused(Match match, bool paused) {
  for (PlayingSound& sound : musicInfos) {
    if (!match(sound)) continue;
    // Update treats a source that is neither playing nor marked paused as finished, so without
    // this flag a paused sound would be released on the next frame.
    sound.isPaused = paused;
    if (!sound.audioSource) continue;
    if (paused) {
      sound.audioSource->Pause();
    } else {
      sound.audioSource->UnPause();
    }
  }
}

void SoundManager::Pause(SoundType type) {
  SetPaused([type](const PlayingSound& s) { return s.soundInfo.type == type; }, true);
}
void SoundManager::Resume(SoundType type) {
  SetPaused([type](const PlayingSound& s) { return s.soundInfo.type == type; }, false);
}
void SoundManager::PauseAll() {
  SetPaused([](const PlayingSound&) { return true; }, true);
}
void SoundManager::ResumeAll() {
  SetPaused([](const PlayingSound&) { return true; }, false);
}

// Switching a type off pauses its sounds and keeps their records, so switching it on continues
// them. That also resumes sounds of the type that were paused separately through Pause.
void SoundManager::SetStatusSoundType(SoundType type, bool isOn) {
  if (type == SoundType::SoundEffect) {
    isSoundEffects_ = isOn;
  } else if (type == SoundType::Music) {
    isMusic_ = isOn;
  } else {
    return;
  }
  if (isOn) {
    Resume(type);
  } else {
    Pause(type);
  }
}

void SoundManager::SetStatusAllSound(bool isOn) {
  isMusic_ = isOn;
  isSoundEffects_ = isOn;
  if (isOn) {
    ResumeAll();
  } else {
    PauseAll();
  }
}

// Finished sounds go back to the pool; looping and paused ones stay until stopped. A source destroyed by
// other means is dropped from the records.
void SoundManager::Update() {
  StopWhere(
      [](const PlayingSound& s) { return !s.audioSource || (!s.audioSource->isPlaying() && !s.isPaused); });
}

void SoundManager::ReleaseDelayedAudioSource(engine::Ref<engine::AudioSource> audioSource, float delay) {
  engine::Routine routine = ReleaseAfter(audioSource, delay);
  StartRoutine(std::move(routine));
}

// The source is taken by value so that the coroutine holds its own reference across the wait; the
// pool and the source are both checked only after the delay has passed.
engine::Routine SoundManager::ReleaseAfter(engine::Ref<engine::AudioSource> audioSource, float delay) {
  co_await engine::Wait(delay);
  if (engine::Ref<PoolManager> pool = Main::Pool(); pool && audioSource) pool->Despawn(audioSource);
}

void SoundManager::DestroyAll() {
  for (const PlayingSound& sound : musicInfos) {
    if (sound.audioSource) engine::Destroy(&sound.audioSource->gameObject());
  }
  // The records are dropped without ReturnSource, because their objects are being destroyed and
  // must not go back into the pool.
  musicInfos.clear();
  if (engine::Ref<PoolManager> pool = Main::Pool()) pool->DestroyGroup(keyPoolSound);
}

}  // namespace Zorv
