/*
 * Turns pulses into controller rumble. Each pulse looks up its shape and asks FindRumble for a
 * device, which keeps one joystick open between calls and searches again once it is gone.
 */
#include "engine/platform/haptics_devices.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

PulseShape ShapeOf(Pulse pulse) {
  switch (pulse) {
    case Pulse::Light:
      return {0.3f, 30};
    case Pulse::Medium:
      return {0.6f, 50};
    case Pulse::Heavy:
      return {1.0f, 80};
  }
  // A value outside the enum gives no rumble.
  return {0, 0};
}

SdlHaptics::SdlHaptics() : started_(SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) == 0) {
  if (!started_) log::Warning("Haptics: no joystick support ({}); pulses do nothing", SDL_GetError());
}

SdlHaptics::~SdlHaptics() {
  if (joystick_) SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick_));
  // SDL counts subsystem starts, so only a successful one is paid back.
  if (started_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
}

// Const so that available() can call it, yet it may open or close the cached joystick_.
void* SdlHaptics::FindRumble() const {
  if (!started_) return nullptr;
  if (joystick_) {
    if (SDL_JoystickGetAttached(static_cast<SDL_Joystick*>(joystick_))) return joystick_;
    SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick_));
    joystick_ = nullptr;
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    SDL_Joystick* candidate = SDL_JoystickOpen(i);
    if (!candidate) continue;
    if (SDL_JoystickHasRumble(candidate)) return joystick_ = candidate;
    // Devices that cannot rumble are closed again at once.
    SDL_JoystickClose(candidate);
  }
  return nullptr;
}

void SdlHaptics::Vibrate(Pulse pulse) {
  auto* joystick = static_cast<SDL_Joystick*>(FindRumble());
  if (!joystick) return;
  const PulseShape shape = ShapeOf(pulse);
  // Strength scales to SDL's 16-bit range: 0.6 gives 39321, and 1.0 the full 65535. Strengths must
  // stay within 0..1 to fit.
  const auto motor = static_cast<Uint16>(shape.strength * 0xffff);
  SDL_JoystickRumble(joystick, motor, motor, static_cast<Uint32>(shape.milliseconds));
}

bool SdlHaptics::available() const { return FindRumble() != nullptr; }

}  // namespace engine
