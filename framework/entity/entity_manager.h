// EntityManager: creates, finds and destroys entities. Each entity's scene object is named "E." followed by
// the name it was created under; searches walk the live entities in creation order and take the first match.
//
//   Ref<HeroExample> hero = Main::Entity()->Create<HeroExample>("Player");
//   Ref<HeroExample> same = Main::Entity()->Get<HeroExample>("Player");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/entity/entity.h"
#include "framework/registry/game_framework_component.h"

class EntityManager : public GameFrameworkComponent {
 public:
  using EntityPtr = std::shared_ptr<Entity>;

  // A new entity with ID 0 on a new empty object.
  EntityPtr Create(const std::string& name);
  // A new entity with the ID on a copy of the given entity's object; none when a live entity has the ID.
  EntityPtr Create(const IEntity& entity, int id);
  // A new entity (ID 0) on a new object carrying a T, which is returned; onCreate runs once it is made.
  template <class T>
  engine::Ref<T> Create(const std::string& name, std::function<void(engine::Ref<T>)> onCreate = {}) {
    EntityPtr entity = Create(name);
    engine::Ref<T> component = entity->gameObject()->AddComponent<T>();
    if (onCreate) onCreate(component);
    return component;
  }

  EntityPtr Get(int id) const;
  EntityPtr GetByID(int id) const { return Get(id); }
  // The first live entity whose object carries a T (a subclass counts).
  template <class T>
  EntityPtr Get() const {
    for (const EntityPtr& e : activeEntities) {
      if (e->gameObject() && e->gameObject()->GetComponent<T>()) return e;
    }
    return nullptr;
  }
  // The T of the first live entity created under the name whose object carries a T.
  template <class T>
  engine::Ref<T> Get(const std::string& name) const {
    const std::string objectName = ObjectName(name);
    for (const EntityPtr& e : activeEntities) {
      if (!e->gameObject() || e->gameObject()->name() != objectName) continue;
      if (engine::Ref<T> found = e->gameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  // The live list itself.
  std::vector<EntityPtr>& GetAll() { return activeEntities; }

  // Destroys the object of the first live entity with the ID, and forgets the entity.
  void Destroy(int id);
  void Destroy(const EntityPtr& entity);
  // Forgets the entity; its object stays in the scene.
  void Remove(const EntityPtr& entity);

  static std::string ObjectName(const std::string& name) { return "E." + name; }

 private:
  EntityPtr Append(EntityPtr entity);

  std::vector<EntityPtr> activeEntities;
};
