// AudioSource: plays clips on a scene object.
//
// A source keeps its own timing on the unscaled game clock, so `isPlaying` and `time` behave the same with a
// sound card, without one, and under a test's manual clock; the output only mirrors what it does. A source
// stops when its object is deactivated, and plays its clip on enable when `playOnAwake` is set.
//
//   Ref<AudioSource> source = go.AddComponent<AudioSource>();
//   source->SetClip(Assets::Current().Load<AudioClip>("Sounds/ui_click"));
//   source->Play();                      // or PlayDelayed(0.5f), or PlayOneShot(clip, 0.8f)
#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/audio_out.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  const Asset<AudioClip>& clip() const { return clip_; }
  // A new clip stops what plays.
  void SetClip(Asset<AudioClip> clip);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);  // clamped to 0.01..10; also the speed at which `time` runs
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  // Higher matters more: when the output has no voice left, a voice of a lower priority gives way. A voice
  // keeps the priority it started with.
  int priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Plays the clip from the start, stopping what played before (one-shots go on).
  void Play();
  // As Play, after the given seconds; isPlaying holds meanwhile.
  void PlayDelayed(float seconds);
  // Stops the clip and the one-shots; time goes back to 0.
  void Stop();
  void Pause();
  void UnPause();
  // Plays a clip once over whatever plays, at the source's volume times `volumeScale`.
  void PlayOneShot(const Asset<AudioClip>& clip, float volumeScale = 1);

  // Whether the clip (or its delay) or a one-shot is under way and not paused.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the clip.
  float time() const { return static_cast<float>(time_); }
  void SetTime(float seconds);

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  enum class State { Stopped, Waiting, Playing };
  struct OneShot {
    VoiceId voice;
    double left;  // seconds of clip still to play
    float volumeScale;
    int64_t startFrame;  // counts no time in the frame it starts
  };

  VoiceSettings Settings(float volumeScale = 1) const;
  void StartVoice();
  void EndVoice(bool finished);
  void StopOneShots();
  void PushSettings();
  void AdvanceClip(double seconds);
  void AdvanceOneShots(double seconds);
  void PushPause();
  bool Halted() const;

  Asset<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;
  int priority_ = 0;
  bool playOnAwake_ = true;

  State state_ = State::Stopped;
  double delay_ = 0;
  double time_ = 0;
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
  bool paused_ = false;
  bool appPaused_ = false;
  int64_t startFrame_ = -1;  // the frame of the last Play: it counts no time
};

}  // namespace engine
