/*
 * Lowers a stored countdown through its getter and setter, using the exact value while the stored
 * float is still its own.
 */
#include "game/view/stored_countdown.h"

#include <algorithm>

double StoredCountdown::Left() const {
  const float stored = get_();
  // Before the first Tick exact_ is empty, so the stored value counts.
  return exact_ && stored == written_ ? *exact_ : double(stored);
}

double StoredCountdown::Tick(double seconds) {
  double left = Left();
  if (left > 0) left = std::max(0.0, left - seconds);
  exact_ = left;
  written_ = static_cast<float>(left);
  set_(written_);
  return left;
}
