// GameObject: a node of a scene, with a transform, components, a layer and a tag.
//
// The world owns every scene object; destroy one with Destroy(), and it and its children read as null at
// once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;
class Transform;

class GameObject : public Object {
 public:
  // Creates an active object in the active scene, or under the parent.
  static Ref<GameObject> Create(std::string name, Transform* parent = nullptr);

  ~GameObject() override;

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Adds a component. On an active object it wakes and is enabled before this returns.
  template <class T, class... A>
  Ref<T> AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return Ref<T>(raw);
  }
  Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  // The first component of type T (a subclass counts), or null.
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& c : components_) {
      if (auto* match = dynamic_cast<T*>(c.get()); match && !c->IsDestroyed()) return Ref<T>(match);
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<Ref<T>>& out) const {
    for (const auto& c : components_) {
      if (auto* match = dynamic_cast<T*>(c.get()); match && !c->IsDestroyed()) out.emplace_back(match);
    }
  }
  // Searches this object and then its children, depth first.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Whether this object is a template: kept by the assets, never woken, copied by Instantiate.
  bool isTemplate() const { return isTemplate_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  GameObject() = default;
  Component& Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();
  void Enter();  // becomes active in the hierarchy
  void Leave();  // stops being active in the hierarchy

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;
  bool survivesLoad_ = false;
};

// Destroys an object (with its children) or a component. It reads as null at once; memory goes at frame end.
void Destroy(Object* object);
template <class T>
void Destroy(const Ref<T>& object) {
  Destroy(static_cast<Object*>(object.get()));
}

// Keeps the object (a root) alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

// Copies an object with its children; references inside the copy point into the copy. An active copy of an
// active original wakes and is enabled before this returns.
Ref<GameObject> Instantiate(const GameObject& original, Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(const T& original, Transform* parent = nullptr) {
  Ref<GameObject> copy = Instantiate(original.gameObject(), parent);
  return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace engine

#include "engine/scene/transform.h"

template <class T>
engine::Ref<T> engine::GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (Ref<T> own = GetComponent<T>()) return own;
  for (Transform* child : transform_->children()) {
    if (Ref<T> found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
engine::Ref<T> engine::GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    if (Ref<T> found = t->gameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
engine::Ref<T> engine::Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
