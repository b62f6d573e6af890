// GamePlay: each frame's tap, from the screen point to a car driving to its slot, and the car's arrival.
#include <algorithm>

#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/registry/main.h"
#include "framework/sound/sound_manager.h"
#include "game/board/base_car.h"
#include "game/board/bound_map.h"
#include "game/board/levels_controller.h"
#include "game/board/parking_space.h"
#include "game/play/game_play.h"
#include "game/play/pointer.h"

namespace {

// A player aims at the board only once it has been in sight this long, about the quickest a person answers
// what comes into view. A tap sooner after a popup has gone (or started under one, like the next level under
// the closing win popup) is the tail of a quick run of taps on that popup, and stays the popup's.
constexpr double kBoardInSightSeconds = 0.25;

// Where two touch outlines overlap, the car drawn in front (the lower one) takes the tap.
engine::Ref<BaseCar> TouchedCar(glm::vec2 point, uint32_t mask) {
  engine::Ref<BaseCar> front;
  for (const auto& collider : engine::Physics2D::OverlapPointAll(point, mask)) {
    engine::Transform* parent = collider->transform().parent();
    engine::Ref<BaseCar> car = parent ? parent->gameObject().GetComponent<BaseCar>() : nullptr;
    if (car && (!front || car->spriteRenderer->sortingOrder > front->spriteRenderer->sortingOrder))
      front = car;
  }
  return front;
}

}  // namespace

void GamePlay::Update() {
  const engine::Clock& clock = engine::World::Current().clock();
  slowUpdateProc.ProceedOnUpdate(clock.deltaTime());
  // Popups move on real time, whatever the game's time scale.
  if (pointer::IsUnderPopup()) boardCoveredAt_ = clock.unscaledTime();
  if (isShuffle) return;
  const std::optional<glm::vec2> tap = pointer::TapThisFrame();
  if (!tap || pointer::IsOverUI() || clock.unscaledTime() - boardCoveredAt_ < kBoardInSightSeconds) return;
  HandleTap(*tap);
}

void GamePlay::HandleTap(glm::vec2 point) {
  levelCtrl->SpawnTapFx(point);
  const engine::Layers& layers = engine::World::Current().layers();
  if (engine::Physics2D::Raycast(point, glm::vec2(0), 10, layers.GetMask({"ConveyorBelt"}))) return;
  engine::Ref<BaseCar> car = TouchedCar(point, layers.GetMask({"TouchLayer"}));
  if (!car || car->hasLeft()) return;
  if (isShowVip) {
    // Without a free slot the car stays on the board and the paid booster stays armed for the next tap.
    engine::Ref<ParkingSpace> target = parkingCtrl->GetPackTarget();
    if (!target) return;
    isShowVip = false;
    car->SetEnableCollier(false);
    ++countCarMove;
    SendToSlot(*car, *target, {target->transform().position()}, true);
    return;
  }
  if (!car->CheckMove(false)) return;
  engine::Ref<ParkingSpace> target = parkingCtrl->GetPackTarget();
  if (!target) {
    car->SetEnableCollier(true);
    return;
  }
  ++countCarMove;
  auto path =
      boundMap->GetPathMove(glm::vec2(car->transform().position()), car->dirDefault, target->transform());
  if (auto sound = Main::Sound()) sound->Play("car_move_to_pick_up", /*loop=*/false);
  SendToSlot(*car, *target, path.value_or(std::vector<glm::vec3>{target->transform().position()}), false);
}

// The car leaves the board for good: no more taps, no belt, and no longer a mystery to reveal. The pool
// hands the same object out again later, perhaps as another source's mystery car.
void GamePlay::SendToSlot(BaseCar& car, ParkingSpace& target, std::vector<glm::vec3> path, bool vip) {
  const engine::Ref<BaseCar> ref(&car);
  std::erase(listCarOnArea, ref);
  std::erase_if(listMaskCarObj, [&car](const auto& source) { return source.get() == &car; });
  if (car.IDGate >= 0) GetOutConveyor(car);
  auto arrived = engine::Delegate<void()>::Bind(*this, [this, ref, vip] {
    --countCarMove;
    if (vip) parkingCtrl->HideCover();
    if (ref) listCarOnPark.push_back(ref);
    CheckCarInGarage();
    if (!isFilling) FillGuest();
  });
  car.MoveToPark(std::move(path), target, std::move(arrived));
  ShowTut(car.color);
}
