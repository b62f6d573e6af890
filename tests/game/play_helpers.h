// (Header only.) Moves a player makes in the tests: tapping a car where only it can take the tap, filling
// the lot with cars the queue does not want.
#pragma once

#include <algorithm>

#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/guest.h"
#include "tests/game/game_fixture.h"

namespace tests {

// The car in front at a point, as the game picks it.
inline engine::Ref<BaseCar> FrontCarAt(GamePlay& game, glm::vec2 p) {
  engine::Ref<BaseCar> front;
  for (const auto& car : game.listCarOnArea) {
    if (!car->colliderTouch->isActiveAndEnabled() || !car->colliderTouch->OverlapPoint(p)) continue;
    if (!front || car->spriteRenderer->sortingOrder > front->spriteRenderer->sortingOrder) front = car;
  }
  return front;
}

// Whether the car's way out is clear, leaving the board as it was.
inline bool IsClear(BaseCar& car) {
  const bool clear = car.CheckMove(true);
  car.SetEnableCollier(true);
  return clear;
}

// Taps a clear board car that matches `want` and that takes a tap at its centre; null when there is none.
template <class Want>
engine::Ref<BaseCar> TapClearCar(GameRun& run, Want want) {
  auto game = run.game();
  const auto cars = game->listCarOnArea;
  for (const auto& car : cars) {
    if (!want(*car) || car->IDGate >= 0 || !IsClear(*car) || FrontCarAt(*game, car->startPos) != car)
      continue;
    run.TapWorld(car->startPos);
    if (car->hasLeft()) return car;
  }
  return nullptr;
}

// Sends cars the head guest cannot take to the slots until none is free.
inline bool FillWithUnwantedCars(GameRun& run) {
  auto game = run.game();
  while (game->parkingCtrl->GetParkAvailable() > 0) {
    const int head = game->listCurrGuest.front()->color;
    if (!TapClearCar(run, [&](const BaseCar& car) { return car.color != head; })) return false;
  }
  return true;
}

}  // namespace tests
