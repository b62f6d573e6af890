// The Tween handle: every call finds the tween's record through the current world's runner, and does
// nothing once the tween has gone.
#include "engine/tween/tween.h"

#include "engine/tween/runner.h"
#include "engine/tween/tween_pool.h"

namespace engine {
namespace {

tween_detail::Pool* CurrentPool() {
  tween::Runner* runner = tween::Runner::Current();
  return runner ? &runner->pool() : nullptr;
}

}  // namespace

tween_detail::Record* Tween::Find() const {
  tween_detail::Pool* pool = CurrentPool();
  return pool ? pool->Find(id_) : nullptr;
}

bool Tween::IsActive() const { return Find() != nullptr; }

bool Tween::IsPlaying() const {
  const tween_detail::Record* r = Find();
  return r && !r->paused;
}

void Tween::Kill(bool complete) const {
  if (tween_detail::Record* r = Find()) CurrentPool()->Kill(*r, complete);
}

void Tween::Complete() const {
  if (tween_detail::Record* r = Find()) CurrentPool()->Complete(*r);
}

void Tween::Pause() const {
  if (tween_detail::Record* r = Find()) r->paused = true;
}

void Tween::Play() const {
  if (tween_detail::Record* r = Find()) r->paused = false;
}

// Applies a setting to the live record, if any, and hands the handle back for the next one.
template <class Change>
Tween Tween::With(Change change) const {
  if (tween_detail::Record* r = Find()) change(*r);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](auto& r) { r.ease = ease, r.useCurve = false; });
}
Tween Tween::SetEase(const AnimationCurve& curve) const {
  return With([&](auto& r) { r.curve = curve, r.useCurve = true; });
}
Tween Tween::SetDelay(float seconds) const {
  return With([&](auto& r) { r.delay = seconds > 0 ? seconds : 0; });
}
Tween Tween::SetLoops(int loops, LoopType type) const {
  return With([&](auto& r) { r.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops), r.loopType = type; });
}
Tween Tween::SetRelative(bool relative) const {
  return With([&](auto& r) { r.relative = relative; });
}
Tween Tween::SetSpeedBased(bool speedBased) const {
  return With([&](auto& r) { r.speedBased = speedBased; });
}
Tween Tween::SetUpdate(bool realTime) const {
  return With([&](auto& r) { r.realTime = realTime; });
}
Tween Tween::SetTarget(const Object& target) const {
  return With([&](auto& r) { r.target = target.handle(), r.hasTarget = true; });
}

// A callback set anew while it runs must not be put back over by the one that ran: count the edits.
template <class Signature>
Tween Tween::WithCallback(Delegate<Signature> tween_detail::Record::*slot,
                          Delegate<Signature> callback) const {
  return With([&](auto& r) { r.*slot = std::move(callback), ++r.callbackEdits; });
}

Tween Tween::OnStart(Delegate<void()> cb) const {
  return WithCallback(&tween_detail::Record::onStart, std::move(cb));
}
Tween Tween::OnUpdate(Delegate<void()> cb) const {
  return WithCallback(&tween_detail::Record::onUpdate, std::move(cb));
}
Tween Tween::OnComplete(Delegate<void()> cb) const {
  return WithCallback(&tween_detail::Record::onComplete, std::move(cb));
}
Tween Tween::OnKill(Delegate<void()> cb) const {
  return WithCallback(&tween_detail::Record::onKill, std::move(cb));
}
Tween Tween::OnWaypoint(Delegate<void(int)> cb) const {
  return WithCallback(&tween_detail::Record::onWaypoint, std::move(cb));
}

float Tween::Duration() const {
  const tween_detail::Record* r = Find();
  return r && !(r->speedBased && !r->started) ? r->duration : 0;
}

float Tween::Elapsed() const {
  const tween_detail::Record* r = Find();
  return r ? static_cast<float>(r->elapsed) : 0;
}

}  // namespace engine
