// The type registry: every component and data-asset type that data files may name.
//
// Each layer registers its types once at start (see its register_types.h):
//   Types::Register<GamePlay>("GamePlay").Method("StartGame", &GamePlay::StartGame);
// Methods registered here are what event lists bound in data may call, with at most one constant argument.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/scene/scalar.h"

namespace engine {

struct TypeInfo {
  std::string name;      // "PoolManager"
  std::string fullName;  // "Zorv.PoolManager"; the same as name outside a namespace
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Object>()> create;
  std::function<bool(const Object&)> isInstance;  // of this type or a subclass
  std::unordered_map<std::string, std::function<void(Object&, const Scalar&)>> methods;
};

class Types {
 public:
  template <class T>
  class Builder {
   public:
    explicit Builder(TypeInfo& info) : info_(info) {}
    Builder& Method(const std::string& name, void (T::*method)()) {
      info_.methods[name] = [method](Object& o, const Scalar&) { (static_cast<T&>(o).*method)(); };
      return *this;
    }
    template <class Arg>
    Builder& Method(const std::string& name, void (T::*method)(Arg)) {
      info_.methods[name] = [method](Object& o, const Scalar& s) {
        (static_cast<T&>(o).*method)(ScalarAs<std::remove_cvref_t<Arg>>(s));
      };
      return *this;
    }

   private:
    TypeInfo& info_;
  };

  // Registers T under its simple name and, optionally, a namespace ("Zorv"). Registering again replaces it.
  template <class T>
  static Builder<T> Register(const std::string& name, const std::string& space = "") {
    TypeInfo& info = Add(name, space, typeid(T));
    info.isInstance = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
    if constexpr (std::is_default_constructible_v<T>) {
      info.create = [] { return std::make_unique<T>(); };
    }
    return Builder<T>(info);
  }

  // By simple or full name; null when no type has it.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Of(const std::type_info& type);
  static const TypeInfo* Of(const Object& object) { return Of(typeid(object)); }

  template <class A>
  static A ScalarAs(const Scalar& s);

 private:
  static TypeInfo& Add(const std::string& name, const std::string& space, const std::type_info& type);
};

template <class A>
A Types::ScalarAs(const Scalar& s) {
  if constexpr (std::is_same_v<A, std::string>) {
    if (const auto* text = std::get_if<std::string>(&s)) return *text;
    return {};
  } else if constexpr (std::is_same_v<A, bool>) {
    if (const auto* b = std::get_if<bool>(&s)) return *b;
    if (const auto* i = std::get_if<int64_t>(&s)) return *i != 0;
    return false;
  } else {
    if (const auto* i = std::get_if<int64_t>(&s)) return static_cast<A>(*i);
    if (const auto* d = std::get_if<double>(&s)) return static_cast<A>(*d);
    if (const auto* b = std::get_if<bool>(&s)) return static_cast<A>(*b);
    return A{};
  }
}

}  // namespace engine
