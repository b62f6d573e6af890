// Haptic pulses: light, medium and heavy, through a rumble device when there is one.
#pragma once

namespace engine {

enum class Pulse { Light, Medium, Heavy };

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Vibrate(Pulse pulse) = 0;
  virtual bool available() const = 0;
};

}  // namespace engine
