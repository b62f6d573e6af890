// One pending timed call of a component's operation. Internal to the engine's scene module.
#pragma once

#include "engine/core/delegate.h"
#include "engine/core/object.h"

namespace engine {

struct TimedCall {
  Delegate<void()> call;
  ObjectHandle owner;
  double due = 0;
  float rate = -1;  // repeats every `rate` seconds when positive
  bool cancelled = false;
};

}  // namespace engine
