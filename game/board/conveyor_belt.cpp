/*
 * Moves a row of cars to the right each frame and feeds those that reach the exit back in at the
 * left. carInfors is the queue of waiting cars and listCarTf the row on the belt: GenCar takes an
 * entry from the first and adds a car to the second, and Recycle does the reverse before it
 * refills the row. Update does nothing until Init has set isRun.
 */
#include <optional>

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/board/base_car.h"
#include "game/board/car_sources.h"
#include "game/board/levels_controller.h"
#include "game/play/game_play.h"

void ConveyorBelt::Describe(engine::Fields& f) { f("belts", belts); }

void ConveyorBelt::Init(std::vector<CarInfo> cars, int idGate) {
  carInfors = std::move(cars);
  IDGate = idGate;
  listCarTf.clear();
  recycled = 0;
  const glm::vec3 at = transform().position();
  // Counted before the loop, because each GenCar shortens carInfors. Six cars are placed at x 7.5,
  // 5, 2.5, 0, -2.5 and -5, the front of the queue nearest the exit.
  const size_t first = std::min<size_t>(carInfors.size(), 6);
  for (size_t k = 0; k < first; ++k) GenCar({kExitX - kSpacing * float(k), at.y - kCarDrop, 0}, true);
  isRun = true;
}

glm::vec3 ConveyorBelt::EntryPoint() const {
  const glm::vec3 at = transform().position();
  return {at.x - kExitX, at.y - kCarDrop, 0};
}

void ConveyorBelt::GenCar(glm::vec3 pos, bool isStart) {
  if (carInfors.empty()) return;
  engine::Ref<BaseCar> car = GamePlay::Instance()->levelCtrl->SpawnCar();
  // With the last car at -4 the refill would start at -6.5 and is moved to -7.5; with the last car
  // at -6 it starts at -8.5 and stays there.
  if (!isStart && pos.x > -kExitX) pos.x = -kExitX;  // a refill never appears right of the entry tunnel
  car->transform().SetPosition(pos);
  const CarInfo next = carInfors.front();
  car->Init(next.carColor - 1, next.carSize, next.carDirection, IDGate, next.isMysteryCar);
  carInfors.erase(carInfors.begin());
  listCarTf.push_back(car);
}

// The car's entry does not return to carInfors, so it never comes round again. Its place is filled
// at the next Recycle, or by Update once the row is empty.
void ConveyorBelt::GetOurCar(BaseCar& car) { std::erase(listCarTf, engine::Ref<BaseCar>(&car)); }

void ConveyorBelt::Update() {
  if (!isRun) return;
  dir = glm::vec3(kSpeed, 0, 0) * engine::World::Current().clock().deltaTime();
  MoveSegments();
  if (listCarTf.empty()) {
    GenCar(EntryPoint(), false);
    return;
  }
  // Each car moves once per frame; the one that reached the exit is recycled after the walk, so that
  // removing it and refilling the line cannot make the walk skip or repeat a car.
  std::optional<size_t> leaving;
  for (size_t i = 0; i < listCarTf.size(); ++i) {
    BaseCar& car = *listCarTf[i];
    if (car.transform().position().x < kExitX) {
      car.transform().Translate(dir);
    } else if (!leaving) {
      // Only the first car found at the exit is noted; a second one waits there for a later frame.
      leaving = i;
    }
  }
  if (leaving) Recycle(*leaving);
}

void ConveyorBelt::MoveSegments() {
  for (const auto& segment : belts) {
    if (segment->localPosition().x < kWrapX) {
      segment->Translate(dir);
    } else {
      segment->Translate(glm::vec3(-kLoop, 0, 0));
    }
  }
}

void ConveyorBelt::Recycle(size_t index) {
  engine::Ref<BaseCar> car = listCarTf[index];
  // Queued before the refill, so that a belt with nobody waiting can bring the same car back. The
  // colour goes back to counting from 1, which GenCar undoes, and the mystery flag is dropped.
  carInfors.push_back({car->color + 1, car->size, {}, car->dirDefault, false});
  listCarTf.erase(listCarTf.begin() + long(index));
  GamePlay::Instance()->levelCtrl->DespawnObj(*car);
  ++recycled;
  // Also makes up for cars taken by GetOurCar: with 4 cars left it adds up to 3, each placed from
  // the one added before it.
  const int refill = kMaxCars - int(listCarTf.size());
  for (int n = 0; n < refill && !carInfors.empty(); ++n) {
    const glm::vec3 behind = listCarTf.empty()
                                 ? EntryPoint()
                                 : listCarTf.back()->transform().position() - glm::vec3(kSpacing, 0, 0);
    GenCar(behind, false);
  }
}
