/*
 * Owns an object's components and wakes, enables and disables them as the object's active state
 * changes. SetActive records the object's own wish, RefreshActiveInHierarchy combines it with the
 * parent's state, and Enter or Leave runs the callbacks and then refreshes the children, so a
 * change travels down the tree.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/world.h"

namespace engine {

Ref<GameObject> GameObject::Create(std::string name, Transform* parent) {
  return {World::Current().CreateObject(std::move(name), parent)};
}

GameObject::~GameObject() = default;

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  // A template's component gets its owner but is neither registered nor woken.
  if (isTemplate_) return c;
  World::Current().Register(c);
  if (activeInHierarchy_) {
    c.awoken_ = true;
    c.Awake();
    // Awake may have destroyed, disabled or deactivated things, or already caused OnEnable through
    // SetEnabled, so everything is checked again.
    if (c.enabled_ && !c.IsDestroyed() && activeInHierarchy_ && !c.enableCalled_) {
      c.enableCalled_ = true;
      World::Current().QueueStart(c);
      c.OnEnable();
    }
  }
  return c;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  if (isTemplate_ || IsDestroyed()) return;
  World& world = World::Current();
  if (world.creationDepth_ > 0 && !activeInHierarchy_) return;  // wakes when the creation batch ends
  const Transform* parent = transform_->parent();
  // A root counts as having an active parent only while it is in a scene.
  const bool parentActive = parent ? parent->gameObject().activeInHierarchy() : scene_ != nullptr;
  const bool now = activeSelf_ && parentActive;
  if (now == activeInHierarchy_) return;
  if (now) {
    Enter();
  } else {
    Leave();
  }
}

// Wakes and enables the components, then the children. Callbacks may change the hierarchy under us, so the
// walk goes by index and checks again after every call.
void GameObject::Enter() {
  // Set before any callback: children read it as their parent's state, and a component attached
  // during Awake is woken by Attach itself, after which this loop finds its flags set and skips
  // it.
  activeInHierarchy_ = true;
  World::Current().ComponentsChanged();
  Ref<GameObject> self(this);
  for (size_t i = 0; i < components_.size() && self && activeInHierarchy_; ++i) {
    Component& c = *components_[i];
    if (c.IsDestroyed()) continue;
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    if (self && activeInHierarchy_ && c.enabled_ && !c.enableCalled_ && !c.IsDestroyed()) {
      c.enableCalled_ = true;
      if (!c.started_) World::Current().QueueStart(c);
      c.OnEnable();
    }
  }
  for (size_t i = 0; self && activeInHierarchy_ && i < transform_->childCount(); ++i) {
    transform_->GetChild(i)->gameObject().RefreshActiveInHierarchy();
  }
}

void GameObject::Leave() {
  activeInHierarchy_ = false;
  World& world = World::Current();
  world.ComponentsChanged();
  Ref<GameObject> self(this);
  for (size_t i = 0; i < components_.size() && self; ++i) {
    Component& c = *components_[i];
    // Routines stop for disabled components too, since StartRoutine asks only whether the object
    // is active.
    world.StopRoutines(c);
    // Components whose OnEnable never ran get no OnDisable.
    if (c.enableCalled_ && !c.IsDestroyed()) {
      c.enableCalled_ = false;
      c.OnDisable();
    }
  }
  for (size_t i = 0; self && i < transform_->childCount(); ++i) {
    transform_->GetChild(i)->gameObject().RefreshActiveInHierarchy();
  }
}

void Destroy(Object* object) {
  if (object && !object->IsDestroyed()) World::Current().Destroy(*object);
}

void DontDestroyOnLoad(GameObject& object) {
  // The whole tree moves: passing a child takes its root and all of the root's other descendants
  // along.
  Transform& root = object.transform().root();
  World& world = World::Current();
  world.MoveToScene(root.gameObject(), world.dontDestroyScene());
}

}  // namespace engine
