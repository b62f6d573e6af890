// The world's routines and timed calls: what components ask to run on a later frame.
#include <algorithm>

#include "engine/scene/routine_run.h"
#include "engine/scene/timed_call.h"
#include "engine/scene/world.h"

namespace engine {

// ---- routines ------------------------------------------------------------------------------------------

RoutineId World::StartRoutine(Component& owner, Routine routine) {
  auto run = std::make_unique<RoutineRun>();
  run->id = nextRoutineId_++;
  run->owner = Ref<Component>(&owner);
  run->root = run->leaf = routine.Release();
  // An empty routine gives id 0, which no run carries because ids count up from 1.
  if (!run->root) return 0;
  run->root.promise().run = run.get();
  RoutineRun& r = *run;
  // Listed before its first step, so code inside that step can already stop it. The reference
  // stays good if the step starts more routines and the vector grows, since the run itself sits on
  // the heap.
  routines_.push_back(std::move(run));
  const RoutineId id = r.id;
  r.running = true;
  r.leaf.resume();  // to its first wait, at once
  r.running = false;
  return id;
}

void World::StopRoutine(RoutineId id) {
  for (auto& run : routines_) {
    // Only marks the run, so a routine can stop itself while it runs; RunRoutines destroys the
    // frames after its loop.
    if (run->id == id) run->cancelled = true;
  }
}

void World::StopRoutines(const Component& owner) {
  for (auto& run : routines_) {
    if (run->owner.handle() == owner.handle()) run->cancelled = true;
  }
}

size_t World::routineCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](const auto& r) { return !r->cancelled && !r->finished; }));
}

namespace {

bool IsDue(const RoutineWait& wait, const Clock& clock, bool endOfFrame) {
  if (endOfFrame) return wait.kind == RoutineWait::Kind::EndOfFrame;
  // A wait is never due in the frame it records: with frame 10 it is first looked at in frame 11,
  // even for zero seconds.
  if (wait.kind == RoutineWait::Kind::EndOfFrame || wait.frame >= clock.frameCount()) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::Frame:
      return true;
    case RoutineWait::Kind::Seconds:
      return clock.time() >= wait.until;
    case RoutineWait::Kind::RealSeconds:
      return clock.unscaledTime() >= wait.until;
    case RoutineWait::Kind::Until:
      return wait.condition && wait.condition();
    case RoutineWait::Kind::EndOfFrame:
      break;
  }
  return false;
}

}  // namespace

void World::RunRoutines(bool endOfFrame) {
  // Runs started by a resumed routine land past this count. They have taken their first step
  // already and wait for a later pass.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineRun& run = *routines_[i];
    if (run.cancelled || run.finished) continue;
    // An inactive owner ends the run for good, whether or not its wait is due: activating the
    // object again does not bring it back.
    if (!run.owner || !run.owner->gameObject().activeInHierarchy()) {
      run.cancelled = true;
      continue;
    }
    if (!IsDue(run.wait, clock_, endOfFrame)) continue;
    run.running = true;
    run.leaf.resume();
    run.running = false;
  }
  // Frames of runs that ended or were stopped go now; none of them is running.
  std::erase_if(routines_, [](const std::unique_ptr<RoutineRun>& run) {
    if (!run->cancelled && !run->finished) return false;
    run->DestroyFrames();
    return true;
  });
}

// ---- timed calls ---------------------------------------------------------------------------------------

void World::AddTimedCall(const Object& owner, Delegate<void()> call, float delay, float rate) {
  timedCalls_.push_back(
      {std::move(call), owner.handle(), clock_.time() + std::max(0.0f, delay), rate, false});
}

void World::CancelTimedCalls(const Object& owner, const Delegate<void()>* call) {
  for (TimedCall& t : timedCalls_) {
    // A null call matches all of the owner's calls. Entries are marked, not erased, because
    // RunTimedCalls may be walking the list.
    if (t.owner == owner.handle() && (!call || t.call == *call)) t.cancelled = true;
  }
}

bool World::HasTimedCall(const Delegate<void()>& call) const {
  return std::any_of(timedCalls_.begin(), timedCalls_.end(),
                     [&](const TimedCall& t) { return !t.cancelled && t.call == call; });
}

void World::RunTimedCalls() {
  // Calls added during this pass wait for the next one, even with zero delay.
  const size_t count = timedCalls_.size();
  for (size_t i = 0; i < count; ++i) {
    if (timedCalls_[i].cancelled || clock_.time() < timedCalls_[i].due) continue;
    if (!object_table::Resolve(timedCalls_[i].owner)) {
      timedCalls_[i].cancelled = true;
      continue;
    }
    Delegate<void()> call = timedCalls_[i].call;  // the list may grow while the call runs
    // Settled before the call runs, so a cancel made inside it holds. Repeats step from the due
    // time, not from now: due 1.0, rate 0.5 and clock 2.2 give 1.5, so late calls catch up one per
    // pass.
    if (timedCalls_[i].rate > 0) {
      timedCalls_[i].due += timedCalls_[i].rate;
    } else {
      timedCalls_[i].cancelled = true;
    }
    call();
  }
  std::erase_if(timedCalls_, [](const TimedCall& t) { return t.cancelled; });
}

}  // namespace engine
