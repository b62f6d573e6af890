// Field descriptions: one per type, `void Describe(Fields& f)`, serving loading, saving, copying and
// injection.
//
//   void BaseCar::Describe(Fields& f) {
//     f("spriteRenderer", spriteRenderer)("posSit", posSit)("color", color);
//   }
//
// A field may be a number, bool, string, named enumeration, glm vector, Color, Ref<T> to a scene object, a
// component, a template or a data asset, Asset<T> (a resource by path), a record with its own Describe, or a
// vector or array of these. The visitor decides what happens: a reader fills fields from data and leaves
// fields the data does not mention as they were; a writer writes them out.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/scalar.h"

namespace engine {

class Fields;

// A Ref field seen by a visitor: where its handle lives and how to take a T from whatever it names.
struct RefSlot {
  ObjectHandle* handle;
  const std::type_info* type;
  Object* (*pick)(Object& named);  // the T that `named` is or carries, or null
};

// An Asset field seen by a visitor.
struct AssetSlot {
  std::string* path;
  std::shared_ptr<const void>* asset;
  const std::type_info* type;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual bool reading() const = 0;

  virtual void Value(std::string_view name, bool& v) = 0;
  virtual void Value(std::string_view name, int64_t& v) = 0;
  virtual void Value(std::string_view name, double& v) = 0;
  virtual void Value(std::string_view name, std::string& v) = 0;
  virtual void Value(std::string_view name, Color& v) = 0;
  virtual void Value(std::string_view name, Scalar& v) = 0;
  // A vector of 2 to 4 floats, written as [x, y, ...] or {"x":, "y":, ...}.
  virtual void Floats(std::string_view name, float* v, int count) = 0;
  virtual void Enum(std::string_view name, long long& v, const std::vector<EnumEntry>& entries) = 0;
  virtual void Reference(std::string_view name, RefSlot slot) = 0;
  virtual void AssetPath(std::string_view name, AssetSlot slot) = 0;
  // A value was read but its type cannot use it (an outline that encloses no area): throws DataError naming
  // the place and the cause. A reader of files names the file too.
  virtual void Reject(std::string_view name, std::string_view cause);

  // Records and lists: Begin returns false when the data has nothing under the name (then End is not called).
  virtual bool BeginRecord(std::string_view name) = 0;
  virtual void EndRecord() = 0;
  // Reading sets `size` from the data; writing is given it.
  virtual bool BeginList(std::string_view name, size_t& size) = 0;
  virtual void Element(size_t index) = 0;  // the next unnamed Value is element `index`
  virtual void EndList() = 0;
};

template <class T>
struct Asset;

namespace fields_detail {
template <class T>
concept Record = requires(T& t, Fields& f) {
  t.Describe(f);
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsAsset : std::false_type {};
template <class T>
struct IsAsset<Asset<T>> : std::true_type {};
Object* PickGameObject(Object& named);
Object* PickComponent(Object& named, bool (*is)(Object&));
}  // namespace fields_detail

class Fields {
 public:
  explicit Fields(FieldVisitor& visitor) : visitor_(visitor) {}

  bool reading() const { return visitor_.reading(); }
  bool writing() const { return !visitor_.reading(); }
  FieldVisitor& visitor() { return visitor_; }
  // For a Describe that checks what it read: reports the field's bad value, naming the place and the cause.
  [[noreturn]] void Reject(std::string_view name, std::string_view cause);

  template <class T>
  Fields& operator()(std::string_view name, T& value) {
    Visit(name, value);
    return *this;
  }

 private:
  template <class T>
  void Visit(std::string_view name, T& value);

  FieldVisitor& visitor_;
};

// A resource loaded by path (a sprite, a sound, a font). Equal paths share one loaded resource.
template <class T>
struct Asset {
  std::string path;
  std::shared_ptr<const T> ptr;

  const T* get() const { return ptr.get(); }
  const T* operator->() const { return ptr.get(); }
  const T& operator*() const { return *ptr; }
  explicit operator bool() const { return ptr != nullptr; }
  friend bool operator==(const Asset& a, const Asset& b) { return a.ptr == b.ptr; }
};

template <class T>
void Fields::Visit(std::string_view name, T& value) {
  using namespace fields_detail;
  // Alike branches call different overloads of Value, one for each type.
  if constexpr (std::is_same_v<T, bool>) {  // NOLINT(bugprone-branch-clone)
    visitor_.Value(name, value);
  } else if constexpr (std::is_enum_v<T>) {
    long long v = static_cast<long long>(value);
    if constexpr (NamedEnum<T>) {
      visitor_.Enum(name, v, EnumEntries<T>());
    } else {
      static const std::vector<EnumEntry> none;
      visitor_.Enum(name, v, none);
    }
    value = static_cast<T>(v);
  } else if constexpr (std::is_integral_v<T>) {
    auto v = static_cast<int64_t>(value);
    visitor_.Value(name, v);
    value = static_cast<T>(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    auto v = static_cast<double>(value);
    visitor_.Value(name, v);
    value = static_cast<T>(v);
  } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Color> ||
                       std::is_same_v<T, Scalar>) {
    visitor_.Value(name, value);
  } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                       std::is_same_v<T, glm::vec4>) {
    visitor_.Floats(name, &value.x, static_cast<int>(T::length()));
  } else if constexpr (IsRef<T>::value) {
    using Target = std::remove_cvref_t<decltype(*value.get())>;
    ObjectHandle handle = value.handle();
    Object* (*pick)(Object&) = nullptr;
    if constexpr (std::is_same_v<Target, class GameObject>) {
      pick = &PickGameObject;
    } else if constexpr (std::is_same_v<Target, Object>) {
      pick = [](Object& named) { return &named; };
    } else {
      pick = [](Object& named) -> Object* {
        return PickComponent(named, [](Object& o) { return dynamic_cast<Target*>(&o) != nullptr; });
      };
    }
    visitor_.Reference(name, RefSlot{&handle, &typeid(Target), pick});
    value = Ref<Target>(static_cast<Target*>(object_table::Resolve(handle)));
  } else if constexpr (IsAsset<T>::value) {
    std::shared_ptr<const void> loaded = value.ptr;
    using Resource = typename std::remove_cvref_t<decltype(*value.ptr)>;
    visitor_.AssetPath(name, AssetSlot{&value.path, &loaded, &typeid(Resource)});
    value.ptr = std::static_pointer_cast<const Resource>(loaded);
  } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
    size_t size = value.size();
    if (!visitor_.BeginList(name, size)) return;
    if constexpr (IsVector<T>::value) {
      if (reading()) value.resize(size);
    }
    for (size_t i = 0; i < value.size() && i < size; ++i) {
      visitor_.Element(i);
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        bool element = value[i];
        Visit("", element);
        value[i] = element;
      } else {
        Visit("", value[i]);
      }
    }
    visitor_.EndList();
  } else if constexpr (Record<T>) {
    if (!visitor_.BeginRecord(name)) return;
    value.Describe(*this);
    visitor_.EndRecord();
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be a field: give it a Describe(Fields&)");
  }
}

}  // namespace engine
