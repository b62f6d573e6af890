/*
 * Ties the game's classes to the names that scenes and templates use for them, then installs the
 * vibration switch and the order of the sorting layers.
 */
#include "game/register_game_types.h"

#include "engine/assets/types.h"
#include "engine/render/sorting_layers.h"
#include "framework/native/native_manager.h"
#include "game/board/base_car.h"
#include "game/board/bound_map.h"
#include "game/board/car_sources.h"
#include "game/board/guest.h"
#include "game/board/levels_controller.h"
#include "game/board/parking_space.h"
#include "game/data/car_data.h"
#include "game/data/game_data.h"
#include "game/data/level_data.h"
#include "game/play/game_play.h"
#include "game/startup/register_around_types.h"
#include "game/view/fx_motion.h"

void RegisterGameTypes() {
  using engine::Types;
  // The string, not the C++ name, is what data refers to. A class can be renamed freely as long as
  // its string stays; changing the string breaks the data that uses it.
  Types::Register<LevelDataScriptableObject>("LevelDataScriptableObject");
  Types::Register<CarData>("CarData");
  Types::Register<BaseCar>("BaseCar");
  Types::Register<Garage>("Garage");
  Types::Register<ConveyorBelt>("ConveyorBelt");
  Types::Register<Guest>("Guest");
  Types::Register<PointSpawnGuest>("PointSpawnGuest");
  Types::Register<GuestCount>("GuestCount");
  Types::Register<EmojiCtrl>("EmojiCtrl");
  Types::Register<BoundMap>("BoundMap");
  Types::Register<ParkingCtrl>("ParkingCtrl");
  Types::Register<ParkingSpace>("ParkingSpace");
  Types::Register<ParkCollider>("ParkCollider");
  Types::Register<LevelsController>("LevelsController");
  Types::Register<DespawnObj>("DespawnObj");
  Types::Register<BaseTutorial>("BaseTutorial");
  // GamePlay also makes some of its methods callable by name, and those strings need the same care
  // as the type names.
  Types::Register<GamePlay>("GamePlay")
      .Method("ShuffleCar", &GamePlay::ShuffleCar)
      .Method("UnlockVipSlot", &GamePlay::UnlockVipSlot)
      .Method("UnlockAndSort", &GamePlay::UnlockAndSort)
      .Method("SortGuest", &GamePlay::SortGuest)
      .Method("ReplayGame", &GamePlay::ReplayGame);
  Types::Register<FxMotion>("FxMotion");
  // The framework's vibration service asks the player's setting before every pulse.
  Zorv::NativeManager::SetVibrationSwitch([] { return GameData::Vibration(); });
  RegisterAroundTypes();  // the HUD and popups of the game scene
  // Back to front: the ground, the cars, the marks on their roofs, the guests, the effects.
  engine::SortingLayers::Set({"Default", "Ground", "Scenery", "Cars", "Marks", "Guests", "Fx"});
}
