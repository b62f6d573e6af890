/*
 * Keeps the global volume, pause and output in one static, and sends volume and pause to the
 * current output whenever one of the three changes, so a newly installed output starts with the
 * present settings.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/headless_audio_out.h"

namespace engine {
namespace {

struct ListenerState {
  AudioOut* out = nullptr;
  float volume = 1;
  bool paused = false;
};

ListenerState& State() {
  static ListenerState state;
  return state;
}

void Apply() {
  ListenerState& state = State();
  AudioListener::output().SetListener(state.volume, state.paused);
}

}  // namespace

float AudioListener::volume() { return State().volume; }

void AudioListener::SetVolume(float volume) {
  State().volume = std::clamp(volume, 0.0f, 1.0f);
  Apply();
}

bool AudioListener::pause() { return State().paused; }

void AudioListener::SetPause(bool paused) {
  State().paused = paused;
  Apply();
}

AudioOut& AudioListener::output() {
  static SilentAudioOut silence;
  AudioOut* out = State().out;
  return out ? *out : silence;
}

AudioOutScope::AudioOutScope(AudioOut& out) : previous_(State().out) {
  State().out = &out;
  Apply();
}

// Puts back what the constructor found, so nested scopes must end in reverse order.
AudioOutScope::~AudioOutScope() {
  State().out = previous_;
  Apply();
}

}  // namespace engine
