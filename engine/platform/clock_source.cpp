/*
 * Real time from the steady clock, counted from the object's construction, so changes to the
 * system's date do not move it.
 */
#include "engine/platform/clock_source.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {
double MonotonicSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SteadyClock::SteadyClock() : start_(MonotonicSeconds()) {}

double SteadyClock::Now() { return MonotonicSeconds() - start_; }

void SteadyClock::SleepUntil(double time) {
  const double wait = time - Now();
  // A time already past returns at once.
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace engine
