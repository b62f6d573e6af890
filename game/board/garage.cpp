/*
 * Holds a queue of cars and lets them out one at a time. CheckGenCar only tells whether the next
 * car can leave; SetupCar releases it and relies on that answer, since it uses spawnPonit and the
 * front of the queue unchecked. Init has to run after the garage is placed, because it takes the
 * resting position and draw order from the transform.
 */
#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/board/base_car.h"
#include "game/board/car_sources.h"
#include "game/data/car_data.h"

void Garage::Describe(engine::Fields& f) {
  f("bgTxt", bgTxt)("spawnPonit", spawnPonit)("entrances", entrances)("carCountTxt", carCountTxt);
}

void Garage::Init(std::vector<CarInfo> newCars, int newDirect) {
  cars = std::move(newCars);
  direct = newDirect;
  rest_ = glm::vec2(transform().position());
  // In front of the car waiting inside it, in the same order as the cars around it.
  if (auto body = GetComponent<engine::SpriteRenderer>()) body->sortingOrder = int(rest_.y * -100) + 50;
  tween.Kill();
  movingOut_ = nullptr;
  ShowNext();
  haveFront = true;
}

void Garage::ShowNext() {
  if (carCountTxt) carCountTxt->text = fmt::format("{}", cars.size());
  if (!cars.empty() && bgTxt) {
    const auto& paths = CarData::Instance()->spriteBgTxt;
    // Colours in the level data count from 1. A colour outside the sprite list, like an empty
    // queue, leaves the previous background in place, though the number above is still updated.
    const int c = cars.front().carColor - 1;
    if (c >= 0 && c < int(paths.size()))
      bgTxt->sprite = engine::Assets::Current().Load<engine::Sprite>(paths[c]);
  }
}

bool Garage::CheckGenCar() {
  if (cars.empty() || !haveFront || !spawnPonit || spawnPonit->childCount() == 0) return false;
  // The car released last is still between the spawn point and the entrance, behind the rays' origins.
  if (movingOut_ && movingOut_->tween.IsActive() && !movingOut_->hasLeft()) return false;
  // The line from the spawn point to its first child gives the direction of every ray, so that
  // child must lie on the way out. A single hit from any child's position keeps the car inside.
  const glm::vec2 exit = glm::vec2(spawnPonit->GetChild(0)->position() - spawnPonit->position());
  const uint32_t mask = engine::World::Current().layers().GetMask({"CarObstacle"});
  for (engine::Transform* origin : spawnPonit->children()) {
    if (engine::Physics2D::Raycast(glm::vec2(origin->position()), exit, 20, mask)) return false;
  }
  return true;
}

void Garage::SetupCar(BaseCar& car) {
  // Cleared before MoveFromGarage, which calls OnCarOut at once and not when its tween ends.
  // Cleared after that call, it would stay false and CheckGenCar would hold back the remaining
  // cars.
  haveFront = false;
  car.transform().SetPosition(glm::vec3(glm::vec2(spawnPonit->position()), 0));
  const CarInfo next = cars.front();
  // The car takes the garage's direction, not the one in its own entry, and gate -1 makes it a
  // board car.
  car.Init(next.carColor - 1, next.carSize, direct, -1, next.isMysteryCar);
  const size_t entrance = next.carSize > 1 && entrances.size() > 1 ? 1 : 0;
  movingOut_ = engine::Ref<BaseCar>(&car);
  car.MoveFromGarage(glm::vec2(entrances[entrance]->position()),
                     engine::Delegate<void()>(this, &Garage::OnCarOut));
  cars.erase(cars.begin());
  ShowNext();
}
