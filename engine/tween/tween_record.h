// The state of one tween, as the runner keeps it. Internal to the tween module: game code holds a Tween.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <variant>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine::tween_detail {

enum class Kind : uint8_t {
  Delay,
  Position,
  Path,
  Jump,
  Scale,
  EulerRotation,
  QuatRotation,
  Shake,
  ScaleShake,
  Value
};

// Both shakes walk their laid-out offsets instead of running from a start to an end.
inline bool IsShake(Kind kind) { return kind == Kind::Shake || kind == Kind::ScaleShake; }
enum class Space : uint8_t { World, Local };

template <class T>
struct Accessor {
  Delegate<T()> get;
  Delegate<void(T)> set;
};

// A getter and setter of a float or a 2-, 3- or 4-vector; the tween works on them as a 4-vector.
struct ValueAccess {
  std::variant<std::monostate, Accessor<float>, Accessor<glm::vec2>, Accessor<glm::vec3>, Accessor<glm::vec4>>
      accessor;

  glm::vec4 Get() const;
  void Set(const glm::vec4& v) const;
  bool SetterAlive() const;
  // The object the setter belongs to, or null.
  Object* SetterTarget() const;
};

struct Record {
  uint32_t serial = 0;
  bool live = false;  // false once completed or killed
  bool started = false;
  bool paused = false;
  bool busy = false;               // inside its own step
  bool completeRequested = false;  // Complete() called during its own step

  Kind kind = Kind::Delay;
  Space space = Space::World;
  uint8_t axes = 0b1111;  // the components it writes: bit i for x, y, z, w
  ObjectHandle target;
  bool hasTarget = false;

  float duration = 0;
  float delay = 0;
  int loops = 1;  // plays in all; -1 for ever
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool relative = false;
  bool speedBased = false;  // `duration` holds a speed in units per second until the tween starts
  Ease ease = Ease::OutQuad;
  bool useCurve = false;
  AnimationCurve curve;

  int64_t bornFrame = 0;
  double waited = 0;   // of the delay
  double elapsed = 0;  // since the start, over all loops
  int cycle = 0;
  size_t nextWaypoint = 1;

  glm::vec4 from{0};
  glm::vec4 to{0};
  std::vector<glm::vec3> points;  // Path: the waypoints; shakes: the offsets, ending at zero
  std::vector<float> reach;       // Path: the fraction of the path's length at each waypoint
  float jumpPower = 0;
  int jumps = 1;
  float shakeRandomness = 0;
  int shakeVibrato = 0;
  bool shakeFadeOut = true;
  ValueAccess value;

  Delegate<void()> onStart;
  Delegate<void()> onUpdate;
  Delegate<void()> onComplete;
  Delegate<void()> onKill;
  Delegate<void(int)> onWaypoint;
  uint32_t callbackEdits = 0;  // bumped whenever a callback is set

  // Makes the record ready for another tween; keeps the capacity of its lists.
  void Reset();
};

}  // namespace engine::tween_detail
