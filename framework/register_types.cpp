#include "framework/register_types.h"

#include "engine/assets/types.h"
#include "framework/events/event_bus.h"
#include "framework/events/observer.h"
#include "framework/pool/pool_manager.h"
#include "framework/registry/game_configs.h"
#include "framework/registry/main.h"

void RegisterFrameworkTypes() {
  using engine::Types;
  Types::Register<Main>("Main");
  Types::Register<GameConfigs>("GameConfigs");
  Types::Register<Procedure>("Procedure");
  Types::Register<EventBus>("EventBus");
  Types::Register<Zorv::Observer>("Observer", "Zorv");
  Types::Register<Zorv::PoolManager>("PoolManager", "Zorv");
}
