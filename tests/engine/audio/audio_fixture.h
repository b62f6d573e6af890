// The sounds the audio tests play, and a world whose frames a test steps by hand.
#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/headless_audio_out.h"
#include "engine/scene/world.h"

namespace engine::testing {

inline std::filesystem::path AudioFixtures() {
  return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}

// A quarter of a second of a mono 440 Hz tone at 22,050 Hz.
inline Asset<AudioClip> ToneClip() {
  static const auto clip = AudioClip::Decode(AudioFixtures() / "tone.ogg", "tone");
  return {"tone", clip};
}

// A world with one source on one object; every event of the output is captured.
class AudioWorld {
 public:
  AudioWorld() {
    world.CreateScene("Audio", 0);
    world.Frame(now);
    speaker = world.CreateObject("speaker");
    source = speaker->AddComponent<AudioSource>();
    source->SetClip(ToneClip());
  }
  ~AudioWorld() {
    AudioListener::SetPause(false);
    AudioListener::SetVolume(1);
  }

  void Step(double seconds) { world.Frame(now += seconds); }
  void Steps(int count, double seconds) {
    for (int i = 0; i < count; ++i) Step(seconds);
  }

  CapturingAudioOut capture;
  AudioOutScope scope{capture};
  World world;
  double now = 0;
  Ref<GameObject> speaker;
  Ref<AudioSource> source;
};

}  // namespace engine::testing
