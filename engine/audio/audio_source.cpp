/*
 * Plays one main clip and any number of one-shots through the global output, and keeps its own
 * clock for each. Play and PlayOneShot ask the output for voices, and Update moves the clocks by
 * unscaled frame time and finishes a voice when its clock runs out. Because the clocks decide,
 * isPlaying stays right even when the output gave no voice, shown by id 0. Changed settings are
 * pushed to voices that already exist.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
// Fetched at each use, as an AudioOutScope may swap the output between calls.
AudioOut& Out() { return AudioListener::output(); }
int64_t CurrentFrame() { return World::HasCurrent() ? Time::frameCount() : -1; }
}  // namespace

// ---- settings ------------------------------------------------------------------------------------------

void AudioSource::SetClip(Asset<AudioClip> clip) {
  // Setting the clip it already has leaves playback alone; another one stops the main voice and
  // rewinds.
  if (clip == clip_ && clip.path == clip_.path) return;
  EndVoice(false);
  state_ = State::Stopped;
  time_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  PushSettings();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  PushSettings();
}

void AudioSource::SetPitch(float pitch) {
  // The lower bound keeps pitch above zero, so the clocks in AdvanceClip and AdvanceOneShots
  // always move forward.
  pitch_ = std::clamp(pitch, 0.01f, 10.0f);
  PushSettings();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  PushSettings();
}

// The product is clamped too: volume 0.8 with a scale of 2 gives 1, not 1.6.
VoiceSettings AudioSource::Settings(float volumeScale) const {
  return {.volume = mute_ ? 0.0f : std::clamp(volume_ * volumeScale, 0.0f, 1.0f),
          .pitch = pitch_,
          .loop = loop_,
          .priority = priority_};
}

void AudioSource::PushSettings() {
  if (voice_) Out().Change(voice_, Settings());
  for (const OneShot& shot : oneShots_) {
    VoiceSettings settings = Settings(shot.volumeScale);
    // loop_ belongs to the main clip; a one-shot plays once.
    settings.loop = false;
    if (shot.voice) Out().Change(shot.voice, settings);
  }
}

// ---- playing -------------------------------------------------------------------------------------------

void AudioSource::Play() { PlayDelayed(0); }

// Restarts the main clip from 0 and lifts a pause, but leaves running one-shots alone, unlike
// Stop.
void AudioSource::PlayDelayed(float seconds) {
  if (!isActiveAndEnabled()) {
    log::Warning("{}: a disabled audio source cannot play", gameObject().name());
    return;
  }
  EndVoice(false);
  paused_ = false;
  time_ = 0;
  // Update skips the clip's clock in this frame, since the frame's time passed before the start.
  startFrame_ = CurrentFrame();
  if (!clip_) {
    state_ = State::Stopped;
    return;
  }
  if (seconds > 0) {
    // No voice exists during the delay; AdvanceClip starts it.
    state_ = State::Waiting;
    delay_ = seconds;
    return;
  }
  state_ = State::Playing;
  StartVoice();
}

void AudioSource::Stop() {
  EndVoice(false);
  StopOneShots();
  state_ = State::Stopped;
  time_ = 0;
  paused_ = false;
}

void AudioSource::Pause() {
  if (paused_ || !isPlaying()) return;
  paused_ = true;
  PushPause();
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  PushPause();
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  VoiceSettings settings = Settings(volumeScale);
  settings.loop = false;
  const VoiceId voice = Out().Play(clip.ptr, settings, 0);
  if (voice && Halted()) Out().Pause(voice, true);
  // Recorded even without a voice, so that isPlaying still covers the clip's length.
  oneShots_.push_back({voice, clip->length(), volumeScale, CurrentFrame()});
}

// A clip waiting out its delay counts as playing, and so do one-shots on their own.
bool AudioSource::isPlaying() const { return !paused_ && (state_ != State::Stopped || !oneShots_.empty()); }

void AudioSource::SetTime(float seconds) {
  if (!clip_) return;
  time_ = std::clamp<double>(seconds, 0.0, clip_->length());
  // A running voice is replaced by one starting at the new time. While waiting, time_ is just kept
  // for StartVoice to use when the delay ends.
  if (state_ == State::Playing) {
    EndVoice(false);
    StartVoice();
  }
}

void AudioSource::StartVoice() {
  voice_ = Out().Play(clip_.ptr, Settings(), time_);
  if (voice_ && Halted()) Out().Pause(voice_, true);
}

// `finished` tells a clip that reached its end from one cut short. Clearing the id makes a second
// call do nothing.
void AudioSource::EndVoice(bool finished) {
  if (!voice_) return;
  if (finished) {
    Out().Finish(voice_);
  } else {
    Out().Stop(voice_);
  }
  voice_ = 0;
}

void AudioSource::StopOneShots() {
  for (const OneShot& shot : oneShots_) {
    if (shot.voice) Out().Stop(shot.voice);
  }
  oneShots_.clear();
}

// ---- time ----------------------------------------------------------------------------------------------

bool AudioSource::Halted() const { return paused_ || appPaused_ || AudioListener::pause(); }

void AudioSource::PushPause() {
  // Either cause halts: UnPause during an application pause keeps the voices paused.
  const bool halt = paused_ || appPaused_;
  if (voice_) Out().Pause(voice_, halt);
  for (const OneShot& shot : oneShots_) {
    if (shot.voice) Out().Pause(shot.voice, halt);
  }
}

void AudioSource::Update() {
  if (Halted()) return;
  const double seconds = Time::unscaledDeltaTime();
  if (Time::frameCount() != startFrame_) AdvanceClip(seconds);
  AdvanceOneShots(seconds);
}

void AudioSource::AdvanceClip(double seconds) {
  if (state_ == State::Waiting) {
    delay_ -= seconds;
    if (delay_ > 0) return;
    state_ = State::Playing;
    // With 0.05 s of delay left and a frame of 0.08 s, delay_ becomes -0.03 and the clip's clock
    // gets 0.03 s.
    seconds = -delay_;  // the part of the frame after the delay ran out
    StartVoice();
  }
  if (state_ != State::Playing) return;
  // The clock counts seconds of the clip: 0.02 s at pitch 2 moves it by 0.04.
  time_ += seconds * pitch_;
  const double length = clip_->length();
  if (time_ < length) return;
  if (loop_) {
    // Keeps the overshoot: 2.03 s in a clip of 2 s becomes 0.03. The voice was started with the
    // loop setting, so it is not restarted here.
    time_ = std::fmod(time_, length);
    return;
  }
  EndVoice(true);
  state_ = State::Stopped;
  time_ = 0;
}

void AudioSource::AdvanceOneShots(double seconds) {
  const int64_t frame = Time::frameCount();
  std::erase_if(oneShots_, [&](OneShot& shot) {
    // Skipped in its first frame, for the same reason as the main clip.
    if (shot.startFrame == frame) return false;
    // `left` is in clip seconds too, so a 1 s sound at pitch 2 is over after 0.5 s.
    shot.left -= seconds * pitch_;
    if (shot.left > 0) return false;
    if (shot.voice) Out().Finish(shot.voice);
    return true;
  });
}

// ---- lifecycle -----------------------------------------------------------------------------------------

void AudioSource::Describe(Fields& f) {
  f("clip", clip_)("loop", loop_)("volume", volume_)("pitch", pitch_)("mute", mute_);
  f("priority", priority_)("playOnAwake", playOnAwake_);
  // Reading writes the fields directly, past SetVolume and SetPitch, so their ranges are applied
  // again here.
  if (f.reading()) {
    volume_ = std::clamp(volume_, 0.0f, 1.0f);
    pitch_ = std::clamp(pitch_, 0.01f, 10.0f);
  }
}

void AudioSource::OnEnable() {
  // Runs at every enabling, so a source switched off and on starts its clip from the beginning.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::OnApplicationPause(bool paused) {
  // Kept apart from paused_, so the application resuming does not undo a Pause() made by the game.
  appPaused_ = paused;
  PushPause();
}

}  // namespace engine
