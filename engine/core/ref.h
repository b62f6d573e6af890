// Ref<T>: the handle by which everyone but the owner keeps a scene object or component.
//
// It reads as null from the moment its object is destroyed. Compare it with null, or test it, before use;
// operator-> on a null Ref is a programming error and aborts in debug builds.
#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): Ref reads like a pointer
  Ref(T* object) : handle_(object ? object->handle() : ObjectHandle{}) {}  // NOLINT
  Ref(T& object) : handle_(object.handle()) {}                             // NOLINT
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : handle_(other.handle()) {}  // NOLINT

  T* get() const {
    static_assert(std::is_base_of_v<Object, T>, "Ref is for engine objects");
    return static_cast<T*>(object_table::Resolve(handle_));
  }
  T* operator->() const {
    T* object = get();
    assert(object && "Ref used after its object was destroyed");
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }

  // A Ref to the same object as another type, or null when it is not of that type.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  ObjectHandle handle() const { return handle_; }
  void Reset() { handle_ = {}; }

  // Two Refs are equal when they name the same object, or both read as null. Hashing uses the handle, so
  // keep only live objects as keys of hashed containers.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return handle_ == other.handle() || (!get() && !other.get());
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  template <class U>
  friend class Ref;
  ObjectHandle handle_;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const noexcept {
    const engine::ObjectHandle h = ref.handle();
    return std::hash<uint64_t>{}((static_cast<uint64_t>(h.slot) << 32) | h.generation);
  }
};
