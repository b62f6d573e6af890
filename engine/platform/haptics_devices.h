// Haptics on a desktop, through the rumble of a game controller or joystick, and a recording headless one.
#pragma once

#include <vector>

#include "engine/platform/haptics.h"

namespace engine {

// How a pulse feels: strength 0..1 of both motors, for so long.
struct PulseShape {
  float strength;
  int milliseconds;
};
PulseShape ShapeOf(Pulse pulse);

// Rumbles the first controller or joystick that can; without one a pulse does nothing. Controllers that
// come later are found at the next pulse.
class SdlHaptics final : public Haptics {
 public:
  SdlHaptics();
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void Vibrate(Pulse pulse) override;
  bool available() const override;

 private:
  // An open SDL_Joystick that can rumble, or null; SDL stays out of this header.
  void* FindRumble() const;

  bool started_ = false;
  mutable void* joystick_ = nullptr;
};

// Records every pulse, for tests and headless runs.
class RecordingHaptics final : public Haptics {
 public:
  void Vibrate(Pulse pulse) override { pulses_.push_back(pulse); }
  bool available() const override { return true; }
  const std::vector<Pulse>& pulses() const { return pulses_; }

 private:
  std::vector<Pulse> pulses_;
};

}  // namespace engine
