// TimeManager: runs timers in the per-frame step or the physics step, on game time or real time.
//
// A walk ticks, from the last timer to the first, every timer the list held when it began and that is still
// listed at its turn; timers created meanwhile are first ticked by the next walk. So timers may be created,
// disposed and removed from inside any tick or exit callback.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "framework/registry/game_framework_component.h"
#include "framework/timer/timer.h"

class TimeManager : public GameFrameworkComponent {
 public:
  using TimerPtr = std::shared_ptr<Timer>;

  // A one-shot timer that fires after `duration`; onDispose runs when it is disposed.
  TimerPtr Create(engine::GameObject& owner, float duration, bool useFixedUpdate = false,
                  Timer::Callback onDispose = {});
  TimerPtr Create(engine::Component& owner, float duration, bool useFixedUpdate = false,
                  Timer::Callback onDispose = {}) {
    return Create(owner.gameObject(), duration, useFixedUpdate, std::move(onDispose));
  }
  // A repeat timer: it fires on every tick in which its clock has advanced, until it is disposed.
  TimerPtr Create(engine::GameObject& owner, bool useFixedUpdate = false);
  TimerPtr Create(engine::Component& owner, bool useFixedUpdate = false) {
    return Create(owner.gameObject(), useFixedUpdate);
  }

  // A missing timer is left alone.
  void PauseTimer(const TimerPtr& timer) {
    if (timer) timer->Pause();
  }
  void ResumeTimer(const TimerPtr& timer) {
    if (timer) timer->Resume();
  }
  void PauseAllTimers();
  void ResumeAllTimers();
  // Disposes a listed timer and takes it out of its list.
  void RemoveTimer(const TimerPtr& timer);
  // Disposes every timer, each running its exit callback, and empties both lists.
  void ClearAllTimers();
  // Takes out of both lists every timer whose count is 0 or whose owner is gone.
  void UpdateListTimer();

  const std::vector<TimerPtr>& updateTimers() const { return updateTimers_; }
  const std::vector<TimerPtr>& fixedUpdateTimers() const { return fixedUpdateTimers_; }

  void Update() override;
  void FixedUpdate() override;

 private:
  TimerPtr Add(TimerPtr timer, bool useFixedUpdate);
  void TickAll(const std::vector<TimerPtr>& list, bool fixed);
  void DisposeAll(std::vector<TimerPtr>& list);

  std::vector<TimerPtr> updateTimers_;
  std::vector<TimerPtr> fixedUpdateTimers_;
};
