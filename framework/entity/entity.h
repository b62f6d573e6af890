// Entity: one scene object with an ID, an active flag and the entity components added through it.
//
// Entities are shared: the entity service keeps the live ones, callers may hold them too. The scene object
// is owned by the scene, so the entity keeps a handle that reads as null once the object is destroyed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "framework/logging/logg.h"
#include "framework/registry/type_names.h"

// Marks the types that entities carry.
class IComponent {
 public:
  virtual ~IComponent() = default;
};

// The scene component base of entity components.
class EComponent : public engine::Component, public IComponent {};

class IEntity {
 public:
  virtual ~IEntity() = default;
  virtual int ID() const = 0;
  virtual engine::Ref<engine::GameObject> gameObject() const = 0;
  virtual void OnTick() = 0;
};

class Entity : public IEntity {
 public:
  explicit Entity(engine::Ref<engine::GameObject> object, int id = 0) : id_(id), gameObject_(object) {}

  int ID() const override { return id_; }
  engine::Ref<engine::GameObject> gameObject() const override { return gameObject_; }
  bool IsActive() const { return isActive_; }
  const std::vector<engine::Ref<EComponent>>& components() const { return components_; }

  // Adds a T to the object and lists it; refused (with an error line) when a T is listed already.
  template <class T>
  requires std::is_base_of_v<EComponent, T> engine::Ref<T> Add() {
    if (!gameObject_) return nullptr;
    if (Get<T>()) {
      Zorv::Logg::LogError("Component " + Zorv::FullTypeName(typeid(T)) + " already exists");
      return nullptr;
    }
    engine::Ref<T> added = gameObject_->AddComponent<T>();
    components_.emplace_back(added);
    return added;
  }
  // The first listed component of exactly type T (a subtype does not count), or none.
  template <class T>
  requires std::is_base_of_v<EComponent, T> engine::Ref<T> Get()
  const {
    for (const engine::Ref<EComponent>& c : components_) {
      if (c && typeid(*c) == typeid(T)) return engine::Ref<T>(static_cast<T*>(c.get()));
    }
    return nullptr;
  }

  void Show();
  void Hide();
  // Places the object under the parent, keeping its world position.
  void SetParent(engine::Transform& parent);
  void SetParentNull();
  void OnTick() override {}

 private:
  int id_;
  engine::Ref<engine::GameObject> gameObject_;
  bool isActive_ = false;
  std::vector<engine::Ref<EComponent>> components_;
};
