/*
 * Registers the core services and helpers, then calls the lists for the remaining services and for
 * the UI, so one call covers all three. An entry gives a name, a namespace string where one
 * applies, and the methods that can be called by name.
 */
#include "framework/register_types.h"

#include "engine/assets/types.h"
#include "framework/events/event_bus.h"
#include "framework/events/observer.h"
#include "framework/native/native_manager.h"
#include "framework/native/performance.h"
#include "framework/native/screen_shot.h"
#include "framework/patterns/di_container.h"
#include "framework/patterns/worker_behaviour.h"
#include "framework/pool/pool_manager.h"
#include "framework/register_rest_types.h"
#include "framework/register_ui_types.h"
#include "framework/registry/game_configs.h"
#include "framework/registry/main.h"
#include "framework/save/save_manager.h"
#include "framework/save/scriptable_id.h"
#include "framework/utility/camera_utils.h"
#include "framework/utility/texture_utils.h"

void RegisterFrameworkTypes() {
  using engine::Types;
  Types::Register<Main>("Main");
  Types::Register<GameConfigs>("GameConfigs");
  // Procedure is declared in game_configs.h, so it has no include of its own.
  Types::Register<Procedure>("Procedure");
  Types::Register<EventBus>("EventBus");
  Types::Register<Zorv::Observer>("Observer", "Zorv");
  Types::Register<Zorv::PoolManager>("PoolManager", "Zorv");
  Types::Register<SaveManager>("SaveManager");
  Types::Register<ScriptableID>("ScriptableID");
  Types::Register<Zorv::NativeManager>("NativeManager", "Zorv");
  Types::Register<Zorv::Performance>("Performance", "Zorv");
  // Method binds a string to a member function; a class registered without it exposes no method by
  // name here.
  Types::Register<Zorv::ScreenShot>("ScreenShot", "Zorv")
      .Method("TakeScreenShot", &Zorv::ScreenShot::TakeScreenShot);
  Types::Register<DIContainer>("DIContainer");
  Types::Register<Zorv::WorkerBehaviour>("WorkerBehaviour", "Zorv");
  // The nested namespace Zorv::Utils is written with a dot in the registered string.
  Types::Register<Zorv::Utils::CameraUtils>("CameraUtils", "Zorv.Utils");
  Types::Register<Zorv::Utils::TextureUtils>("TextureUtils", "Zorv.Utils");
  RegisterFrameworkRestTypes();
  RegisterFrameworkUiTypes();
}
