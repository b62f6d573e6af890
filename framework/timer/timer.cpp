/*
 * Runs a timer's countdown: Tick compares the clock with `interval`, fires, sets the next due
 * time, and calls Dispose at count 0 or once the owner is gone. The setters return the timer so
 * that calls chain.
 */
#include "framework/timer/timer.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/timer/time_manager.h"

float Timer::Now() const {
  return static_cast<float>(unscale ? engine::Time::unscaledTime() : engine::Time::time());
}

Timer& Timer::Invoke(Callback onUpdate) {
  OnTick = std::move(onUpdate);
  return *this;
}

Timer& Timer::Loops(int loops) {
  count = loops;
  return *this;
}

Timer& Timer::Set(float seconds) {
  duration = seconds;
  interval = Now() + seconds;
  return *this;
}

Timer& Timer::Add(float seconds) {
  interval += seconds;
  return *this;
}

Timer& Timer::Unscale(bool unScale) {
  unscale = unScale;
  interval = Now() + duration;
  return *this;
}

Timer& Timer::Pause() {
  if (isPaused) return *this;
  if (OnPause) OnPause();
  isPaused = true;
  pausedTime = Now();
  return *this;
}

Timer& Timer::Resume() {
  if (!isPaused) return *this;
  if (OnResume) OnResume();
  isPaused = false;
  // Shifts by the time spent paused: due at 10, paused at 8 and resumed at 13, it is now due at
  // 15.
  interval += Now() - pausedTime;
  return *this;
}

Timer& Timer::Dispose() {
  std::shared_ptr<Timer> keep = weak_from_this().lock();  // the sweep may drop the service's hold
  disposed_ = true;
  owner.Reset();
  OnTick = nullptr;
  if (Callback exit = std::move(OnExit)) {
    // Cleared before the call, so a Dispose from inside the callback does not run it again.
    OnExit = nullptr;
    exit();
  }
  if (manager_) manager_->UpdateListTimer();
  return *this;
}

void Timer::Tick(float t) {
  std::shared_ptr<Timer> keep = weak_from_this().lock();
  if (!owner) {
    Dispose();
    return;
  }
  if (isPaused || t <= interval) return;
  --count;
  // Counted from t, not the old due time: with period 1, due at 5 and ticked at 5.3, it is next
  // due at 6.3.
  interval = t + duration;
  if (Callback tick = OnTick) tick();  // a copy: the callback may replace or clear itself
  if (count == 0) {
    engine::log::Info("Timer disposed.");
    Dispose();
  }
}
