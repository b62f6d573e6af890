#include "framework/pool/pool_manager.h"

#include "engine/scene/transform.h"
#include "framework/logging/logg.h"

namespace Zorv {

engine::GameObject& PoolManager::GameObjectOf(engine::Object& item) {
  if (auto* component = dynamic_cast<engine::Component*>(&item)) return component->gameObject();
  return static_cast<engine::GameObject&>(item);
}

engine::GameObject& PoolManager::GetOrCreateGroup(std::string_view groupName) {
  auto it = groups_.find(groupName);
  if (it == groups_.end()) it = groups_.emplace(std::string(groupName), Group{}).first;
  if (!it->second.object) it->second.object = engine::GameObject::Create(std::string(groupName), &transform());
  return *it->second.object;
}

engine::Ref<engine::GameObject> PoolManager::GroupObject(std::string_view groupName) const {
  auto it = groups_.find(groupName);
  return it == groups_.end() ? nullptr : it->second.object;
}

PoolManager::Pool* PoolManager::FindPool(std::string_view groupName, const engine::Object& prefab) {
  auto group = groups_.find(groupName);
  if (group == groups_.end()) return nullptr;
  auto pool = group->second.pools.find(KeyOf(prefab));
  return pool == group->second.pools.end() ? nullptr : pool->second.get();
}

PoolManager::Pool& PoolManager::WarmPool(std::string_view groupName, const engine::Object& prefab, int size) {
  if (FindPool(groupName, prefab)) {
    throw std::runtime_error("Pool for prefab '" + prefab.name() + "' in group '" + std::string(groupName) +
                             "' has already been created.");
  }
  engine::GameObject& groupObject = GetOrCreateGroup(groupName);
  Group& group = groups_.find(groupName)->second;
  const engine::Ref<engine::Object> original(const_cast<engine::Object*>(&prefab));
  const engine::Ref<engine::GameObject> parent(groupObject);
  // The factory enters each new item into the lookup as it is made, so that no spawn has to.
  auto pool = std::make_unique<Pool>(nullptr, 0);
  Pool* raw = pool.get();
  Group* owner = &group;
  *pool = Pool(
      [this, original, parent, raw, owner]() -> engine::Ref<engine::Object> {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(GameObjectOf(*original), &parent->transform());
        engine::Object* item = copy.get();
        if (auto* component = dynamic_cast<engine::Component*>(original.get())) {
          const auto& originals = component->gameObject().components();
          for (size_t i = 0; i < originals.size() && i < copy->components().size(); ++i) {
            if (originals[i].get() == component) item = copy->components()[i].get();
          }
        }
        items_[KeyOf(*item)] = Issued{raw, owner};
        return engine::Ref<engine::Object>(item);
      },
      size);
  raw->Group = std::string(groupName);
  group.pools[KeyOf(prefab)] = std::move(pool);
  return *raw;
}

void PoolManager::DeactivateInstance(engine::Object* instance) {
  if (!instance) return;
  if (auto* component = dynamic_cast<engine::Component*>(instance)) {
    component->gameObject().SetActive(false);
  } else if (auto* object = dynamic_cast<engine::GameObject*>(instance)) {
    object->SetActive(false);
  }
}

void PoolManager::Despawn(engine::Object* instance) {
  DeactivateInstance(instance);
  auto it = instance ? items_.find(KeyOf(*instance)) : items_.end();
  const engine::Ref<engine::Object> item(instance);
  if (it == items_.end() || !it->second.pool->IsHandedOut(item)) {
    Logg::LogWarning("This object pool does not contain the item provided: " +
                     (instance ? instance->name() : std::string("null")));
    return;
  }
  it->second.pool->ReleaseItem(item);
}

void PoolManager::DespawnAllInGroup(std::string_view groupName) {
  auto it = groups_.find(groupName);
  if (it == groups_.end()) return;
  for (auto& [key, pool] : it->second.pools) {
    pool->ReleaseAll([](const engine::Ref<engine::Object>& item) { DeactivateInstance(item.get()); });
  }
}

void PoolManager::DespawnAllActive() {
  for (auto& [name, group] : groups_) DespawnAllInGroup(name);
}

void PoolManager::ForgetGroup(Group& group) {
  for (auto& [key, pool] : group.pools) {
    for (const engine::Ref<engine::Object>& item : pool->GetAllItems()) items_.erase(PoolKey<engine::Ref<engine::Object>>::Of(item));
  }
  engine::Destroy(group.object);
}

void PoolManager::DestroyGroup(std::string_view groupName) {
  auto it = groups_.find(groupName);
  if (it == groups_.end()) return;
  ForgetGroup(it->second);
  groups_.erase(it);
}

void PoolManager::DestroyAllGroups() {
  for (auto& [name, group] : groups_) ForgetGroup(group);
  groups_.clear();
}

}  // namespace Zorv
