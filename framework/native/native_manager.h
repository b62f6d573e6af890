// NativeManager: haptic pulses, reached as Main::Native(). A pulse fires only while the player's vibration
// setting is on: the game hands that setting over as a function, asked before every pulse.
//
//   Zorv::NativeManager::SetVibrationSwitch([] { return GameData::Vibration(); });   // once, at start-up
//   Main::Native()->Vibrate(2);                                                        // heavy
#pragma once

#include <functional>

#include "framework/registry/game_framework_component.h"

namespace Zorv {

class NativeManager : public GameFrameworkComponent {
 public:
  using VibrationSwitch = std::function<bool()>;

  // Until a switch is handed over, vibration counts as on, as a fresh player's setting is.
  static void SetVibrationSwitch(VibrationSwitch isOn);

  // 0 light, 1 medium, 2 heavy; any other strength, or the setting off, does nothing.
  void Vibrate(int effectType);
};

}  // namespace Zorv
