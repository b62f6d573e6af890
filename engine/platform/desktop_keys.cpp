/*
 * Translates SDL key codes and mouse buttons by pure lookup, with a fallback value for whatever
 * has no counterpart.
 */
#include "engine/platform/desktop_keys.h"

#include <SDL2/SDL.h>

namespace engine {

Key KeyFromSdl(int keycode) {
  // The three ranges map by offset, so Key must keep its letters, digits and function keys
  // consecutive: SDLK_c lies 2 past SDLK_a and gives Key::A + 2.
  if (keycode >= SDLK_a && keycode <= SDLK_z)
    return static_cast<Key>(static_cast<int>(Key::A) + keycode - SDLK_a);
  if (keycode >= SDLK_0 && keycode <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Num0) + keycode - SDLK_0);
  }
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + keycode - SDLK_F1);
  }
  switch (keycode) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // the phone's back button
      return Key::Escape;
    case SDLK_RETURN:
      return Key::Return;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    default:
      return Key::None;
  }
}

// SDL numbers the middle button before the right one, so subtracting 1 would swap them.
int MouseButtonIndex(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace engine
