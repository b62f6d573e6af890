/*
 * Loads a level, fills the board from it, and hands its objects back to the pool. SpawnLevel finds
 * a playable level and then places cars, garages and belts, registering them both in allObject,
 * for clean-up, and in the GamePlay lists. Belts create their cars through SpawnCar during their
 * Init, so GamePlay's levelCtrl must be set before a level is spawned. DespawnObj returns a single
 * object and DespawnAll everything in allObject.
 */
#include "game/board/levels_controller.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "framework/pool/pool_manager.h"
#include "framework/registry/main.h"
#include "game/board/base_car.h"
#include "game/board/car_sources.h"
#include "game/board/guest.h"
#include "game/data/constants.h"
#include "game/play/game_play.h"

namespace {
// Dereferences the prefab, so it must be set; SpawnFx tests its own first.
template <class T>
engine::Ref<T> Spawn(const engine::Ref<T>& prefab) {
  return Main::Pool()->Spawn(CGroupPool::Entity, *prefab, 1);
}
glm::vec3 Flat(const Position& p) { return {p.x, p.y, 0}; }
}  // namespace

void LevelsController::Describe(engine::Fields& f) {
  f("carPref", carPref)("garagePrefs", garagePrefs)("guestPref", guestPref)("conveyorPref", conveyorPref)(
      "coinEffectPref", coinEffectPref)("effectColliePref", effectColliePref)("tapScreenPref", tapScreenPref)(
      "Tutorial", Tutorial)("easyLevel", easyLevel);
}

// Gives the path without its extension, such as level/NewLevels/Level12: Exists needs .json added,
// while ReadData takes the path as it is.
std::string LevelsController::LevelPath(int level) const {
  return fmt::format("level/{}/Level{}", easyLevel ? "EasyLevels" : "NewLevels", level);
}

std::optional<LevelData> LevelsController::Load(int level) const {
  const std::string path = LevelPath(level);
  engine::Assets& assets = engine::Assets::Current();
  if (!assets.Exists(path + ".json")) {
    engine::log::Error("{}.json: the level file is missing", path);
    return std::nullopt;
  }
  // Read afresh each time: a level is played and dropped, so the assets' caches must not keep 150 of them.
  const std::unique_ptr<LevelDataScriptableObject> asset = assets.ReadData<LevelDataScriptableObject>(path);
  if (!asset) return std::nullopt;  // the loader has logged the file and the cause
  if (auto error = CheckLevel(asset->levelData)) {
    engine::log::Error("{}.json: {}", path, *error);
    return std::nullopt;
  }
  // Returned as a copy, since the asset is freed when this method ends.
  return asset->levelData;
}

std::optional<LevelData> LevelsController::LoadPlayable(int level) const {
  for (int tried = 0; tried < MaxLevel; ++tried) {
    // Starts at the wanted level and wraps from MaxLevel to 1, so each level is tried at most
    // once. The sum is made in 64 bits so that a very large level number cannot overflow. Levels
    // count from 1; a smaller number would give candidates below 1.
    const int candidate = static_cast<int>((static_cast<int64_t>(level) - 1 + tried) % MaxLevel) + 1;
    if (auto data = Load(candidate)) return data;
  }
  return std::nullopt;
}

void LevelsController::SpawnLevel(int levelGame, GamePlay& gamePlay) {
  // Past the last level, a random one is drawn from a range that starts at 20.
  if (levelGame > MaxLevel) levelGame = engine::SharedRandom().Range(20, 150);
  const std::optional<LevelData> level = LoadPlayable(levelGame);
  // Cleared before the check, so that a failed load leaves no guest colours from the previous
  // level.
  gamePlay.totalGuestColor.clear();
  if (!level) {
    engine::log::Error("{}: no playable level in the set", LevelPath(levelGame));
    return;
  }
  gamePlay.totalGuestColor = level->GuestColor;
  SpawnCars(*level, gamePlay);
  SpawnGarages(*level, gamePlay);
  SpawnBelts(*level, gamePlay);
}

void LevelsController::SpawnCars(const LevelData& level, GamePlay& gamePlay) {
  for (const CarInfo& info : level.CarInfo) {
    engine::Ref<BaseCar> car = Spawn(carPref);
    car->transform().SetPosition(Flat(info.carPosition));
    car->Init(info.carColor - 1, info.carSize, info.carDirection, -1, info.isMysteryCar);
    allObject.emplace_back(car.get());
    gamePlay.listCarOnArea.push_back(car);
    // Mystery cars share this list with the garages, as both answer CheckGenCar: a car uses it to
    // reveal itself and returns false, a garage to say that its next car can leave.
    if (info.isMysteryCar) gamePlay.listMaskCarObj.emplace_back(car.get());
  }
}

void LevelsController::SpawnGarages(const LevelData& level, GamePlay& gamePlay) {
  for (const GarageInfo& info : level.GarageInfo) {
    // Directions 0 to 5 pick the prefab with the same index, while 6 and 7 reuse prefabs 3 and 4.
    // Init still receives the real direction.
    const int index = info.direction <= 5 ? info.direction : info.direction - 3;
    engine::Ref<Garage> garage = Spawn(garagePrefs.at(size_t(index)));
    // Placed before Init, which reads the position for the garage's resting point and draw order.
    garage->transform().SetPosition(Flat(info.garagePosition));
    garage->Init(info.cars, info.direction);
    allObject.emplace_back(garage.get());
    gamePlay.listMaskCarObj.emplace_back(garage.get());
  }
}

void LevelsController::SpawnBelts(const LevelData& level, GamePlay& gamePlay) {
  for (size_t i = 0; i < level.ConveyorBeltInfo.size(); ++i) {
    const ConveyorBeltInfo& info = level.ConveyorBeltInfo[i];
    engine::Ref<ConveyorBelt> belt = Spawn(conveyorPref);
    belt->transform().SetPosition(Flat(info.conveyorBeltPosition));
    allObject.emplace_back(belt.get());
    // The belt must already be in place, because Init lines its cars up at the belt's height. The
    // index becomes the gate number of those cars; 0 or more sets them apart from board cars,
    // which have -1.
    belt->Init(info.cars, int(i));
    gamePlay.listConveyorBelt.push_back(belt);
  }
}

// Only places the guest; its colour and animation are set by Guest::Init.
engine::Ref<Guest> LevelsController::SpawnGuest(glm::vec2 pos) {
  engine::Ref<Guest> guest = Spawn(guestPref);
  guest->transform().SetPosition({pos.x, pos.y, 0});
  allObject.emplace_back(guest.get());
  return guest;
}

engine::Ref<BaseCar> LevelsController::SpawnCar() {
  engine::Ref<BaseCar> car = Spawn(carPref);
  allObject.emplace_back(car.get());
  return car;
}

// The effect is not entered in allObject, so DespawnAll does not reach it.
void LevelsController::SpawnFx(const engine::Ref<engine::GameObject>& prefab, glm::vec2 at) {
  if (!prefab) return;
  Spawn(prefab)->transform().SetPosition({at.x, at.y, 0});
}

// An object that is not in allObject is still returned to the pool.
void LevelsController::DespawnObj(BaseObject& object) {
  const engine::Ref<BaseObject> ref(&object);
  if (auto it = std::find(allObject.begin(), allObject.end(), ref); it != allObject.end())
    allObject.erase(it);
  Main::Pool()->Despawn(ref);
}

void LevelsController::DespawnAll() {
  // The list is moved out first, so a despawn that changes allObject cannot disturb this loop. The
  // clear() is needed because a moved-from vector is not guaranteed to be empty.
  const std::vector<engine::Ref<BaseObject>> objects = std::move(allObject);
  allObject.clear();
  for (const auto& object : objects) {
    if (object) Main::Pool()->Despawn(object);
  }
}

void DespawnObj::BindTime(engine::Fields& f) { f("time", time); }

// A hand-out starts the count afresh: a call left from the previous one must not cut this one short.
void DespawnObj::OnEnable() {
  CancelInvoke(&DespawnObj::Despawn);
  Invoke(&DespawnObj::Despawn, time);
}

// Returns the whole game object straight to the pool; unlike LevelsController::DespawnObj, it does
// not touch allObject.
void DespawnObj::Despawn() { Main::Pool()->Despawn(engine::Ref<engine::GameObject>(&gameObject())); }
