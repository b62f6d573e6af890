/*
 * Passes SDL's application events to one shared set of listener lists, which the first Get()
 * creates.
 */
#include "engine/platform/app_events.h"

#include <SDL.h>

namespace engine {

AppEvents& AppEvents::Get() {
  static AppEvents events;
  return events;
}

bool AppEvents::RaiseFromSdl(uint32_t sdlEventType) {
  switch (sdlEventType) {
    case SDL_APP_LOWMEMORY:
      lowMemory.Invoke();
      return true;
    case SDL_APP_DIDENTERBACKGROUND:
      background.Invoke();
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      foreground.Invoke();
      return true;
    // Nothing is raised here, so the caller can still handle the event.
    default:
      return false;
  }
}

}  // namespace engine
