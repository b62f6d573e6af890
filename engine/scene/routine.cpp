/*
 * Links nested coroutines into one run and records what the run waits for. Awaiting a routine
 * makes it the run's leaf, and its end makes the parent the leaf again. The wait functions build
 * an awaiter that stores its condition in the run when the leaf suspends.
 */
#include "engine/scene/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/world.h"

namespace engine {

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  Handle child = Release();
  // A routine whose frame was already released has nothing to run, so the parent goes straight on.
  if (!child) return parent;
  RoutineRun* run = parent.promise().run;
  child.promise().run = run;
  child.promise().parent = parent;
  run->leaf = child;
  return child;  // runs the child at once, until its first wait
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
  promise_type& promise = self.promise();
  RoutineRun* run = promise.run;
  Handle parent = promise.parent;
  if (!parent) {
    if (run) run->finished = true;
    return std::noop_coroutine();  // the run destroys its root frame
  }
  // Run and parent were copied out of the promise above, because destroying the frame destroys the
  // promise too.
  run->leaf = parent;
  self.destroy();
  return parent;
}

void Routine::promise_type::unhandled_exception() {
  // The exception stops here: the routine ends, and a parent awaiting it continues as after a
  // normal return.
  try {
    throw;
  } catch (const std::exception& e) {
    log::Error("Routine failed: {}", e.what());
  } catch (...) {
    log::Error("Routine failed with an unknown exception");
  }
}

void RoutineRun::DestroyFrames() {
  Routine::Handle h = leaf ? leaf : root;
  while (h) {
    Routine::Handle parent = h.promise().parent;
    h.destroy();
    h = parent;
  }
  root = leaf = {};
}

namespace routine_detail {

void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineRun* run = h.promise().run;
  run->wait = std::move(wait);
  // Stamped after the move, which overwrites the whole wait, frame included.
  run->wait.frame = Time::frameCount();
}

}  // namespace routine_detail

namespace {
routine_detail::WaitAwaiter Make(RoutineWait::Kind kind, double until = 0,
                                 std::function<bool()> condition = {}) {
  RoutineWait wait;
  wait.kind = kind;
  wait.until = until;
  wait.condition = std::move(condition);
  return {std::move(wait)};
}
}  // namespace

routine_detail::WaitAwaiter Wait(float seconds) {
  // The deadline is fixed when Wait is called: 0.5 at time 10 gives 10.5.
  return Make(RoutineWait::Kind::Seconds, Time::time() + seconds);
}
routine_detail::WaitAwaiter WaitRealtime(float seconds) {
  return Make(RoutineWait::Kind::RealSeconds, Time::unscaledTime() + seconds);
}
routine_detail::WaitAwaiter NextFrame() { return Make(RoutineWait::Kind::Frame); }
routine_detail::WaitAwaiter EndOfFrame() { return Make(RoutineWait::Kind::EndOfFrame); }
routine_detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return Make(RoutineWait::Kind::Until, 0, std::move(condition));
}

}  // namespace engine
