/*
 * Keeps named groups of pools and hands their items out and back. A spawn finds or makes the group
 * and then the template's pool, takes an item, activates it and puts it under the group object.
 * items_ maps an item's handle key to the pool that made it, so Despawn needs no group name. Its
 * raw pointers hold because map nodes do not move and pools sit behind unique_ptr; ForgetGroup
 * must therefore remove a group's entries before the group is erased.
 */
#include "framework/pool/pool_manager.h"

#include <stdexcept>

#include "engine/scene/transform.h"
#include "framework/logging/logg.h"

namespace Zorv {

// The item must be a component or a GameObject: whatever fails the component test is cast to
// GameObject unchecked.
engine::GameObject& PoolManager::GameObjectOf(const engine::Object& item) {
  if (auto* component = dynamic_cast<const engine::Component*>(&item)) return component->gameObject();
  return const_cast<engine::GameObject&>(static_cast<const engine::GameObject&>(item));
}

PoolManager::Group& PoolManager::GetOrCreateGroup(std::string_view groupName) {
  auto it = groups_.find(groupName);
  if (it == groups_.end()) it = groups_.emplace(std::string(groupName), Group{}).first;
  // Also true for a known group whose object has been destroyed; the group then gets a new object
  // and keeps its pools.
  if (!it->second.object)
    it->second.object = engine::GameObject::Create(std::string(groupName), &transform());
  return it->second;
}

engine::Ref<engine::GameObject> PoolManager::GroupObject(std::string_view groupName) const {
  auto it = groups_.find(groupName);
  return it == groups_.end() ? nullptr : it->second.object;
}

// Looks up without creating anything. The key is the handle of the exact object passed, so a
// component and the GameObject it sits on lead to different pools.
PoolManager::Pool* PoolManager::FindPool(std::string_view groupName, const engine::Object& prefab) {
  auto group = groups_.find(groupName);
  if (group == groups_.end()) return nullptr;
  auto pool = group->second.pools.find(KeyOf(prefab));
  return pool == group->second.pools.end() ? nullptr : pool->second.get();
}

// size counts only when this call makes the pool. With size 2, GetItem hands out container 1, then
// container 0; a third spawn finds both in use and adds container 2. A size of 0 works too, as the
// first GetItem grows the empty pool.
engine::Object* PoolManager::SpawnObject(std::string_view groupName, const engine::Object& prefab, int size) {
  Group& group = GetOrCreateGroup(groupName);
  Pool* pool = FindPool(groupName, prefab);
  if (!pool) pool = &WarmPool(groupName, prefab, size);
  engine::Object* item = pool->GetItem().get();
  // GetItem has already marked the container as used, so the next search passes over this dead
  // item instead of failing on it again.
  if (!item) {
    throw std::runtime_error("Pool: an item of '" + GameObjectOf(prefab).name() + "' in group '" +
                             std::string(groupName) + "' was destroyed outside the pool.");
  }
  items_.try_emplace(KeyOf(*item), Issued{pool, &group});  // new only when the pool has just grown
  engine::GameObject& object = GameObjectOf(*item);
  object.SetActive(true);
  object.transform().SetParent(&group.object->transform());
  ++spawnCount_;
  return item;
}

// A copy of the template under the group object; for a component template, the copy's matching component.
engine::Ref<engine::Object> PoolManager::CopyOf(const engine::Ref<engine::Object>& original,
                                                const engine::Ref<engine::GameObject>& parent,
                                                const std::string& where) {
  // Runs on each growth as well as on warming, so the template has to outlive the pool's last
  // growth, not just its creation.
  if (!original) throw std::runtime_error("Pool: " + where + " was destroyed, so its pool cannot grow.");
  engine::Ref<engine::GameObject> copy = engine::Instantiate(GameObjectOf(*original), &parent->transform());
  if (!copy) throw std::runtime_error("Pool: " + where + " cannot be copied.");
  auto* component = dynamic_cast<engine::Component*>(original.get());
  if (!component) return {copy.get()};
  // The counterpart is found by position: a template that is component 2 of its object yields
  // component 2 of the copy. This relies on the copy listing its components in the same order.
  const auto& originals = component->gameObject().components();
  for (size_t i = 0; i < originals.size() && i < copy->components().size(); ++i) {
    if (originals[i].get() == component) return {copy->components()[i].get()};
  }
  return {copy.get()};
}

PoolManager::Pool& PoolManager::WarmPool(std::string_view groupName, const engine::Object& prefab, int size) {
  // Replacing an existing pool would destroy it while items_ still pointed to it, hence the
  // refusal. SpawnObject calls here only after its own FindPool has come back empty.
  if (FindPool(groupName, prefab)) {
    throw std::runtime_error("Pool for prefab '" + GameObjectOf(prefab).name() + "' in group '" +
                             std::string(groupName) + "' has already been created.");
  }
  Group& group = GetOrCreateGroup(groupName);
  const engine::Ref<engine::Object> original(const_cast<engine::Object*>(&prefab));
  const engine::Ref<engine::GameObject> parent = group.object;
  const std::string where =
      "the template '" + GameObjectOf(prefab).name() + "' of group '" + std::string(groupName) + "'";
  // The factory captures handles and a string by value because it lives on in the pool and runs
  // again at each growth, long after the arguments of this call are gone. If a copy throws here,
  // neither items_ nor group.pools has been touched yet.
  auto pool =
      std::make_unique<Pool>([original, parent, where] { return CopyOf(original, parent, where); }, size);
  pool->Group = std::string(groupName);
  for (const engine::Ref<engine::Object>& item : pool->GetAllItems())
    items_[KeyOf(*item)] = Issued{pool.get(), &group};
  Pool& made = *pool;
  group.pools[KeyOf(prefab)] = std::move(pool);
  return made;
}

// Accepts null, which DespawnAllInGroup passes for an item destroyed while it was out.
void PoolManager::DeactivateInstance(engine::Object* instance) {
  if (!instance) return;
  if (auto* component = dynamic_cast<engine::Component*>(instance)) {
    component->gameObject().SetActive(false);
  } else if (auto* object = dynamic_cast<engine::GameObject*>(instance)) {
    object->SetActive(false);
  }
}

// The instance is deactivated before its origin is checked, so an object that belongs to no pool
// is switched off too and then reported. Despawning the same item twice ends in the warning as
// well, which keeps the pool's used count right.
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

// Reads the key from the stored handle, not through KeyOf(*item), because an item may already be
// destroyed and could not be dereferenced. The pools themselves stay until the caller erases the
// group.
void PoolManager::ForgetGroup(Group& group) {
  for (auto& [key, pool] : group.pools) {
    for (const engine::Ref<engine::Object>& item : pool->GetAllItems())
      items_.erase(HandleKey(item.handle()));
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
  // Groups are forgotten one by one but erased together afterwards, since erasing inside the loop
  // would invalidate its iterator.
  for (auto& [name, group] : groups_) ForgetGroup(group);
  groups_.clear();
}

}  // namespace Zorv
