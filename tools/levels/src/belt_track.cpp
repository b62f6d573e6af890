/*
 * Each belt car that has not been taken is in one of two lists: riding, with the rightmost first,
 * or waiting. A rider at the exit goes to the back of the waiting list and the riders are topped
 * up from its front, so cars circulate until take() removes them for good.
 */
#include "belt_track.h"

#include <algorithm>

namespace levels {

BeltTrack::BeltTrack(const BeltSpec& belt) {
  for (size_t k = 0; k < belt.cars.size(); ++k) waiting_.push_back({int(k), 0, belt.cars[k].mystery});
  for (int k = 0; k < kStartCars && !waiting_.empty(); ++k) add_behind(true, kExitX - kSpacing * k);
}

void BeltTrack::add_behind(bool at_start, double x) {
  if (waiting_.empty()) return;
  Rider r = waiting_.front();
  waiting_.pop_front();
  r.x = !at_start && x > kEntryX ? kEntryX : x;  // a refilled car never appears right of the entry
  riders_.push_back(r);
}

void BeltTrack::step(double seconds) {
  if (riders_.empty()) {
    add_behind(false, kEntryX);
    return;
  }
  for (size_t i = 0; i < riders_.size();) {
    if (riders_[i].x < kExitX) {
      riders_[i++].x += kSpeed * seconds;
      continue;
    }
    Rider back = riders_[i];
    back.mystery = false;  // it comes round again with its colour shown
    waiting_.push_back(back);
    riders_.erase(riders_.begin() + long(i));
    int room = kMostCars - int(riders_.size());
    // The car that just left is already waiting, so a lone car comes straight back at the entry.
    // On the first step the car at 7.5 leaves, five remain, and up to two join at -7.5 and -10.
    for (int k = 0; k < room; ++k) add_behind(false, riders_.empty() ? kEntryX : riders_.back().x - kSpacing);
  }
}

void BeltTrack::take(int car) {
  riders_.erase(std::remove_if(riders_.begin(), riders_.end(), [&](const Rider& r) { return r.car == car; }),
                riders_.end());
}

}  // namespace levels
