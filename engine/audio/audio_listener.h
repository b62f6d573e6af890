// AudioListener: the ear of the scene. Its volume and pause are global, over every source, and so is the
// output the sources play through.
//
// The application installs the output once, before the first sound (a test installs its own):
//   AudioOutScope sound(*platform.audio);
// Until one is installed, sources play in silence on the game clock.
#pragma once

#include "engine/platform/audio_out.h"
#include "engine/scene/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  // 0..1 over every source.
  static float volume();
  static void SetVolume(float volume);
  // While paused, no source advances or is heard; each keeps its place.
  static bool pause();
  static void SetPause(bool paused);

  // The output of the run: the installed one, or a silent one.
  static AudioOut& output();
};

// Installs an output (not owned) for its lifetime; the previous one comes back after it.
class AudioOutScope {
 public:
  explicit AudioOutScope(AudioOut& out);
  ~AudioOutScope();
  AudioOutScope(const AudioOutScope&) = delete;
  AudioOutScope& operator=(const AudioOutScope&) = delete;

 private:
  AudioOut* previous_;
};

}  // namespace engine
