// The makers of tweens: each fills a fresh record of the current world's runner.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/runner.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_apply.h"
#include "engine/tween/tween_pool.h"

namespace engine::tween {
namespace {

using tween_detail::Accessor;
using tween_detail::Kind;
using tween_detail::Record;
using tween_detail::Space;

// `record` is null when there is no runner, so makers check it before filling in more. Otherwise
// it points into the runner's pool, where records stay at their address.
struct Made {
  Tween handle;
  Record* record = nullptr;
};

// A new tween, or an inert handle and a logged error when the current world has no runner.
Made Make(Kind kind, const Object* target, float duration) {
  Runner* runner = Runner::Current();
  if (!runner) {
    log::Error(
        "tween: the current world has no tween runner (make a tween::Runner beside it); nothing moves");
    return {};
  }
  tween_detail::TweenId id;
  // The frame number is kept so that a tween made earlier in this frame takes its first step with
  // no time passed.
  Record& r = runner->pool().Create(kind, World::Current().clock().frameCount(), id);
  if (target) {
    r.target = target->handle();
    r.hasTarget = true;
  }
  // NaN fails this test just as a negative does; the record then keeps its default of 0.
  if (duration >= 0) {
    r.duration = duration;
  } else {
    log::Warning("tween: a duration of {} seconds cannot be played; the tween takes no time", duration);
  }
  return {Tween(id), &r};
}

// Fills in what the transform tweens share. The default mask covers x, y and z; the quaternion
// makers pass 0b1111 because w is a component of the rotation as well.
Made MakeOnTransform(Kind kind, Space space, Transform& t, const glm::vec4& to, float duration,
                     uint8_t axes = 0b111) {
  Made made = Make(kind, &t, duration);
  if (made.record) {
    made.record->space = space;
    made.record->to = to;
    made.record->axes = axes;
  }
  return made;
}

uint8_t AxisBit(Axis axis) { return static_cast<uint8_t>(1u << static_cast<int>(axis)); }

// The value goes to the component whose bit AxisBit sets: index 1 pairs with mask 0b010. The other
// components stay 0 and are masked out when the tween writes.
glm::vec4 OnAxis(Axis axis, float value) {
  glm::vec4 v(0);
  v[static_cast<int>(axis)] = value;
  return v;
}

Tween MakePath(Space space, Transform& t, std::span<const glm::vec3> path, float duration) {
  Made made = Make(Kind::Path, &t, duration);
  if (made.record) {
    made.record->space = space;
    // The points are copied, so the caller's array need not outlive this call. `reach` gets its
    // size here and its contents when the tween starts, once the start point is known.
    made.record->points.assign(path.begin(), path.end());
    made.record->reach.resize(path.size());
  }
  return made.handle;
}

template <class T>
Tween MakeValue(Delegate<T()> get, Delegate<void(T)> set, const glm::vec4& to, float duration, uint8_t axes) {
  // Read before `set` is moved away below. Filing the tween under the setter's owner lets
  // KillTweensOf find it and ends it when that object goes; the getter's owner isn't followed.
  Object* owner = set.Target();
  Made made = Make(Kind::Value, owner, duration);
  if (made.record) {
    made.record->value.accessor = Accessor<T>{std::move(get), std::move(set)};
    made.record->to = to;
    made.record->axes = axes;
  }
  return made.handle;
}

}  // namespace

Tween Move(Transform& t, const glm::vec3& to, float d) {
  return MakeOnTransform(Kind::Position, Space::World, t, glm::vec4(to, 0), d).handle;
}
Tween LocalMove(Transform& t, const glm::vec3& to, float d) {
  return MakeOnTransform(Kind::Position, Space::Local, t, glm::vec4(to, 0), d).handle;
}
Tween MoveAxis(Transform& t, Axis axis, float to, float d) {
  return MakeOnTransform(Kind::Position, Space::World, t, OnAxis(axis, to), d, AxisBit(axis)).handle;
}
Tween LocalMoveAxis(Transform& t, Axis axis, float to, float d) {
  return MakeOnTransform(Kind::Position, Space::Local, t, OnAxis(axis, to), d, AxisBit(axis)).handle;
}
Tween MovePath(Transform& t, std::span<const glm::vec3> path, float d) {
  return MakePath(Space::World, t, path, d);
}

Tween Jump(Transform& t, const glm::vec3& to, float height, int jumps, float d) {
  Made made = MakeOnTransform(Kind::Jump, Space::World, t, glm::vec4(to, 0), d);
  if (made.record) {
    made.record->jumpPower = height;
    made.record->jumps = std::max(1, jumps);
  }
  return made.handle;
}

Tween Scale(Transform& t, const glm::vec3& to, float d) {
  return MakeOnTransform(Kind::Scale, Space::Local, t, glm::vec4(to, 0), d).handle;
}

Tween Rotate(Transform& t, const glm::vec3& degrees, float d) {
  return MakeOnTransform(Kind::EulerRotation, Space::World, t, glm::vec4(degrees, 0), d).handle;
}
Tween LocalRotate(Transform& t, const glm::vec3& degrees, float d) {
  return MakeOnTransform(Kind::EulerRotation, Space::Local, t, glm::vec4(degrees, 0), d).handle;
}
Tween Rotate(Transform& t, const glm::quat& to, float d) {
  return MakeOnTransform(Kind::QuatRotation, Space::World, t, {to.x, to.y, to.z, to.w}, d, 0b1111).handle;
}
Tween LocalRotate(Transform& t, const glm::quat& to, float d) {
  return MakeOnTransform(Kind::QuatRotation, Space::Local, t, {to.x, to.y, to.z, to.w}, d, 0b1111).handle;
}

namespace {
Tween MakeShake(Kind kind, Transform& t, float d, const glm::vec3& strength, int vibrato, float randomness,
                bool fadeOut) {
  Made made = MakeOnTransform(kind, Space::Local, t, glm::vec4(strength, 0), d);
  if (made.record) {
    made.record->shakeVibrato = std::max(0, vibrato);
    // Each swing strays from the opposite direction by up to this angle either way, so 180 already
    // allows every direction.
    made.record->shakeRandomness = std::clamp(randomness, 0.0f, 180.0f);
    made.record->shakeFadeOut = fadeOut;
    // Comes last, since it reads the duration, strength and shake settings stored above.
    tween_detail::LayOutShake(*made.record);
  }
  return made.handle;
}
}  // namespace

Tween ShakePosition(Transform& t, float d, const glm::vec3& strength, int vibrato, float randomness,
                    bool fadeOut) {
  return MakeShake(Kind::Shake, t, d, strength, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform& t, float d, const glm::vec3& strength, int vibrato, float randomness,
                 bool fadeOut) {
  return MakeShake(Kind::ScaleShake, t, d, strength, vibrato, randomness, fadeOut);
}

Tween To(Delegate<float()> get, Delegate<void(float)> set, float to, float d) {
  // The mask has one bit per component of the type; the padding zeros are dropped again when the
  // value is narrowed for the setter.
  return MakeValue(std::move(get), std::move(set), glm::vec4(to, 0, 0, 0), d, 0b1);
}
Tween To(Delegate<glm::vec2()> get, Delegate<void(glm::vec2)> set, const glm::vec2& to, float d) {
  return MakeValue(std::move(get), std::move(set), glm::vec4(to, 0, 0), d, 0b11);
}
Tween To(Delegate<glm::vec3()> get, Delegate<void(glm::vec3)> set, const glm::vec3& to, float d) {
  return MakeValue(std::move(get), std::move(set), glm::vec4(to, 0), d, 0b111);
}
Tween To(Delegate<glm::vec4()> get, Delegate<void(glm::vec4)> set, const glm::vec4& to, float d) {
  return MakeValue(std::move(get), std::move(set), to, d, 0b1111);
}
Tween ToAxis(Delegate<glm::vec2()> get, Delegate<void(glm::vec2)> set, Axis axis, float to, float d) {
  if (axis == Axis::Z) {
    log::Error("tween: ToAxis moves a 2D value, which has no z axis; moving y instead");
    // A z component would be lost in narrowing to two, leaving a tween that changes nothing.
    axis = Axis::Y;
  }
  return MakeValue(std::move(get), std::move(set), OnAxis(axis, to), d, AxisBit(axis));
}

// Has no target, so it is not ended by an object's destruction or by KillTweensOf.
Tween Delay(float seconds) { return Make(Kind::Delay, nullptr, seconds).handle; }

Tween DelayedCall(float seconds, Delegate<void()> callback) {
  // The callback's owner becomes the target, read before the move below: if it is destroyed during
  // the wait, the call is dropped.
  Made made = Make(Kind::Delay, callback.Target(), seconds);
  return made.handle.OnComplete(std::move(callback));
}

int KillTweensOf(const Object& target, bool complete) {
  Runner* runner = Runner::Current();
  // Matches the exact object: the Transform for moves, the setter's owner for values. With
  // `complete`, matching tweens are first taken to their end. Returns how many were live, or 0
  // without a runner.
  return runner ? runner->pool().KillTarget(target.handle(), complete) : 0;
}

bool IsTweening(const Object& target) {
  Runner* runner = Runner::Current();
  // Delayed and paused tweens count as well, since they are still live.
  return runner && runner->pool().HasTarget(target.handle());
}

}  // namespace engine::tween
