/*
 * Owns the scene objects and scenes, and drives the components through the phases of each frame.
 * Objects are created inactive, linked into the hierarchy and then activated, either at once or
 * together at the end of a creation batch. Destruction runs the callbacks and moves the memory to
 * a graveyard, which is emptied near the end of the frame. Component walks use a list of weak
 * references, where a destroyed component reads as null until the list is purged.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/timed_call.h"

namespace engine {
namespace {
World* current = nullptr;
}

// Worlds nest: the newest becomes current, and its destructor gives the place back to the one
// before.
World::World() : dontDestroy_(std::make_unique<Scene>("DontDestroyOnLoad", -1)), previous_(current) {
  current = this;
}

World::~World() {
  // Frees everything without calling back: a world that goes away takes its objects with it.
  for (auto& run : routines_) run->DestroyFrames();
  // The frames were destroyed explicitly above because a coroutine handle does not free its frame
  // when it goes away.
  routines_.clear();
  timedCalls_.clear();
  objects_.clear();
  graveyard_.clear();
  if (current == this) current = previous_;
}

World& World::Current() {
  assert(current && "no world is running");
  return *current;
}

bool World::HasCurrent() { return current != nullptr; }

void World::AddPhaseHook(Phase phase, std::function<void()> hook) {
  hooks_[static_cast<size_t>(phase)].push_back(std::move(hook));
}

void World::RunHooks(Phase phase) {
  auto& hooks = hooks_[static_cast<size_t>(phase)];
  // By index: a hook may add hooks, which moves the list.
  for (size_t i = 0; i < hooks.size(); ++i) hooks[i]();  // NOLINT(modernize-loop-convert)
}

// The order is a contract: starts come before any step, LateUpdate sees the results of Update,
// routines and tweens, and the second routine pass follows drawing. Objects destroyed by a
// SceneSwitch hook stay in the graveyard until the next frame, since that phase runs after the
// freeing.
void World::Frame(double realNow) {
  if (background_) return;
  clock_.BeginFrame(realNow);
  RunHooks(Phase::Input);
  mainThread_.RunPending();
  RunStarts();
  RunFixedSteps();
  RunFrameSteps(&Component::Update);
  RunRoutines(false);
  RunTimedCalls();
  RunHooks(Phase::Tweens);
  RunFrameSteps(&Component::LateUpdate);
  RunHooks(Phase::Layout);
  RunHooks(Phase::Draw);
  RunRoutines(true);
  FreeDestroyed();
  RunHooks(Phase::SceneSwitch);
}

void World::SetBackground(bool background, double realNow) {
  if (background == background_) return;
  background_ = background;
  // Done before the broadcast, so callbacks on return already see the resynchronised clock.
  if (!background) clock_.Resynchronise(realNow);
  BroadcastPause(background);
}

void World::BroadcastPause(bool paused) {
  // Components added by a callback lie beyond this count and are not notified.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    if (Component* c = components_[i].get(); c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
  }
}

void World::NotifyQuit() {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    if (Component* c = components_[i].get(); c && c->isActiveAndEnabled()) c->OnApplicationQuit();
  }
}

// ---- objects -------------------------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent, Scene* scene,
                                std::unique_ptr<Transform> transform) {
  auto object = std::unique_ptr<GameObject>(new GameObject());
  GameObject& go = *object;
  go.SetName(std::move(name));
  go.scene_ = parent ? parent->gameObject().scene() : (scene ? scene : activeScene_);
  // Reached when there is no parent, no given scene and no active scene; CreateScene also makes
  // the new scene the active one.
  if (!go.scene_) go.scene_ = &CreateScene("Untitled", -1);
  objects_.push_back(std::move(object));
  Transform& t =
      static_cast<Transform&>(go.Attach(transform ? std::move(transform) : std::make_unique<Transform>()));
  go.transform_ = &t;
  t.AttachTo(parent);
  // Inside a batch nothing is activated yet, so no object wakes while the rest of its tree is
  // still being built.
  if (creationDepth_ > 0) {
    creationBatch_.push_back(&go);
  } else {
    go.RefreshActiveInHierarchy();
  }
  return go;
}

GameObject& World::CreateTemplateObject(std::string name, Transform* parent,
                                        std::unique_ptr<Transform> transform) {
  auto object = std::unique_ptr<GameObject>(new GameObject());
  GameObject& go = *object;
  go.SetName(std::move(name));
  // A template gets no scene and no activation here, so it appears in no root list and does not
  // wake.
  go.isTemplate_ = true;
  objects_.push_back(std::move(object));
  Transform& t =
      static_cast<Transform&>(go.Attach(transform ? std::move(transform) : std::make_unique<Transform>()));
  go.transform_ = &t;
  t.AttachTo(parent);
  return go;
}

void World::BeginCreation() { ++creationDepth_; }

void World::EndCreation() {
  // Only the outermost call activates the batch: at depth 2 the first call leaves 1 and returns.
  if (--creationDepth_ > 0) return;
  std::vector<GameObject*> batch;
  // Waking an object may start a new batch, so the member list is emptied first. The references
  // then skip objects that an earlier one destroyed while waking.
  batch.swap(creationBatch_);
  std::vector<Ref<GameObject>> refs(batch.begin(), batch.end());
  for (const Ref<GameObject>& ref : refs) {
    if (ref) ref->RefreshActiveInHierarchy();
  }
}

void World::Register(Component& component) {
  components_.emplace_back(&component);
  ComponentsChanged();
}

// Results are cached by type and by the inactive flag, and rebuilt only after the component
// version has changed. The cache ignores isA, so the same type must come with the same test. The
// returned list belongs to the cache: copy it before doing anything that could refill it during a
// walk.
const std::vector<Ref<Component>>& World::ComponentsOfType(std::type_index type, bool includeInactive,
                                                           bool (*isA)(Component&)) const {
  TypeList& list = typeLists_[includeInactive ? 1 : 0][type];
  if (list.version == componentsVersion_) return list.components;
  ++typeWalks_;
  list.version = componentsVersion_;
  list.components.clear();
  for (const Ref<Component>& ref : components_) {
    Component* c = ref.get();
    if (c && (includeInactive || c->isActiveAndEnabled()) && isA(*c)) list.components.emplace_back(c);
  }
  return list.components;
}

void World::RunStarts() {
  // Starts queued by a start run in the same phase, so an object made in Start begins with everyone else.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {  // NOLINT(modernize-loop-convert): it grows
    Component* c = pendingStarts_[i].get();
    // An entry that is inactive now is dropped when the queue is cleared below, and needs queueing
    // again to start.
    if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
    // Set before the call, so a second entry for the same component is skipped.
    c->started_ = true;
    c->Start();
  }
  pendingStarts_.clear();
}

void World::RunFixedSteps() {
  // A frame may run no fixed step or several; each one runs the physics hooks before FixedUpdate.
  while (clock_.NextFixedStep()) {
    RunHooks(Phase::Physics);
    RunFrameSteps(&Component::FixedUpdate);
  }
}

void World::RunFrameSteps(void (Component::*step)()) {
  const size_t count = components_.size();  // components added during the walk wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i].get();
    // A component created after this frame's RunStarts has not started, so it gets no step until a
    // later RunStarts has reached it.
    if (c && c->started_ && c->isActiveAndEnabled()) (c->*step)();
  }
}

// ---- scenes --------------------------------------------------------------------------------------------

Scene& World::CreateScene(std::string name, int buildIndex) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
  Scene& scene = *scenes_.back();
  if (!activeScene_) activeScene_ = &scene;
  return scene;
}

Scene* World::FindScene(std::string_view name) const {
  for (const auto& scene : scenes_) {
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

void World::UnloadScene(Scene& scene) {
  // Copied because each Destroy removes its root from the scene's own list. A root destroyed by
  // another's callback reads as null and is skipped.
  std::vector<Ref<GameObject>> roots(scene.roots_.begin(), scene.roots_.end());
  for (const Ref<GameObject>& root : roots) {
    if (root) Destroy(*root);
  }
  scene.loaded_ = false;
  if (activeScene_ == &scene) activeScene_ = nullptr;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it != scenes_.end()) {
    // Kept until FreeDestroyed, since the destroyed objects still point to their scene.
    graveyardScenes_.push_back(std::move(*it));
    scenes_.erase(it);
  }
  // With no scene left the active one stays null, and the next object created without a parent or
  // scene makes a new one.
  if (!activeScene_ && !scenes_.empty()) activeScene_ = scenes_.front().get();
}

void World::MoveToScene(GameObject& root, Scene& scene) {
  if (root.transform().parent() || root.scene_ == &scene) return;
  // Must come before scene_ changes, because detaching finds the root list through the object's
  // current scene.
  root.transform().DetachFromParent();
  std::vector<Transform*> stack{&root.transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject().scene_ = &scene;
    stack.insert(stack.end(), t->children().begin(), t->children().end());
  }
  scene.roots_.push_back(&root);
}

// ---- destruction ---------------------------------------------------------------------------------------

void World::Destroy(Object& object) {
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    DestroyObject(*go);
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    if (dynamic_cast<Transform*>(c)) {
      DestroyObject(c->gameObject());  // a transform goes only with its object
    } else {
      DestroyComponent(*c);
    }
  }
}

void World::DestroyComponent(Component& c) {
  if (c.IsDestroyed()) return;
  ComponentsChanged();
  StopRoutines(c);
  if (c.enableCalled_) {
    // Cleared before the callback, so that destroying the component again from inside OnDisable
    // does not call it twice.
    c.enableCalled_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  // Marked only after the callbacks, so the component still counts as alive inside them.
  c.MarkDestroyed();
  auto& list = c.gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    // The memory outlives this call, so a component may destroy itself from its own method.
    graveyard_.push_back(std::move(*it));
    list.erase(it);
  }
}

void World::DestroyObject(GameObject& go) {
  if (go.IsDestroyed()) return;
  // Remembered because the flag is cleared before the loop that needs it.
  const bool wasActive = go.activeInHierarchy_;
  ComponentsChanged();
  go.MarkDestroyed();  // reads as null from here on, also inside the callbacks below
  go.activeInHierarchy_ = false;
  for (auto& c : go.components_) {
    if (c->IsDestroyed()) continue;
    StopRoutines(*c);
    if (wasActive && c->enableCalled_) {
      c->enableCalled_ = false;
      c->OnDisable();
    }
  }
  // A separate pass: the object's components have all been disabled before the first OnDestroy
  // runs.
  for (auto& c : go.components_) {
    if (!c->IsDestroyed() && c->awoken_) c->OnDestroy();
  }
  // Children go with their parent; the list may change under us, so take it first.
  std::vector<Transform*> children = go.transform_->children_;
  for (Transform* child : children) DestroyObject(child->gameObject());
  // Components are marked after the children are gone, so they remain readable during the
  // children's callbacks.
  for (auto& c : go.components_) c->MarkDestroyed();
  go.transform_->DetachFromParent();
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &go; });
  if (it != objects_.end()) {
    graveyard_.push_back(std::move(*it));
    objects_.erase(it);
  }
}

void World::FreeDestroyed() {
  // Purged here and not at destruction, so that walks by index keep their positions during the
  // frame.
  std::erase_if(components_, [](const Ref<Component>& c) { return !c; });
  // A destroyed object's children and components were detached already; freeing it frees them too.
  graveyard_.clear();
  // Scenes go after the objects that point to them.
  graveyardScenes_.clear();
}

// ---- the clocks of the current world ------------------------------------------------------------------

namespace Time {
// These read the clock of whichever world is current, so a world must exist before any of them is
// called.
float deltaTime() { return World::Current().clock().deltaTime(); }
double time() { return World::Current().clock().time(); }
float unscaledDeltaTime() { return World::Current().clock().unscaledDeltaTime(); }
double unscaledTime() { return World::Current().clock().unscaledTime(); }
double realtimeSinceStartup() { return World::Current().clock().realtimeSinceStartup(); }
float timeScale() { return World::Current().clock().timeScale(); }
void SetTimeScale(float scale) { World::Current().clock().SetTimeScale(scale); }
float fixedDeltaTime() { return World::Current().clock().fixedDeltaTime(); }
int64_t frameCount() { return World::Current().clock().frameCount(); }
}  // namespace Time

}  // namespace engine
