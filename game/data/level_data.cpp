/*
 * Decides whether a level can be played, reporting the first problem found as text that names the
 * entry, such as GarageInfo[1].cars[0]. CheckLevel passes the cars of the board, garages and belts
 * through the same checks, which add up seats per colour in one shared array. It then counts the
 * guests per colour and requires both counts to agree.
 */
#include "game/data/level_data.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace {

// Indexed by car size 0 to 2.
constexpr std::array<int, 3> kSeats = {4, 6, 10};

bool Finite(const Position& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Checks one car's fields and adds its seats to the per-colour count.
std::optional<std::string> CheckCar(const CarInfo& car, const std::string& where, std::array<int, 9>& seats) {
  if (car.carColor < 1 || car.carColor > 8)
    return fmt::format("{}: colour {} is not 1 to 8", where, car.carColor);
  if (car.carSize < 0 || car.carSize > 2) return fmt::format("{}: size {} is not 0 to 2", where, car.carSize);
  if (car.carDirection < 0 || car.carDirection > 7) {
    return fmt::format("{}: direction {} is not 0 to 7", where, car.carDirection);
  }
  if (!Finite(car.carPosition)) return fmt::format("{}: position is not a finite point", where);
  // Must stay after the checks above, since both indices come from the level file. A car of colour
  // 3 and size 2 adds 10 to seats[3].
  seats[car.carColor] += kSeats[car.carSize];
  return std::nullopt;
}

std::optional<std::string> CheckCars(const std::vector<CarInfo>& cars, const std::string& where,
                                     std::array<int, 9>& seats) {
  for (size_t i = 0; i < cars.size(); ++i) {
    if (auto error = CheckCar(cars[i], fmt::format("{}[{}]", where, i), seats)) return error;
  }
  return std::nullopt;
}

}  // namespace

// An unknown size has no seats rather than reading past the table.
int SeatsOfSize(int size) { return size >= 0 && size < 3 ? kSeats[size] : 0; }

std::optional<std::string> CheckLevel(const LevelData& level) {
  // Nine entries let colours 1 to 8 index directly; entry 0 stays unused.
  std::array<int, 9> seats{};
  if (auto error = CheckCars(level.CarInfo, "CarInfo", seats)) return error;
  for (size_t g = 0; g < level.GarageInfo.size(); ++g) {
    const GarageInfo& garage = level.GarageInfo[g];
    if (garage.direction < 0 || garage.direction > 7) {
      return fmt::format("GarageInfo[{}]: direction {} is not 0 to 7", g, garage.direction);
    }
    if (!Finite(garage.garagePosition))
      return fmt::format("GarageInfo[{}]: position is not a finite point", g);
    if (auto error = CheckCars(garage.cars, fmt::format("GarageInfo[{}].cars", g), seats)) return error;
  }
  for (size_t b = 0; b < level.ConveyorBeltInfo.size(); ++b) {
    const ConveyorBeltInfo& belt = level.ConveyorBeltInfo[b];
    if (!Finite(belt.conveyorBeltPosition)) {
      return fmt::format("ConveyorBeltInfo[{}]: position is not a finite point", b);
    }
    if (auto error = CheckCars(belt.cars, fmt::format("ConveyorBeltInfo[{}].cars", b), seats)) return error;
  }
  std::array<int, 9> guests{};
  for (size_t i = 0; i < level.GuestColor.size(); ++i) {
    const int c = level.GuestColor[i];
    if (c < 1 || c > 8) return fmt::format("GuestColor[{}]: colour {} is not 1 to 8", i, c);
    ++guests[c];
  }
  // One car of size 0 and one of size 1 in colour 2 need exactly 4 + 6 = 10 guests of colour 2.
  for (int c = 1; c <= 8; ++c) {
    if (guests[c] != seats[c]) {
      return fmt::format("colour {} has {} guests for {} seats", c, guests[c], seats[c]);
    }
  }
  // Reached with no guests only when there are no cars either, as any seat would have failed the
  // comparison above.
  if (level.GuestColor.empty()) return std::string("the level has no guests");
  return std::nullopt;
}
