// Delegate: a callback that knows its target.
//
// A delegate is a target and an operation. It compares equal to another with the same target and the same
// operation, and once its target is destroyed it is skipped: calling it does nothing. A delegate without a
// target (a free function, or a lambda made with Delegate(f)) is always called.
//
//   Delegate<void()> d(this, &GamePlay::OnWin);          // member function of a scene component
//   auto d = Delegate<void(int)>::Bind(*this, [this](int n) { ... });  // lambda that dies with its target
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

template <class Signature>
class Delegate;

// A callable that makes a target-less delegate D of result R and arguments A (and is no D itself).
template <class F, class D, class R, class... A>
concept DelegateFunction = std::is_invocable_r_v<R, F&, A...> && !std::is_same_v<std::decay_t<F>, D>;

template <class R, class... A>
class Delegate<R(A...)> {
 public:
  Delegate() = default;

  // A free function or lambda without a target.
  template <DelegateFunction<Delegate, R, A...> F>
  Delegate(F f) : op_(&typeid(F)) {  // NOLINT(google-explicit-constructor)
    StoreFunctionPointer(f);
    fn_ = std::move(f);
  }

  // A member function of a target object.
  template <class T, class C>
  Delegate(T* target, R (C::*method)(A...))
      : target_(target ? target->handle() : ObjectHandle{}), hasTarget_(true) {
    static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<Object, T>, "the target is an engine object");
    const ObjectHandle handle = target_;
    fn_ = [handle, method](A... args) -> R {
      return (static_cast<T*>(object_table::Resolve(handle))->*method)(std::forward<A>(args)...);
    };
    op_ = &typeid(method);
    static_assert(sizeof(method) <= sizeof(opBytes_));
    std::memcpy(opBytes_.data(), &method, sizeof(method));
  }
  template <class T, class C>
  Delegate(const Ref<T>& target, R (C::*method)(A...)) : Delegate(target.get(), method) {}

  // A lambda bound to a target: it is skipped once the target is gone. Two bound lambdas compare equal when
  // they have the same target and come from the same lambda expression.
  template <class F>
  static Delegate Bind(const Object& target, F f) {
    Delegate d(std::move(f));
    d.target_ = target.handle();
    d.hasTarget_ = true;
    return d;
  }

  // True when calling it would run its operation.
  bool IsAlive() const { return fn_ && (!hasTarget_ || object_table::Resolve(target_) != nullptr); }
  explicit operator bool() const { return IsAlive(); }
  bool HasTarget() const { return hasTarget_; }
  Object* Target() const { return hasTarget_ ? object_table::Resolve(target_) : nullptr; }

  // Runs the operation when the delegate is alive; otherwise returns a default R.
  R operator()(A... args) const {
    if (!IsAlive()) {
      if constexpr (std::is_void_v<R>) {
        return;
      } else {
        return R{};
      }
    }
    return fn_(std::forward<A>(args)...);
  }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    const bool sameOperation = a.op_ == b.op_ || (a.op_ && b.op_ && *a.op_ == *b.op_);
    return a.hasTarget_ == b.hasTarget_ && a.target_ == b.target_ && sameOperation &&
           a.opBytes_ == b.opBytes_;
  }

 private:
  template <class F>
  void StoreFunctionPointer(const F& f) {
    if constexpr (std::is_pointer_v<F>) {
      std::memcpy(opBytes_.data(), &f, sizeof(f));
    }
  }

  ObjectHandle target_;
  bool hasTarget_ = false;
  std::function<R(A...)> fn_;
  const std::type_info* op_ = nullptr;
  std::array<unsigned char, 16> opBytes_{};
};

}  // namespace engine
