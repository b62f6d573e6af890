// Tweens: values that move to a target over time, run by the tween runner of the current world.
//
//   tween_ = tween::MovePath(transform(), path, length / 20).SetEase(Ease::Linear)
//                .OnWaypoint(Delegate<void(int)>(this, &BaseCar::OnWaypoint))
//                .OnComplete(cb);
//   tween_.Kill();                      // stops it where it is: its completion never runs
//   tween::KillTweensOf(transform());
//
// A tween starts in the first tweens phase after it is made: this frame's when it is made before that phase
// (the time of this frame had passed already, so its first step counts none), else the next frame's. So
// nothing completes inside the call that makes it, not even at zero duration. It advances by game time, or
// by real time after SetUpdate(true), and goes on while its target is inactive. It dies with its target,
// without completing. A Tween is a handle: copy it freely; it reads as inactive once its tween has completed
// or been killed.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>

#include "engine/core/delegate.h"
#include "engine/core/enum_names.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace engine {

class Transform;

// Restart plays every loop from the start; Yoyo plays every other loop backwards.
ENGINE_ENUM(LoopType, uint8_t, Restart, Yoyo)

namespace tween_detail {
struct TweenId {
  uint32_t slot = 0;
  uint32_t serial = 0;  // 0 names no tween
};
struct Record;
}  // namespace tween_detail

class Tween {
 public:
  Tween() = default;
  explicit Tween(tween_detail::TweenId id) : id_(id) {}

  // Neither completed nor killed.
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;

  // Stops the tween where it is; with `complete`, first jumps to its end and completes it.
  void Kill(bool complete = false) const;
  // Jumps to the end (of the last loop; of the current one when it loops for ever) and completes.
  void Complete() const;
  void Pause() const;
  void Play() const;

  // Settings, chained after the tween is made. Those about the start (delay, relative, speed) count only
  // until it starts. Each returns the handle.
  Tween SetEase(Ease ease) const;  // OutQuad unless set
  // Eases by a curve from time 0 to 1; its values are the progress.
  Tween SetEase(const AnimationCurve& curve) const;
  Tween SetDelay(float seconds) const;
  // `loops` plays in all (-1: for ever).
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // The end value is an offset from the start value (an added turn, for rotations).
  Tween SetRelative(bool relative = true) const;
  // The duration given was a speed in units per second: the tween takes distance / speed.
  Tween SetSpeedBased(bool speedBased = true) const;
  // Real time: the time scale does not slow it.
  Tween SetUpdate(bool realTime) const;
  // The object it belongs to: it dies with it, and KillTweensOf finds it by it.
  Tween SetTarget(const Object& target) const;

  Tween OnStart(Delegate<void()> callback) const;     // once, when the delay is over
  Tween OnUpdate(Delegate<void()> callback) const;    // every advance, after the value is set
  Tween OnComplete(Delegate<void()> callback) const;  // once, at the end; never for a killed tween
  Tween OnKill(Delegate<void()> callback) const;      // once, when it goes, however it goes
  // Paths: 0 as each forward play starts, k on reaching the k-th point (counted from 1), in order, with the
  // target standing on that point.
  Tween OnWaypoint(Delegate<void(int)> callback) const;

  // Seconds of one loop (known once a speed-based tween has started), and seconds played since the start.
  float Duration() const;
  float Elapsed() const;

  friend bool operator==(const Tween& a, const Tween& b) {
    return a.id_.slot == b.id_.slot && a.id_.serial == b.id_.serial;
  }

 private:
  tween_detail::Record* Find() const;
  template <class Change>
  Tween With(Change change) const;
  template <class Signature>
  Tween WithCallback(Delegate<Signature> tween_detail::Record::*slot, Delegate<Signature> callback) const;

  tween_detail::TweenId id_;
};

namespace tween {

enum class Axis { X, Y, Z };

// Moves of a transform's position, in the world or local to its parent.
Tween Move(Transform& target, const glm::vec3& to, float duration);
Tween LocalMove(Transform& target, const glm::vec3& to, float duration);
// Moves along one axis; the other coordinates are left as they are.
Tween MoveAxis(Transform& target, Axis axis, float to, float duration);
Tween LocalMoveAxis(Transform& target, Axis axis, float to, float duration);
inline Tween MoveX(Transform& t, float x, float duration) { return MoveAxis(t, Axis::X, x, duration); }
inline Tween MoveY(Transform& t, float y, float duration) { return MoveAxis(t, Axis::Y, y, duration); }
// Moves through the points in straight segments at an even speed, from where the target stands.
Tween MovePath(Transform& target, std::span<const glm::vec3> path, float duration);
// Moves to a point in `jumps` hops of the given height (world up).
Tween Jump(Transform& target, const glm::vec3& to, float height, int jumps, float duration);

Tween Scale(Transform& target, const glm::vec3& to, float duration);
inline Tween Scale(Transform& t, float to, float duration) { return Scale(t, glm::vec3(to), duration); }

// Rotations to Euler angles in degrees (each the short way round, unless relative) or to a quaternion.
Tween Rotate(Transform& target, const glm::vec3& degrees, float duration);
Tween LocalRotate(Transform& target, const glm::vec3& degrees, float duration);
Tween Rotate(Transform& target, const glm::quat& to, float duration);
Tween LocalRotate(Transform& target, const glm::quat& to, float duration);

// Shakes the local position about where it stands and comes back to it: `vibrato` shakes a second, each
// turned from the last by up to `randomness` degrees off the opposite way, shrinking when `fadeOut`.
// Drawn from the engine's shared random generator.
Tween ShakePosition(Transform& target, float duration, const glm::vec3& strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
inline Tween ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                           float randomness = 90, bool fadeOut = true) {
  return ShakePosition(t, duration, glm::vec3(strength, strength, 0), vibrato, randomness, fadeOut);
}
// The same shake on the local scale, about the scale it has when it starts.
Tween ShakeScale(Transform& target, float duration, const glm::vec3& strength, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);
inline Tween ShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10,
                        float randomness = 90, bool fadeOut = true) {
  return ShakeScale(t, duration, glm::vec3(strength, strength, 0), vibrato, randomness, fadeOut);
}

// Values through a getter and a setter. The tween belongs to the setter's target, if it has one; give
// another with SetTarget.
Tween To(Delegate<float()> get, Delegate<void(float)> set, float to, float duration);
Tween To(Delegate<glm::vec2()> get, Delegate<void(glm::vec2)> set, const glm::vec2& to, float duration);
Tween To(Delegate<glm::vec3()> get, Delegate<void(glm::vec3)> set, const glm::vec3& to, float duration);
Tween To(Delegate<glm::vec4()> get, Delegate<void(glm::vec4)> set, const glm::vec4& to, float duration);
// One coordinate of a 2D value (a UI rectangle's anchored position); the other is left as it is.
Tween ToAxis(Delegate<glm::vec2()> get, Delegate<void(glm::vec2)> set, Axis axis, float to, float duration);
// An opacity from 0 to 1; the render and UI layers wrap it for their renderers and groups.
inline Tween Fade(Delegate<float()> get, Delegate<void(float)> set, float to, float duration) {
  return To(std::move(get), std::move(set), to, duration);
}

// A tween that only waits; DelayedCall runs the callback when it completes. The call belongs to the
// callback's target, if it has one.
Tween Delay(float seconds);
Tween DelayedCall(float seconds, Delegate<void()> callback);

// Kills every tween of the target; returns how many.
int KillTweensOf(const Object& target, bool complete = false);
bool IsTweening(const Object& target);

}  // namespace tween
}  // namespace engine
