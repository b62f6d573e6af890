// GamePlay: the car sources (garages and mystery cars) after every arrival, and the belts.
#include <algorithm>

#include "game/board/base_car.h"
#include "game/board/car_sources.h"
#include "game/board/levels_controller.h"
#include "game/play/game_play.h"

void GamePlay::CheckCarInGarage() {
  // The walk uses a copy, so a change to listMaskCarObj during spawning or set-up cannot upset it.
  const std::vector<engine::Ref<engine::Component>> sources = listMaskCarObj;
  for (const auto& entry : sources) {
    auto* source = dynamic_cast<MaskCarObj*>(entry.get());
    // Entries that are no MaskCarObj, or have no car to give now, are passed over; each remaining
    // source adds one car per call.
    if (!source || !source->CheckGenCar()) continue;
    engine::Ref<BaseCar> car = levelCtrl->SpawnCar();
    source->SetupCar(*car);
    listCarOnArea.push_back(car);
  }
}

// Hands the car to the first belt with its gate number; with no match nothing happens.
void GamePlay::GetOutConveyor(BaseCar& car) {
  for (const auto& belt : listConveyorBelt) {
    if (belt->IDGate == car.IDGate) {
      belt->GetOurCar(car);
      return;
    }
  }
}

void GamePlay::StopAllConveyor(bool isEnable) {
  countStopAllConveyor += isEnable ? -1 : 1;
  if (countStopAllConveyor > 1) return;
  for (const auto& belt : listConveyorBelt) belt->isRun = isEnable;
}
