/*
 * Turns an effect number into a haptic pulse, after asking one process-wide function whether
 * vibration is on.
 */
#include "framework/native/native_manager.h"

#include "engine/engine.h"

namespace Zorv {
namespace {

NativeManager::VibrationSwitch& Switch() {
  static NativeManager::VibrationSwitch isOn;
  return isOn;
}

}  // namespace

void NativeManager::SetVibrationSwitch(VibrationSwitch isOn) { Switch() = std::move(isOn); }

void NativeManager::Vibrate(int effectType) {
  // The first test keeps an empty std::function from being called, which would throw.
  if (Switch() && !Switch()()) return;
  // Keeps the index inside kPulses; the bound must grow with that table.
  if (effectType < 0 || effectType > 2) return;
  engine::Haptics* haptics = engine::Engine::Current().platform().haptics.get();
  if (!haptics) return;
  static constexpr engine::Pulse kPulses[] = {engine::Pulse::Light, engine::Pulse::Medium,
                                              engine::Pulse::Heavy};
  haptics->Vibrate(kPulses[effectType]);
}

}  // namespace Zorv
