// The motion of a conveyor belt, frame by frame: cars ride right at one unit a second, a car that
// reaches the right end goes to the back of the belt's list (showing its colour from then on), and
// the belt refills behind its last car. The rule model only needs what follows from it: a belt never
// runs out, and each of its cars comes past the player again and again, so every belt car can be
// tapped by a player who waits for it.
#pragma once
#include <deque>
#include <vector>

#include "level.h"

namespace levels {

class BeltTrack {
 public:
  static constexpr double kExitX = 7.5, kEntryX = -7.5, kSpacing = 2.5, kSpeed = 1.0;
  static constexpr int kStartCars = 6, kMostCars = 7;

  struct Rider {
    int car = 0;  // index in the belt's list in the level
    double x = 0;
    bool mystery = false;
  };

  explicit BeltTrack(const BeltSpec& belt);
  void step(double seconds);
  // The tapped car leaves the belt; the belt goes on without it.
  void take(int car);
  const std::vector<Rider>& riders() const { return riders_; }
  size_t waiting() const { return waiting_.size(); }

 private:
  void add_behind(bool at_start, double x);
  std::vector<Rider> riders_;
  std::deque<Rider> waiting_;  // cars still to come onto the belt, next first
};

}  // namespace levels
