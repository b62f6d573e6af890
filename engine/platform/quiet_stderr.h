// Silences stderr while it lives: for system libraries that write screenfuls of their own when a device is
// missing, where the engine logs one line of its own instead. Use it around start-up calls only, since it
// silences every thread.
#pragma once

namespace engine {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

}  // namespace engine
