#include "framework/sound/step_pitch.h"

#include <limits>

// With no steps the step is infinite: the first call plays at 0.5 and none after it.
void StepPitch::Initialize(int steps) {
  _step = steps == 0 ? std::numeric_limits<float>::infinity() : 1.0f / static_cast<float>(steps);
  _progress = 0;
}

void StepPitch::PlayStep() {
  if (_progress >= 1) return;
  if (_audioSource) {
    _audioSource->SetPitch(0.5f + 0.5f * _progress);
    _audioSource->PlayOneShot(_clip);
  }
  _progress += _step;
}
