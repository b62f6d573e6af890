// StepPitch: plays a clip at a pitch that rises by equal steps from 0.5 towards 1, one step a call, and then
// falls silent. It plays on its own source, outside the sound service's switches.
#pragma once

#include "engine/audio/audio_source.h"

class StepPitch : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> _audioSource;
  engine::Asset<engine::AudioClip> _clip;
  float _step = 0;
  float _progress = 0;

  void Initialize(int steps);
  void PlayStep();

  void Describe(engine::Fields& f) override { f("_audioSource", _audioSource)("_clip", _clip); }
};
