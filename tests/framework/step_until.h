// Steps a test engine's frames until an answer from a worker thread has come back.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "tests/support/test_engine.h"

namespace fixtures {

// Steps frames of 1/60 s until `done`, waiting at most five seconds of real time.
inline void StepUntil(tests::TestEngine& t, const std::function<bool()>& done) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done() && std::chrono::steady_clock::now() < give_up) {
    t.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace fixtures
