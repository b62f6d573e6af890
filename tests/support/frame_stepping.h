// Waits in frames for any way of running the game: the driver gives Step() and frame(), this gives Run and
// RunUntil over them.
#pragma once

namespace tests {

template <class Driver>
class FrameStepping {
 public:
  void Run(double seconds) {
    for (double s = 0; s < seconds; s += self().frame()) self().Step();
  }
  // Steps until the condition holds or the time runs out; true when it held.
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (double s = 0; s < seconds; s += self().frame()) {
      if (done()) return true;
      self().Step();
    }
    return done();
  }

 private:
  Driver& self() { return static_cast<Driver&>(*this); }
};

}  // namespace tests
