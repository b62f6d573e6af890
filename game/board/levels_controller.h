// LevelsController: turns a level file into board objects taken from the pool, tracks every board object
// it spawned so that the next level start can return them all, and spawns the short-lived effects.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/data/level_data.h"

namespace engine {
class GameObject;
}
class BaseCar;
class BaseObject;
class ConveyorBelt;
class Garage;
class GamePlay;
class Guest;

class LevelsController : public engine::Component {
 public:
  static constexpr int MaxLevel = 150;

  engine::Ref<BaseCar> carPref;
  std::vector<engine::Ref<Garage>> garagePrefs;
  engine::Ref<Guest> guestPref;
  engine::Ref<ConveyorBelt> conveyorPref;
  engine::Ref<engine::GameObject> coinEffectPref;
  engine::Ref<engine::GameObject> effectColliePref;
  engine::Ref<engine::GameObject> tapScreenPref;
  engine::Ref<engine::GameObject> Tutorial;
  std::vector<engine::Ref<BaseObject>> allObject;
  bool easyLevel = false;

  void SpawnLevel(int levelGame, GamePlay& gamePlay);
  engine::Ref<Guest> SpawnGuest(glm::vec2 pos);
  engine::Ref<BaseCar> SpawnCar();
  void SpawnCoinFx(glm::vec2 at) { SpawnFx(coinEffectPref, at); }
  void SpawnTapFx(glm::vec2 at) { SpawnFx(tapScreenPref, at); }
  void SpawnCollieFx(glm::vec2 at) { SpawnFx(effectColliePref, at); }
  void DespawnObj(BaseObject& object);
  void DespawnAll();

  // The asset path of a level of the set in use.
  std::string LevelPath(int level) const;
  // The level as loaded and checked; a missing or invalid one is logged and the next valid one taken.
  std::optional<LevelData> LoadPlayable(int level) const;

  void Describe(engine::Fields& f) override;

 private:
  std::optional<LevelData> Load(int level) const;
  void SpawnFx(const engine::Ref<engine::GameObject>& prefab, glm::vec2 at);
  void SpawnCars(const LevelData& level, GamePlay& gamePlay);
  void SpawnGarages(const LevelData& level, GamePlay& gamePlay);
  void SpawnBelts(const LevelData& level, GamePlay& gamePlay);
};

// On an effect: returns its object to the pool `time` seconds after each hand-out.
class DespawnObj : public engine::Component {
 public:
  float time = 1;
  void OnEnable() override;
  void Despawn();
  void Describe(engine::Fields& f) override { BindTime(f); }

 private:
  void BindTime(engine::Fields& f);
};
