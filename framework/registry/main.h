// Main: the framework's registry of services and the 19 properties through which the rest of the code
// reaches them without a search:
//
//   Main::Pool()->Spawn(CGroupPool::Entity, *carTemplate);
//   Main::EventBus()->Publish(AddCoinGameEvent{...});
//
// Every GameFrameworkComponent enters itself into the registry when it is created; Main, before its first
// frame, looks each service type up once (by exact type: a subclass of a service is not that service) and
// keeps it. A service that is missing, or destroyed since, reads as null. The registry outlives scene loads
// and is emptied only by Shutdown. Main thread only.
//
// Each property is a template whose argument defaults to the service's type, so that this header needs only
// the services' names; the caller includes the header of the service it uses. The property's type picks its
// slot in `Services`, and Start fills each slot with the service of that very type: a property without a
// slot of its own does not compile.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/registry/game_framework_component.h"
#include "framework/utility/game_framework_linked_list.h"

class EventBus;
class StateMachine;
class ResourceManager;
class SaveManager;
class NetworkManager;
class WebRequestManager;
class GameConfigs;
class UIManager;
class LocalizationManager;
class EntityManager;
class TimeManager;
class AbilityManager;
namespace Zorv {
class Observer;
class PoolManager;
class CommandManager;
class SceneManager;
class SoundManager;
class Performance;
class NativeManager;
}  // namespace Zorv

ENGINE_ENUM(ShutdownType, uint8_t, None, Restart, Quit)

class Main : public engine::Component {
 public:
  // When true, Main's object survives scene loads.
  bool isDestroyingOnLoad = false;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Start() override;

  // Enters a service; a null or destroyed one, or a second of the same exact type, is refused with a line.
  static void Register(GameFrameworkComponent* component);
  // The first registered service of exactly this type, or null.
  template <class T>
  static engine::Ref<T> GetFrameworkComponent() {
    return engine::Ref<T>(static_cast<T*>(Get(typeid(T))));
  }
  // By full ("Zorv.PoolManager") or simple ("PoolManager") type name; null when none matches.
  static GameFrameworkComponent* Get(std::string_view typeName);
  // Empties the registry, then quits, reloads the active scene, or does nothing more.
  static void Shutdown(ShutdownType shutdownType);

  template <class T = Zorv::Observer>
  static engine::Ref<T> Observer() {
    return Service<T>();
  }
  template <class T = ::EventBus>
  static engine::Ref<T> EventBus() {
    return Service<T>();
  }
  template <class T = StateMachine>
  static engine::Ref<T> State() {
    return Service<T>();
  }
  template <class T = Zorv::PoolManager>
  static engine::Ref<T> Pool() {
    return Service<T>();
  }
  template <class T = Zorv::CommandManager>
  static engine::Ref<T> Command() {
    return Service<T>();
  }
  template <class T = Zorv::SceneManager>
  static engine::Ref<T> Scene() {
    return Service<T>();
  }
  template <class T = ResourceManager>
  static engine::Ref<T> Res() {
    return Service<T>();
  }
  template <class T = SaveManager>
  static engine::Ref<T> Save() {
    return Service<T>();
  }
  template <class T = NetworkManager>
  static engine::Ref<T> Network() {
    return Service<T>();
  }
  template <class T = WebRequestManager>
  static engine::Ref<T> WebRequest() {
    return Service<T>();
  }
  template <class T = GameConfigs>
  static engine::Ref<T> Configs() {
    return Service<T>();
  }
  template <class T = UIManager>
  static engine::Ref<T> UI() {
    return Service<T>();
  }
  template <class T = Zorv::SoundManager>
  static engine::Ref<T> Sound() {
    return Service<T>();
  }
  template <class T = LocalizationManager>
  static engine::Ref<T> Localization() {
    return Service<T>();
  }
  template <class T = EntityManager>
  static engine::Ref<T> Entity() {
    return Service<T>();
  }
  template <class T = TimeManager>
  static engine::Ref<T> Time() {
    return Service<T>();
  }
  template <class T = AbilityManager>
  static engine::Ref<T> Ability() {
    return Service<T>();
  }
  template <class T = Zorv::Performance>
  static engine::Ref<T> Performance() {
    return Service<T>();
  }
  template <class T = Zorv::NativeManager>
  static engine::Ref<T> Native() {
    return Service<T>();
  }

  // Number of live services in the registry.
  static size_t RegisteredCount();

 private:
  template <class... S>
  struct ServiceList {
    static constexpr size_t kCount = sizeof...(S);
  };
  // The exact type of each property's service, one slot each.
  using Services =
      ServiceList<Zorv::Observer, ::EventBus, StateMachine, Zorv::PoolManager, Zorv::CommandManager,
                  Zorv::SceneManager, ResourceManager, SaveManager, NetworkManager, WebRequestManager,
                  GameConfigs, UIManager, Zorv::SoundManager, LocalizationManager, EntityManager, TimeManager,
                  AbilityManager, Zorv::Performance, Zorv::NativeManager>;
  static constexpr size_t kSlotCount = Services::kCount;
  template <class T, class... S>
  static constexpr size_t SlotOf(ServiceList<S...> /*services*/) {
    constexpr bool matches[] = {std::is_same_v<T, S>...};
    for (size_t slot = 0; slot < sizeof...(S); ++slot) {
      if (matches[slot]) return slot;
    }
    return sizeof...(S);
  }
  template <class... S>
  static void FillSlots(ServiceList<S...> /*services*/);

  using Registry = GameFrameworkLinkedList<engine::Ref<GameFrameworkComponent>>;

  static Registry& Components();
  static GameFrameworkComponent* Get(const std::type_info& type);
  static void InitComponents();
  static std::array<engine::Ref<GameFrameworkComponent>, kSlotCount>& Slots();
  template <class T>
  static engine::Ref<T> Service() {
    constexpr size_t slot = SlotOf<T>(Services{});
    static_assert(slot < kSlotCount, "not a service that Main holds");
    return engine::Ref<T>(static_cast<T*>(Slots()[slot].get()));
  }
};
