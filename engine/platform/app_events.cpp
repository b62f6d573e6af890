#include "engine/platform/app_events.h"

namespace engine {

AppEvents& AppEvents::Get() {
  static AppEvents events;
  return events;
}

}  // namespace engine
