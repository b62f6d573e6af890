// World: one running engine. It owns the scene objects, the scenes, the clocks, the routines and timed calls,
// and runs the frame:
//   input, main-thread queue, starts, physics steps, frame steps, routines and timed calls, tweens,
//   late steps, layout, draw, end-of-frame routines, frees and scene switch.
// Other parts of the engine take part in a frame through phase hooks. One world is current at a time.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

namespace engine {

enum class Phase { Input, Physics, Tweens, Layout, Draw, SceneSwitch, Count };

struct TimedCall;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  Clock& clock() { return clock_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  Layers& layers() { return layers_; }

  // Runs one frame at the given real time (seconds since launch).
  void Frame(double realNow);
  // The application goes to the background (true) or comes back (false): game time stops meanwhile.
  void SetBackground(bool background, double realNow);
  bool inBackground() const { return background_; }
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Tells every component that the application quits.
  void NotifyQuit();

  // Adds work to a phase of every frame, run in the order added.
  void AddPhaseHook(Phase phase, std::function<void()> hook);

  // Scene objects.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr, Scene* scene = nullptr,
                           std::unique_ptr<Transform> transform = nullptr);
  // Objects made between Begin and End wake only at End, in creation order, after all of them are filled in.
  void BeginCreation();
  void EndCreation();
  // Makes a template: an object kept by the assets that never wakes and belongs to no scene.
  GameObject& CreateTemplateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

  // The first active and enabled component of type T (a subclass counts), in creation order.
  template <class T>
  Ref<T> FindFirstObjectByType(bool includeInactive = false) const {
    for (const Ref<Component>& ref : ComponentsOfType(typeid(T), includeInactive, &IsA<T>)) {
      if (Component* c = ref.get()) return Ref<T>(static_cast<T*>(c));
    }
    return nullptr;
  }
  // Every such component, in creation order, added to `out`.
  template <class T>
  void FindObjectsByType(std::vector<Ref<T>>& out, bool includeInactive = false) const {
    for (const Ref<Component>& ref : ComponentsOfType(typeid(T), includeInactive, &IsA<T>)) {
      if (Component* c = ref.get()) out.emplace_back(static_cast<T*>(c));
    }
  }
  // How many times the two above have walked every component. A type's list is kept from one walk until a
  // component is added, enabled, disabled or destroyed or an object activated or deactivated, so a frame
  // that changes none of that asks for the canvases, say, without a walk.
  size_t typeWalks() const { return typeWalks_; }

  // Scenes.
  Scene& CreateScene(std::string name, int buildIndex);
  Scene* activeScene() const { return activeScene_; }
  void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
  Scene& dontDestroyScene() { return *dontDestroy_; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene* FindScene(std::string_view name) const;
  // Destroys the scene's objects and forgets the scene.
  void UnloadScene(Scene& scene);
  void MoveToScene(GameObject& root, Scene& scene);

  // Routines and timed calls (used by Component).
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component& owner);
  void AddTimedCall(const Object& owner, Delegate<void()> call, float delay, float rate);
  void CancelTimedCalls(const Object& owner, const Delegate<void()>* call);
  bool HasTimedCall(const Delegate<void()>& call) const;
  size_t routineCount() const;

  // Destruction (used by Destroy()).
  void Destroy(Object& object);

  // Number of scene and template objects alive: for tests.
  size_t objectCount() const { return objects_.size(); }

  // State that another part of the engine keeps per world (the collider registry, say): made on first use,
  // freed with the world, after its objects.
  template <class T>
  T& Extension() {
    std::shared_ptr<void>& slot = extensions_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component& component);
  // What makes a component active and enabled, or a component at all, changed: the lists of each type are
  // made again when next asked for.
  void ComponentsChanged() { ++componentsVersion_; }
  template <class T>
  static bool IsA(Component& c) {
    static_assert(std::is_base_of_v<Component, T>, "a type of component");
    if constexpr (std::is_same_v<T, Component>) {
      return true;
    } else {
      return dynamic_cast<T*>(&c) != nullptr;
    }
  }
  const std::vector<Ref<Component>>& ComponentsOfType(std::type_index type, bool includeInactive,
                                                      bool (*isA)(Component&)) const;
  void QueueStart(Component& component) { pendingStarts_.emplace_back(&component); }
  void RunStarts();
  void RunFixedSteps();
  void RunFrameSteps(void (Component::*step)());
  void RunRoutines(bool endOfFrame);
  void RunTimedCalls();
  void RunHooks(Phase phase);
  void FreeDestroyed();
  void DestroyObject(GameObject& object);
  void DestroyComponent(Component& component);
  void BroadcastPause(bool paused);

  Clock clock_;
  MainThreadQueue mainThread_;
  Layers layers_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Ref<Component>> components_;  // creation order
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<std::unique_ptr<Scene>> graveyardScenes_;
  std::unique_ptr<Scene> dontDestroy_;
  Scene* activeScene_ = nullptr;
  std::vector<std::unique_ptr<RoutineRun>> routines_;
  std::vector<TimedCall> timedCalls_;
  std::array<std::vector<std::function<void()>>, static_cast<size_t>(Phase::Count)> hooks_;
  std::vector<GameObject*> creationBatch_;
  int creationDepth_ = 0;
  RoutineId nextRoutineId_ = 1;
  bool background_ = false;
  bool quitRequested_ = false;
  World* previous_ = nullptr;
  std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
  struct TypeList {
    uint64_t version = 0;
    std::vector<Ref<Component>> components;
  };
  // Starts above a new list's 0, which is then never current.
  uint64_t componentsVersion_ = 1;
  // The lists of active and enabled components only, and of all of them.
  mutable std::unordered_map<std::type_index, TypeList> typeLists_[2];
  mutable size_t typeWalks_ = 0;
};

// Scaled, real and physics-step time of the current world.
namespace Time {
float deltaTime();
double time();
float unscaledDeltaTime();
double unscaledTime();
double realtimeSinceStartup();
float timeScale();
void SetTimeScale(float scale);
float fixedDeltaTime();
int64_t frameCount();
}  // namespace Time

}  // namespace engine
