/*
 * Keeps the list of live entities, which the creating calls extend through Append and which
 * lookups walk from the oldest on. Destroying also removes the scene object, while Remove only
 * shortens the list.
 */
#include "framework/entity/entity_manager.h"

#include <algorithm>

EntityManager::EntityPtr EntityManager::Append(EntityPtr entity) {
  activeEntities.push_back(entity);
  return entity;
}

EntityManager::EntityPtr EntityManager::Create(const std::string& name) {
  return Append(std::make_shared<Entity>(engine::GameObject::Create(ObjectName(name))));
}

EntityManager::EntityPtr EntityManager::Create(const IEntity& entity, int id) {
  // Checked before copying, so a refusal leaves no stray object. Entities created by name have ID
  // 0, so an ID of 0 is refused while one of them lives.
  if (Get(id)) {
    Zorv::Logg::LogError("Entity with ID " + std::to_string(id) + " already exists");
    return nullptr;
  }
  engine::Ref<engine::GameObject> original = entity.gameObject();
  if (!original) {
    Zorv::Logg::LogError("Entity with ID " + std::to_string(id) + " has no object to copy");
    return nullptr;
  }
  return Append(std::make_shared<Entity>(engine::Instantiate(*original), id));
}

EntityManager::EntityPtr EntityManager::Get(int id) const {
  for (const EntityPtr& e : activeEntities) {
    if (e->ID() == id) return e;
  }
  return nullptr;
}

void EntityManager::Destroy(int id) {
  if (EntityPtr entity = Get(id)) Destroy(entity);
}

void EntityManager::Destroy(const EntityPtr& entity) {
  auto it = std::find(activeEntities.begin(), activeEntities.end(), entity);
  if (it == activeEntities.end()) return;
  // Comes before the erase, since entity may refer to the list element that the erase removes.
  engine::Destroy(entity->gameObject());
  activeEntities.erase(it);
}

void EntityManager::Remove(const EntityPtr& entity) { std::erase(activeEntities, entity); }
