// Component: a piece of behaviour on a scene object.
//
// The scene object owns its components; everyone else keeps a Ref. The engine calls the lifecycle steps
// below:
//   Awake      once, when the object is first active (for a loaded scene: all creation steps before any
//   start) OnEnable   each time the component becomes active and enabled Start      once, before its first
//   Update, in the start phase of a frame FixedUpdate, Update, LateUpdate   every physics step / frame while
//   active and enabled OnDisable  each time it stops being active and enabled OnDestroy  once, when it or its
//   object is destroyed (only if it had woken)
// A component may destroy or deactivate its own object from inside any of these, a routine or a tween.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Fields;
class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  Ref<T> GetComponent() const;

  // Fields that scenes and templates set, copies keep, and saves write.
  virtual void Describe(Fields& f);

  // Routines: coroutines owned by this component. One runs to its first wait at once, and stops when the
  // object is deactivated or destroyed. Build the routine first, then hand it over:
  //   Routine r = FlashThenHide();  StartRoutine(std::move(r));
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Timed calls of the component's own operations; they go on while the object is inactive and die with it.
  template <class C>
  void Invoke(void (C::*method)(), float delay) {
    AddTimedCall(Delegate<void()>(static_cast<C*>(this), method), delay, -1);
  }
  template <class C>
  void InvokeRepeating(void (C::*method)(), float delay, float rate) {
    AddTimedCall(Delegate<void()>(static_cast<C*>(this), method), delay, rate);
  }
  template <class C>
  void CancelInvoke(void (C::*method)()) {
    CancelTimedCalls(Delegate<void()>(static_cast<C*>(this), method), false);
  }
  void CancelInvoke() { CancelTimedCalls({}, true); }
  template <class C>
  bool IsInvoking(void (C::*method)()) const {
    return HasTimedCall(Delegate<void()>(static_cast<C*>(const_cast<Component*>(this)), method));
  }

  // Lifecycle steps, called by the engine.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The application went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;
  void AddTimedCall(Delegate<void()> call, float delay, float rate);
  void CancelTimedCalls(const Delegate<void()>& call, bool all);
  bool HasTimedCall(const Delegate<void()>& call) const;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine
