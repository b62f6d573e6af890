/*
 * Measures elapsed time by storing a raw tick count and turning the difference back into seconds.
 */
#include "framework/native/performance.h"

#include <fmt/format.h>

#include <chrono>

#include "framework/logging/logg.h"

namespace Zorv {
namespace {

int64_t Now() { return std::chrono::high_resolution_clock::now().time_since_epoch().count(); }

}  // namespace

void PerforInfo::StartTest(const std::string& /*label: the record keeps the one it was made with*/) {
  startTime = Now();
}

double PerforInfo::StopTest() const {
  using Clock = std::chrono::high_resolution_clock;
  // The clock's own duration type supplies the tick length: with nanosecond ticks, 1500000000
  // gives 1.5.
  return std::chrono::duration<double>(Clock::duration(Now() - startTime)).count();
}

void Performance::StartTest(const std::string& label) {
  info_.emplace(label, startTime_);
  info_->StartTest(label);
}

std::optional<double> Performance::StopTest() {
  if (!info_) return std::nullopt;
  const double seconds = info_->StopTest();
  Logg::Log(fmt::format("Performance {}: {} s", info_->label, seconds));
  // The record is kept, so another StopTest measures again from the same start.
  return seconds;
}

}  // namespace Zorv
