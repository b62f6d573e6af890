// Performance: a timing probe, reached as Main::Performance(). StartTest begins a measurement under a label
// (replacing the one before); StopTest writes the seconds since then through Logg and returns them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/registry/game_framework_component.h"

namespace Zorv {

struct PerforInfo {
  std::string label;
  int64_t startTime = 0;  // ticks of the high-resolution clock

  PerforInfo(std::string label, int64_t startTime) : label(std::move(label)), startTime(startTime) {}
  void StartTest(const std::string& label);
  // Seconds since StartTest.
  double StopTest() const;
};

class Performance : public GameFrameworkComponent {
 public:
  void StartTest(const std::string& label);
  // The seconds measured, or nothing before any StartTest.
  std::optional<double> StopTest();

  const std::optional<PerforInfo>& info() const { return info_; }

 private:
  int64_t startTime_ = 0;
  std::optional<PerforInfo> info_;
};

}  // namespace Zorv
