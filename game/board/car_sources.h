// The car sources besides the board: a Garage pushes its next car out whenever its exit is clear; a
// ConveyorBelt carries a looping line of cars left to right across the top of the lot.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "game/board/base_object.h"
#include "game/data/level_data.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine
class BaseCar;

class Garage : public BaseObject, public MaskCarObj {
 public:
  engine::Ref<engine::SpriteRenderer> bgTxt;
  engine::Ref<engine::Transform> spawnPonit;
  std::vector<engine::Ref<engine::Transform>> entrances;
  std::vector<CarInfo> cars;
  engine::Ref<engine::TextMesh> carCountTxt;
  int direct = 0;
  bool haveFront = false;

  void Init(std::vector<CarInfo> cars, int direct);
  bool CheckGenCar() override;
  void SetupCar(BaseCar& car) override;
  glm::vec2 RestingPosition() const override { return rest_; }
  void Describe(engine::Fields& f) override;

 private:
  void ShowNext();
  void OnCarOut() { haveFront = true; }
  glm::vec2 rest_{0};
  engine::Ref<BaseCar> movingOut_;  // the car on its short way out, which the exit rays cannot see yet
};

class ConveyorBelt : public BaseObject {
 public:
  static constexpr float kSpeed = 1;
  static constexpr float kExitX = 7.5f;
  static constexpr float kSpacing = 2.5f;
  static constexpr float kCarDrop = 0.53f;  // cars ride this far below the belt's line
  static constexpr float kWrapX = 18;
  static constexpr float kLoop = 39.59f;
  static constexpr int kMaxCars = 7;

  std::vector<engine::Ref<engine::Transform>> belts;
  std::vector<engine::Ref<BaseCar>> listCarTf;
  std::vector<CarInfo> carInfors;
  int IDGate = 0;
  glm::vec3 dir{0};
  bool isRun = false;
  int recycled = 0;  // cars that have gone round since Init

  void Init(std::vector<CarInfo> cars, int idGate);
  void GenCar(glm::vec3 pos, bool isStart);
  void GetOurCar(BaseCar& car);
  void Update() override;
  void Describe(engine::Fields& f) override;

 private:
  void MoveSegments();
  void Recycle(size_t index);
  glm::vec3 EntryPoint() const;
};
