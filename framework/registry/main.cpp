#include "framework/registry/main.h"

#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/scene_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/logging/logg.h"
#include "framework/registry/type_names.h"

namespace {

// The exact type behind each property, in the order InitComponents fills them.
constexpr std::array<std::string_view, 19> kServiceTypes = {
    "Zorv.Observer",     "EventBus",        "StateMachine",      "Zorv.PoolManager",    "Zorv.CommandManager",
    "Zorv.SceneManager", "ResourceManager", "SaveManager",       "NetworkManager",      "WebRequestManager",
    "GameConfigs",       "UIManager",       "Zorv.SoundManager", "LocalizationManager", "EntityManager",
    "TimeManager",       "AbilityManager",  "Zorv.Performance",  "Zorv.NativeManager",
};

}  // namespace

void Main::Describe(engine::Fields& f) { f("isDestroyingOnLoad", isDestroyingOnLoad); }

void Main::Awake() {
  if (isDestroyingOnLoad) engine::DontDestroyOnLoad(gameObject());
}

void Main::Start() { InitComponents(); }

Main::Registry& Main::Components() {
  static Registry registry;
  return registry;
}

std::array<engine::Ref<GameFrameworkComponent>, Main::kSlotCount>& Main::Slots() {
  static std::array<engine::Ref<GameFrameworkComponent>, kSlotCount> slots;
  return slots;
}

void Main::Register(GameFrameworkComponent* component) {
  if (!component || component->IsDestroyed()) {
    Zorv::Logg::Log("Game Framework component is invalid.");
    return;
  }
  Registry& registry = Components();
  for (auto* node = registry.First(); node;) {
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

GameFrameworkComponent* Main::Get(const std::type_info& type) {
  for (const engine::Ref<GameFrameworkComponent>& entry : Components()) {
    if (GameFrameworkComponent* c = entry.get(); c && typeid(*c) == type) return c;
  }
  return nullptr;
}

GameFrameworkComponent* Main::Get(std::string_view typeName) {
  for (const engine::Ref<GameFrameworkComponent>& entry : Components()) {
    GameFrameworkComponent* c = entry.get();
    if (!c) continue;
    if (Zorv::FullTypeName(typeid(*c)) == typeName || Zorv::SimpleTypeName(typeid(*c)) == typeName) return c;
  }
  return nullptr;
}

size_t Main::RegisteredCount() {
  size_t live = 0;
  for (const engine::Ref<GameFrameworkComponent>& entry : Components()) live += entry ? 1 : 0;
  return live;
}

void Main::InitComponents() {
  for (size_t slot = 0; slot < kSlotCount; ++slot) {
    Slots()[slot] = nullptr;
    for (const engine::Ref<GameFrameworkComponent>& entry : Components()) {
      GameFrameworkComponent* c = entry.get();
      if (c && Zorv::FullTypeName(typeid(*c)) == kServiceTypes[slot]) {
        Slots()[slot] = entry;
        break;
      }
    }
  }
  Zorv::Logg::Log("Init Components Done!");
}

void Main::Shutdown(ShutdownType shutdownType) {
  Zorv::Logg::Log("Shutdown Game Framework (" + engine::EnumName(shutdownType) + ")...");
  Components().Clear();
  if (shutdownType == ShutdownType::Quit) {
    engine::World::Current().RequestQuit();
  } else if (shutdownType == ShutdownType::Restart) {
    engine::SceneManager& scenes = engine::SceneManager::Current();
    if (engine::Scene* active = scenes.activeScene()) scenes.LoadScene(active->buildIndex());
  }
}
