// LocalScheduler: when the local services answer. Work is due after some seconds of real time and runs on
// the main thread, in the frame's input phase, in the order it fell due (ties in the order it was added).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Nerav {

class LocalScheduler {
 public:
  void After(double seconds, std::function<void()> work);
  // Runs everything due by `now`, including work that falls due while it runs.
  void RunDue(double now);
  double now() const { return now_; }
  size_t pending() const { return work_.size(); }

 private:
  struct Entry {
    double due;
    uint64_t order;
    std::function<void()> work;
  };
  std::vector<Entry> work_;
  double now_ = 0;
  uint64_t next_ = 0;
};

}  // namespace Nerav
