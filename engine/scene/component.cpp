/*
 * Switches a component on and off and passes its routines and timed calls to the current World,
 * which runs them. SetEnabled shares the `awoken_`, `started_` and `enableCalled_` flags with
 * GameObject, so that OnEnable and OnDisable alternate whichever side triggers them.
 */
#include "engine/scene/component.h"

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || IsDestroyed()) return;
  enabled_ = enabled;
  if (World::HasCurrent()) World::Current().ComponentsChanged();
  // On an inactive object only the flag changes; GameObject::Enter reads it when the object
  // becomes active.
  if (!gameObject_->activeInHierarchy()) return;
  if (enabled && awoken_ && !enableCalled_) {
    // Set before the callback, so that an OnEnable which disables its own component still gets its
    // OnDisable.
    enableCalled_ = true;
    if (!started_) World::Current().QueueStart(*this);
    OnEnable();
  } else if (!enabled && enableCalled_) {
    enableCalled_ = false;
    OnDisable();
  }
}

void Component::Describe(Fields& /*f*/) {}

RoutineId Component::StartRoutine(Routine routine) {
  // The routine is dropped without running, and 0 tells the caller so.
  if (!gameObject_ || !gameObject_->activeInHierarchy()) return 0;  // an inactive object runs no routine
  return World::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { World::Current().StopRoutine(id); }

void Component::StopAllRoutines() { World::Current().StopRoutines(*this); }

void Component::AddTimedCall(Delegate<void()> call, float delay, float rate) {
  World::Current().AddTimedCall(*this, std::move(call), delay, rate);
}

void Component::CancelTimedCalls(const Delegate<void()>& call, bool all) {
  // A null pointer stands for all of this component's calls.
  World::Current().CancelTimedCalls(*this, all ? nullptr : &call);
}

bool Component::HasTimedCall(const Delegate<void()>& call) const {
  return World::Current().HasTimedCall(call);
}

}  // namespace engine
