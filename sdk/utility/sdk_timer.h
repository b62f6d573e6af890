// Nerav::Timer: the SDK's delay service. It runs an action after some seconds of game time, or at the end of
// the frame, as a routine on the one live instance; a stopped delay never runs its action. Main thread only.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/routine.h"
#include "sdk/utility/single_instance.h"

namespace Nerav {

class Timer : public SingleInstance<Timer> {
 public:
  // The handle of the started delay, or nothing (and no action ever) when there is no live instance.
  static std::optional<engine::RoutineId> Delay(float delay, std::function<void()> onComplete);
  static std::optional<engine::RoutineId> DelayFrame(std::function<void()> onComplete);
  static void Stop(engine::RoutineId handle);

  void Awake() override { ClaimInstance(); }

 private:
  engine::Routine WaitThenRun(float delay, std::function<void()> onComplete);
  engine::Routine WaitFrameThenRun(std::function<void()> onComplete);
};

}  // namespace Nerav
