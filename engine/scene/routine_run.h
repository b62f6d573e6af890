// The bookkeeping of one started routine: who owns it, the innermost coroutine and what it waits for.
// Internal to the engine's scene module.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

struct RoutineRun {
  RoutineId id = 0;
  Ref<Component> owner;
  Routine::Handle root;
  Routine::Handle leaf;  // the coroutine that is suspended; the others await it
  RoutineWait wait;
  bool running = false;
  bool finished = false;
  bool cancelled = false;

  // Destroys every coroutine frame of the run, innermost first.
  void DestroyFrames();
};

}  // namespace engine
