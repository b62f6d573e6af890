// StoredCountdown: a countdown kept in a 32-bit float preference and lowered by the frame time.
//
// Near 172,799 a float steps by 1/64 s, so subtracting a frame of 1/60 s from the stored value loses most of
// it (and all of it at 1/144 s). The countdown keeps its exact value in memory, as a double, and writes the
// nearest float every frame; it takes the stored value again only when someone else has changed it.
#pragma once

#include <optional>

class StoredCountdown {
 public:
  using Getter = float (*)();
  using Setter = void (*)(float);

  StoredCountdown(Getter get, Setter set) : get_(get), set_(set) {}

  // Lowers the countdown by `seconds`, never below 0, and writes it back. Returns the seconds left.
  double Tick(double seconds);
  double Left() const;

 private:
  Getter get_;
  Setter set_;
  std::optional<double> exact_;  // the value in memory
  float written_ = 0;            // what was last written, to notice changes made elsewhere
};
