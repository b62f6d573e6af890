// ServiceLocator: a process-wide map from a type to a scene component, filled by hand.
//
//   ServiceLocator::Register<AudioMixer>(mixer);
//   ServiceLocator::Get<AudioMixer>()->Play(...);
//
// The key is the type argument, not the component's run-time type. Registering a type twice, and getting a
// type that is not held, throw std::runtime_error. A held component that has been destroyed reads as null.
// The map is guarded by a lock, so any thread may look up; check and insertion are one step.
#pragma once

#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/logging/logg.h"
#include "framework/registry/type_names.h"

class ServiceLocator {
 public:
  template <class T>
  static void Register(engine::Ref<T> service) {
    {
      std::lock_guard lock(Mutex());
      if (!Services().emplace(typeid(T), engine::Ref<engine::Component>(service)).second) {
        throw std::runtime_error("Service of type " + Zorv::FullTypeName<T>() + " already registered");
      }
    }
    Zorv::Logg::Log("Service registered: " + Zorv::FullTypeName<T>());
  }

  template <class T>
  static engine::Ref<T> Get() {
    std::lock_guard lock(Mutex());
    auto it = Services().find(typeid(T));
    if (it == Services().end())
      throw std::runtime_error("Service of type " + Zorv::FullTypeName<T>() + " not found");
    return engine::Ref<T>(static_cast<T*>(it->second.get()));
  }

  template <class T>
  static void Unregister() {
    {
      std::lock_guard lock(Mutex());
      Services().erase(typeid(T));
    }
    Zorv::Logg::Log("Service unregistered: " + Zorv::FullTypeName<T>());
  }

 private:
  static std::unordered_map<std::type_index, engine::Ref<engine::Component>>& Services() {
    static std::unordered_map<std::type_index, engine::Ref<engine::Component>> services;
    return services;
  }
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
};
