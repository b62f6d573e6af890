// What the system tells the application, for any component to listen to. The desktop loop raises them:
// going to the background and back (besides World::SetBackground), and running low on memory.
//
//   AppEvents::Get().lowMemory.Add(Delegate<void()>(this, &AnalyticsManager::OnLowMemory));
#pragma once

#include <cstdint>

#include "engine/core/delegate_list.h"

namespace engine {

struct AppEvents {
  DelegateList<> background;  // the application is going to the background
  DelegateList<> foreground;  // it is back
  DelegateList<> lowMemory;   // the system runs short of memory: let go of what can be loaded again

  // The events of this run.
  static AppEvents& Get();

  // Raises the event an SDL event type stands for (SDL_APP_LOWMEMORY and the background and foreground
  // ones); false for any other type.
  bool RaiseFromSdl(uint32_t sdlEventType);
};

}  // namespace engine
