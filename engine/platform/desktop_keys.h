// The desktop's keys and mouse buttons in the engine's terms. Used only by the desktop screen.
#pragma once

#include "engine/ui/input.h"

namespace engine {

// An SDL key code as a Key; Key::None for keys the game does not name.
Key KeyFromSdl(int keycode);
// An SDL mouse button as 0 (primary), 1 (secondary) or 2 (middle); -1 for others.
int MouseButtonIndex(int sdlButton);

}  // namespace engine
