// What a load by path gives for each kind of asset: a template (Ref<GameObject>, or the template's T
// component), a data asset (Ref<T>), or a resource made by a registered loader (Asset<T>). `Held` is the
// type-erased form the resource cache keeps, with the check that an asked-for type matches it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/assets/assets.h"
#include "engine/assets/data_asset.h"
#include "engine/scene/game_object.h"
#include "framework/registry/type_names.h"

namespace resource_kinds {

template <class T>
constexpr bool kIsObject = std::is_base_of_v<engine::GameObject, T> ||
                           std::is_base_of_v<engine::Component, T> || std::is_base_of_v<engine::DataAsset, T>;

template <class T>
using Loaded = std::conditional_t<kIsObject<T>, engine::Ref<T>, engine::Asset<T>>;

struct Held {
  engine::ObjectHandle object;           // a template object or a data asset
  std::shared_ptr<const void> resource;  // a resource
  std::type_index type = typeid(void);   // the resource's type
  std::string resourcePath;
};

template <class T>
Held Hold(const Loaded<T>& loaded) {
  Held held;
  if constexpr (std::is_base_of_v<engine::Component, T>) {
    held.object = loaded->gameObject().handle();
  } else if constexpr (kIsObject<T>) {
    held.object = loaded.handle();
  } else {
    held.resource = loaded.ptr;
    held.type = typeid(T);
    held.resourcePath = loaded.path;
  }
  return held;
}

// The held asset as a T; throws when it is something else.
template <class T>
Loaded<T> As(const Held& held, const std::string& path) {
  const auto wrong = [&] {
    return std::runtime_error(path + ": the cached asset is not a " + Zorv::FullTypeName(typeid(T)));
  };
  if constexpr (kIsObject<T>) {
    engine::Object* object = engine::object_table::Resolve(held.object);
    engine::Ref<T> as;
    if constexpr (std::is_base_of_v<engine::Component, T>) {
      if (auto* go = dynamic_cast<engine::GameObject*>(object)) as = go->GetComponent<T>();
    } else {
      as = engine::Ref<T>(dynamic_cast<T*>(object));
    }
    if (!as) throw wrong();
    return as;
  } else {
    if (!held.resource || held.type != typeid(T)) throw wrong();
    return engine::Asset<T>{held.resourcePath, std::static_pointer_cast<const T>(held.resource)};
  }
}

// Loads from the asset store; a null result when nothing of that kind is at the path.
template <class T>
Loaded<T> FromStore(engine::Assets& assets, const std::string& path) {
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return assets.LoadTemplate(path);
  } else if constexpr (std::is_base_of_v<engine::Component, T>) {
    engine::Ref<engine::GameObject> model = assets.LoadTemplate(path);
    return model ? model->GetComponent<T>() : nullptr;
  } else if constexpr (std::is_base_of_v<engine::DataAsset, T>) {
    return assets.LoadData<T>(path);
  } else {
    return assets.Load<T>(path);
  }
}

}  // namespace resource_kinds
