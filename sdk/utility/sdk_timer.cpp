/*
 * Runs delayed actions as routines on the one live Timer: each static call looks up the instance,
 * builds a coroutine from a private member and starts it there. Without an instance, Stop() does
 * nothing.
 */
#include "sdk/utility/sdk_timer.h"

namespace Nerav {

std::optional<engine::RoutineId> Timer::Delay(float delay, std::function<void()> onComplete) {
  Timer* timer = Instance();
  if (!timer) return std::nullopt;
  engine::Routine routine = timer->WaitThenRun(delay, std::move(onComplete));
  return timer->StartRoutine(std::move(routine));
}

std::optional<engine::RoutineId> Timer::DelayFrame(std::function<void()> onComplete) {
  Timer* timer = Instance();
  if (!timer) return std::nullopt;
  engine::Routine routine = timer->WaitFrameThenRun(std::move(onComplete));
  return timer->StartRoutine(std::move(routine));
}

void Timer::Stop(engine::RoutineId handle) {
  if (Timer* timer = Instance()) timer->StopRoutine(handle);
}

// `onComplete` is taken by value so that the coroutine frame owns it across the wait; a reference
// would dangle once Delay() returned.
engine::Routine Timer::WaitThenRun(float delay, std::function<void()> onComplete) {
  co_await engine::Wait(delay);
  if (onComplete) onComplete();
}

engine::Routine Timer::WaitFrameThenRun(std::function<void()> onComplete) {
  co_await engine::EndOfFrame();
  if (onComplete) onComplete();
}

}  // namespace Nerav
