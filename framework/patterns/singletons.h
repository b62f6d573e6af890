// Single instances found or made on first use.
//
//   GamePlay::Instance()->StartLevel();        // class GamePlay : public SingletonMono<GamePlay>
//
// SingletonMono<T>: a scene component. The first read finds the first active, enabled T in the loaded scenes
// (a subclass counts) or makes an object named after T carrying a new one; later reads return it until it is
// destroyed, then look again. It neither survives scene loads nor removes a second copy.
// SingletonData<T>: a plain object made on first use. SingletonScriptableObject<T>: the data asset named
// after T ("SoundData" loads assets/SoundData.json), or, when there is none, an empty one made in memory
// (with the line "Creating Resources/SoundData.asset"). Main thread only.
#pragma once

#include <memory>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/registry/type_names.h"

namespace Zorv {

template <class T>
class SingletonMono : public engine::Component {
 public:
  static engine::Ref<T> Instance() {
    engine::Ref<T>& instance = Cached();
    if (instance) return instance;
    instance = engine::World::Current().FindFirstObjectByType<T>();
    if (!instance) instance = engine::GameObject::Create(SimpleTypeName<T>())->template AddComponent<T>();
    return instance;
  }

 private:
  static engine::Ref<T>& Cached() {
    static engine::Ref<T> instance;
    return instance;
  }
};

template <class T>
class SingletonData {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
};

template <class T>
class SingletonScriptableObject : public engine::DataAsset {
 public:
  static engine::Ref<T> Instance() {
    engine::Ref<T>& instance = Cached();
    if (!instance) instance = GetInstance(SimpleTypeName<T>());
    return instance;
  }

 protected:
  SingletonScriptableObject() = default;

 private:
  static engine::Ref<T>& Cached() {
    static engine::Ref<T> instance;
    return instance;
  }
  static engine::Ref<T> GetInstance(const std::string& name) {
    engine::Assets& assets = engine::Assets::Current();
    if (assets.Exists(name + ".json")) {
      if (engine::Ref<T> loaded = assets.LoadData<T>(name)) return loaded;
    }
    engine::log::Info("Creating Resources/" + name + ".asset");
    static std::unique_ptr<T> made;
    made = std::make_unique<T>();
    return engine::Ref<T>(made.get());
  }
};

}  // namespace Zorv
