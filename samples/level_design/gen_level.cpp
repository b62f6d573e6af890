/*
 * Builds a level record from the cars placed below the generator. SaveLevel collects the cars
 * inside the rectangle, checks the settings, then writes one car record per car and a guest queue
 * as long as all their seats together. CarsInBox and DrawCaptureBox work out the same centre, so
 * the green box shows what is captured; a change to one must be made in the other.
 */
#include "samples/level_design/gen_level.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "framework/debug/gizmos.h"
#include "game/board/base_car.h"

namespace {

// Walks depth first: a child's own cars come before those of its descendants, and cars on the
// parent itself are not taken. This order becomes the order of the cars in the saved level.
void CollectCars(const engine::Transform& parent, std::vector<engine::Ref<BaseCar>>& out) {
  for (engine::Transform* child : parent.children()) {
    std::vector<engine::Ref<BaseCar>> own;
    child->gameObject().GetComponents(own);
    out.insert(out.end(), own.begin(), own.end());
    CollectCars(*child, out);
  }
}

bool IsLevelColour(int colour) { return colour >= 1 && colour <= 8; }

}  // namespace

int SeatsOfCar(int size) {
  if (size == 0) return 4;
  if (size == 1) return 6;
  return 10;
}

// With 24 places, 10 seats and startAt 20, the run is moved to 14 and fills places 14 to 23; with
// startAt 10 it stays at 10 and fills 10 to 19.
std::vector<int> ColourQueue(int count, int startAt, int seats, int mine, int theirs) {
  std::vector<int> queue(static_cast<size_t>(std::max(count, 0)), theirs);
  // The inner max keeps the upper bound at 0 when there are fewer places than seats, as clamp
  // needs a bound not below the lower one.
  const int first = std::clamp(startAt, 0, std::max(count - seats, 0));
  const int end = std::min(first + seats, count);
  std::fill(queue.begin() + first, queue.begin() + end, mine);
  return queue;
}

void GenLevel::Awake() { engine::DontDestroyOnLoad(gameObject()); }

std::vector<engine::Ref<BaseCar>> GenLevel::CarsInBox() const {
  std::vector<engine::Ref<BaseCar>> cars;
  CollectCars(transform(), cars);
  const glm::vec2 centre = glm::vec2(transform().position()) + _offset;
  const glm::vec2 low = centre - _boxSize / 2.0f, high = centre + _boxSize / 2.0f;
  // Only the car's position counts, not its extent, and z is ignored.
  std::erase_if(cars, [&](const engine::Ref<BaseCar>& car) {
    const glm::vec2 p(car->transform().position());
    return p.x < low.x || p.x > high.x || p.y < low.y || p.y > high.y;
  });
  return cars;
}

std::optional<std::string> GenLevel::SaveLevel() {
  std::optional<std::string> error;
  const auto cars = CarsInBox();
  if (!IsLevelColour(myColor) || !IsLevelColour(theirColor)) {
    error = fmt::format("the colours must be 1 to 8, not {} and {}", myColor, theirColor);
  } else if (!Mycar || std::find(cars.begin(), cars.end(), Mycar) == cars.end()) {
    // This branch is reached for an empty Mycar too, so the name is read only after testing it.
    error = Mycar ? fmt::format("the chosen car \"{}\" is not inside the capture rectangle",
                                Mycar->gameObject().name())
                  : std::string("no car is chosen (Mycar)");
  }
  if (error) {
    engine::log::Error("GenLevel \"{}\": {}; the last level stays as it was", gameObject().name(), *error);
    return error;
  }
  // The record is built in a local and moved into LevelEditor at the very end.
  Root root;
  LevelData& level = root.LevelData;
  for (const auto& car : cars) {
    const glm::vec3 p = car->transform().position();
    level.CarInfo.push_back({.carColor = car == Mycar ? myColor : theirColor,
                             .carSize = car->size,
                             .carPosition = {p.x, p.y, 0},
                             .carDirection = car->dirDefault});
    // The zeros only count places; ColourQueue below replaces them. Cars of sizes 0 and 1 give 4 +
    // 6 = 10 places.
    level.GuestColor.insert(level.GuestColor.end(), SeatsOfCar(car->size), 0);
  }
  // Mycar is known to be among the cars, so the queue has at least its seats. With 10 places, 6
  // seats and MycolorStartAt 10, its guests take places 4 to 9.
  level.GuestColor = ColourQueue(static_cast<int>(level.GuestColor.size()), MycolorStartAt,
                                 SeatsOfCar(Mycar->size), myColor, theirColor);
  level.ParkingSpaceInit = 4;
  LevelEditor = std::move(root);
  return std::nullopt;
}

void GenLevel::DrawCaptureBox() const {
  Zorv::Gizmos::color = engine::Color{0, 1, 0, 1};
  const glm::vec3 centre = transform().position() + glm::vec3(_offset, 0);
  Zorv::GizmosExtensions::DrawWireCube(centre, glm::vec3(_boxSize, 0));
}

void GenLevel::Describe(engine::Fields& f) {
  f("Mycar", Mycar)("myColor", myColor)("theirColor", theirColor)("MycolorStartAt", MycolorStartAt)(
      "_boxSize", _boxSize)("_offset", _offset);
}
