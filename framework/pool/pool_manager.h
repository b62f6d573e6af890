// PoolManager: the object pools of the game, one per template in each named group. Reached as Main::Pool().
//
//   Ref<BaseCar> car = Main::Pool()->Spawn(CGroupPool::Entity, *carTemplate);   // a component template
//   Main::Pool()->Despawn(car);
//
// A template is a scene object or a component on one; its items are copies of the same kind, made under the
// group's object (a child of the pool service named after the group). A spawned item is activated and placed
// under its group object; a despawned one is deactivated and stays where it is until its next spawn.
// Despawn finds an item by identity: for a component template, pass the component that Spawn returned.
// Destroying a group destroys its objects and forgets its pools and their items. Once warm, spawning and
// despawning allocate nothing. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "framework/pool/object_pool.h"
#include "framework/registry/game_framework_component.h"

namespace Zorv {

class PoolManager : public GameFrameworkComponent {
 public:
  using Pool = ObjectPool<engine::Ref<engine::Object>>;

  // Hands out an item of the template's pool in the group, making the group and a pool of `size` items first
  // when they are missing.
  template <class T>
  engine::Ref<T> Spawn(std::string_view groupName, const T& prefab, int size = 1) {
    return engine::Ref<T>(static_cast<T*>(SpawnObject(groupName, prefab, size)));
  }
  // A spawn when the group already has a pool for the template; otherwise null, making nothing.
  template <class T>
  engine::Ref<T> Get(std::string_view groupName, const T& prefab) {
    return FindPool(groupName, prefab) ? Spawn(groupName, prefab) : nullptr;
  }
  // Makes the template's pool with `size` items; a second pool of one template in one group is an error.
  void Preload(std::string_view groupName, const engine::Object& prefab, int size) {
    WarmPool(groupName, prefab, size);
  }

  void Despawn(engine::Object* instance);
  template <class T>
  void Despawn(const engine::Ref<T>& instance) {
    Despawn(static_cast<engine::Object*>(instance.get()));
  }
  void DespawnAllInGroup(std::string_view groupName);
  void DespawnAllActive();
  void DestroyGroup(std::string_view groupName);
  void DestroyAllGroups();

  // For inspection: the template's pool in the group, and the group's object, or null.
  Pool* FindPool(std::string_view groupName, const engine::Object& prefab);
  engine::Ref<engine::GameObject> GroupObject(std::string_view groupName) const;
  // Items handed out so far, so that a frame with a spawn can be told from a still one.
  uint64_t spawnCount() const { return spawnCount_; }

 private:
  struct Group {
    engine::Ref<engine::GameObject> object;
    std::unordered_map<uint64_t, std::unique_ptr<Pool>> pools;  // by template
  };
  struct Issued {
    Pool* pool;
    Group* group;
  };

  engine::Object* SpawnObject(std::string_view groupName, const engine::Object& prefab, int size);
  Pool& WarmPool(std::string_view groupName, const engine::Object& prefab, int size);
  Group& GetOrCreateGroup(std::string_view groupName);
  static engine::Ref<engine::Object> CopyOf(const engine::Ref<engine::Object>& original,
                                            const engine::Ref<engine::GameObject>& parent,
                                            const std::string& where);
  static engine::GameObject& GameObjectOf(const engine::Object& item);
  static void DeactivateInstance(engine::Object* instance);
  static uint64_t KeyOf(const engine::Object& object) { return HandleKey(object.handle()); }
  void ForgetGroup(Group& group);

  std::map<std::string, Group, std::less<>> groups_;
  std::unordered_map<uint64_t, Issued> items_;  // every item any pool made, handed out or not
  uint64_t spawnCount_ = 0;
};

}  // namespace Zorv
