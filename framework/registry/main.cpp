/*
 * Keeps the framework's services in one shared registry and mirrors the listed ones in an array of
 * slots. Services enter through Register as they awake; Start then fills the slots by looking each
 * type up with Get. A service that registers after that is found by Get, but its slot is not
 * filled until InitComponents runs again. The registry holds handles that turn null when a service
 * is destroyed, so every reader tests them.
 */
#include "framework/registry/main.h"

#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/scene_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/ability/ability_manager.h"
#include "framework/command/command_manager.h"
#include "framework/entity/entity_manager.h"
#include "framework/events/event_bus.h"
#include "framework/events/observer.h"
#include "framework/localization/localization_manager.h"
#include "framework/logging/logg.h"
#include "framework/native/native_manager.h"
#include "framework/native/performance.h"
#include "framework/network/network_manager.h"
#include "framework/network/web_request_manager.h"
#include "framework/pool/pool_manager.h"
#include "framework/registry/game_configs.h"
#include "framework/registry/type_names.h"
#include "framework/resources/resource_manager.h"
#include "framework/resources/scene_manager.h"
#include "framework/save/save_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/state/state_machine.h"
#include "framework/timer/time_manager.h"
#include "framework/ui/ui_manager.h"

void Main::Describe(engine::Fields& f) { f("isDestroyingOnLoad", isDestroyingOnLoad); }

void Main::Awake() {
  if (isDestroyingOnLoad) engine::DontDestroyOnLoad(gameObject());
}

void Main::Start() { InitComponents(); }

// A function-local static is built on first use, so a service can register before any Main object
// exists.
Main::Registry& Main::Components() {
  static Registry registry;
  return registry;
}

std::array<engine::Ref<GameFrameworkComponent>, Main::kSlotCount>& Main::Slots() {
  static std::array<engine::Ref<GameFrameworkComponent>, kSlotCount> slots;
  return slots;
}

// The first live service of a type wins; a later one is logged and left out of the registry, but
// not destroyed. Types are compared exactly, so a class and its subclass can both be registered.
void Main::Register(GameFrameworkComponent* component) {
  if (!component || component->IsDestroyed()) {
    Zorv::Logg::Log("Game Framework component is invalid.");
    return;
  }
  Registry& registry = Components();
  for (auto* node = registry.First(); node;) {
    // Taken before Remove can unlink the node, after which its Next could no longer be relied on.
    auto* next = node->Next();
    GameFrameworkComponent* entry = node->Value().get();
    if (!entry) {
      registry.Remove(node);  // destroyed since it registered: it neither counts nor blocks its type
    } else if (typeid(*entry) == typeid(*component)) {
      Zorv::Logg::Log("Game Framework component type " + Zorv::FullTypeName(typeid(*component)) +
                      " is already exist.");
      return;
    }
    node = next;
  }
  registry.AddLast(engine::Ref<GameFrameworkComponent>(component));
}

// Matches the exact dynamic type: asking for a base class does not find a registered subclass.
GameFrameworkComponent* Main::Get(const std::type_info& type) {
  for (const engine::Ref<GameFrameworkComponent>& entry : Components()) {
    if (GameFrameworkComponent* c = entry.get(); c && typeid(*c) == type) return c;
  }
  return nullptr;
}

// Accepts the full or the simple name. When two services share a simple name, the one registered
// earlier is returned.
GameFrameworkComponent* Main::Get(std::string_view typeName) {
  for (const engine::Ref<GameFrameworkComponent>& entry : Components()) {
    GameFrameworkComponent* c = entry.get();
    if (!c) continue;
    if (Zorv::FullTypeName(typeid(*c)) == typeName || Zorv::SimpleTypeName(typeid(*c)) == typeName) return c;
  }
  return nullptr;
}

// Destroyed services stay listed until a later Register sweeps them out, so they are skipped: five
// entries with two destroyed count as 3.
size_t Main::RegisteredCount() {
  size_t live = 0;
  for (const engine::Ref<GameFrameworkComponent>& entry : Components()) live += entry ? 1 : 0;
  return live;
}

// The comma fold runs left to right, so a service's slot number is its position in the list,
// starting at 0. A type that is not registered gets a null handle. The list must not be longer
// than kSlotCount, as the array index is unchecked.
template <class... S>
void Main::FillSlots(ServiceList<S...> /*services*/) {
  size_t slot = 0;
  ((Slots()[slot++] = engine::Ref<GameFrameworkComponent>(Get(typeid(S)))), ...);
}

void Main::InitComponents() {
  FillSlots(Services{});
  Zorv::Logg::Log("Init Components Done!");
}

void Main::Shutdown(ShutdownType shutdownType) {
  Zorv::Logg::Log("Shutdown Game Framework (" + engine::EnumName(shutdownType) + ")...");
  // Drops the handles without destroying the services. It comes before the reload because Register
  // would otherwise turn away the new scene's services while the old ones of the same type are
  // still alive.
  Components().Clear();
  if (shutdownType == ShutdownType::Quit) {
    engine::World::Current().RequestQuit();
  } else if (shutdownType == ShutdownType::Restart) {
    engine::SceneManager& scenes = engine::SceneManager::Current();
    if (engine::Scene* active = scenes.activeScene()) scenes.LoadScene(active->buildIndex());
  }
}
