// (Header only: the test executable takes only *_test.cpp files.)
// What must hold after any frame of play, however the player taps, read from the running game:
//  - seats: for every colour, the guests still to come (the queue list, those on screen included) equal the
//    seats still to fill on cars not yet gone. Those are the cars in the world (on the board, riding a belt,
//    driving to or parked in a slot, or driving off full with none left), the cars still inside garages and
//    the cars a belt has yet to bring on (a car that rides off the belt's end goes back to that list).
//  - slots: no slot is both on the free list and the goal of a car that has left the board; no slot is the
//    goal of two cars; the free list holds open slots, each once.
//  - coins are never negative.
//  - every board object in the world is on the level's list of what it spawned.
//  - the queue moves on while a parked car has a seat for its head.
#pragma once

#include <fmt/format.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/board/base_car.h"
#include "game/board/car_sources.h"
#include "game/board/guest.h"
#include "game/board/levels_controller.h"
#include "game/board/parking_space.h"
#include "game/data/car_data.h"
#include "game/data/game_data.h"
#include "game/play/game_play.h"

namespace monkey {

// The board objects in play, from the level's own list of what it spawned (active ones only: the pool
// keeps the others).
struct Board {
  std::vector<BaseCar*> cars;
  std::vector<Garage*> garages;
  std::vector<ConveyorBelt*> belts;
};

inline Board BoardOf(GamePlay& game) {
  Board board;
  for (const auto& object : game.levelCtrl->allObject) {
    if (!object || !object->isActiveAndEnabled()) continue;
    if (auto* car = dynamic_cast<BaseCar*>(object.get())) {
      board.cars.push_back(car);
    } else if (auto* garage = dynamic_cast<Garage*>(object.get())) {
      board.garages.push_back(garage);
    } else if (auto* belt = dynamic_cast<ConveyorBelt*>(object.get())) {
      board.belts.push_back(belt);
    }
  }
  return board;
}

// Every board object in the world is on the level's list, so that the next level start takes it away.
inline std::optional<std::string> CheckListed(GamePlay& game) {
  std::set<const BaseObject*> listed;
  for (const auto& object : game.levelCtrl->allObject) listed.insert(object.get());
  std::vector<engine::Ref<BaseObject>> objects;
  engine::World::Current().FindObjectsByType<BaseObject>(objects);
  for (const auto& object : objects) {
    if (!listed.count(object.get()))
      return fmt::format("{} is on the board but not on the level's list", object->gameObject().name());
  }
  return std::nullopt;
}

inline int SeatsOfSize(int size) { return int(CarData::Instance()->GetPosSit(size).size()); }

// Per colour (0-based) how many seats wait to be filled, and how many guests wait for one.
struct SeatBook {
  std::map<int, int> seats;
  std::map<int, int> guests;
};

inline SeatBook CountSeats(GamePlay& game, const Board& board) {
  SeatBook book;
  for (int guest : game.totalGuestColor) ++book.guests[guest - 1];
  for (const BaseCar* car : board.cars) book.seats[car->color] += car->GetNumSlotAvailable();
  for (const Garage* garage : board.garages)
    for (const CarInfo& info : garage->cars) book.seats[info.carColor - 1] += SeatsOfSize(info.carSize);
  for (const ConveyorBelt* belt : board.belts)
    for (const CarInfo& info : belt->carInfors) book.seats[info.carColor - 1] += SeatsOfSize(info.carSize);
  return book;
}

inline std::optional<std::string> CheckSeats(GamePlay& game, const Board& board) {
  SeatBook book = CountSeats(game, board);
  std::map<int, int> colours = book.seats;
  for (const auto& [colour, n] : book.guests) colours[colour] += 0;
  for (const auto& [colour, unused] : colours) {
    if (book.seats[colour] != book.guests[colour])
      return fmt::format("colour {}: {} guests to come but {} seats to fill", colour, book.guests[colour],
                         book.seats[colour]);
  }
  return std::nullopt;
}

inline std::optional<std::string> CheckSlots(GamePlay& game, const Board& board) {
  ParkingCtrl& parking = *game.parkingCtrl;
  std::map<const ParkingSpace*, int> free;
  for (const auto& slot : parking.listParkAvailable) {
    if (!slot) return std::string("a free slot that no longer exists");
    if (++free[slot.get()] > 1) return fmt::format("slot {} is on the free list twice", slot->parkId);
    if (!slot->CheckUnlocked()) return fmt::format("slot {} is free but locked", slot->parkId);
  }
  std::map<const ParkingSpace*, int> taken;
  for (const BaseCar* car : board.cars) {
    if (!car->hasLeft()) continue;
    const engine::Ref<ParkingSpace> slot = car->GetPark();
    if (!slot) continue;
    if (free.count(slot.get())) return fmt::format("slot {} is both free and taken", slot->parkId);
    if (++taken[slot.get()] > 1) return fmt::format("slot {} is taken by two cars", slot->parkId);
  }
  return std::nullopt;
}

inline std::optional<std::string> CheckCoins() {
  if (GameData::CoinData() < 0) return fmt::format("coins are {}", GameData::CoinData());
  return std::nullopt;
}

// The level counter moves only by a win: one up in the frame a level was won, else not at all.
class LevelWatch {
 public:
  explicit LevelWatch(GamePlay& game) : level_(game.LevelTotal()), won_(game.isWon()) {}
  std::optional<std::string> Check(GamePlay& game) {
    const int level = game.LevelTotal();
    const bool won = game.isWon();
    const bool winNow = won && !won_;
    const int before = level_;
    level_ = level;
    won_ = won;
    if (winNow) ++wins;
    if (level == before + (winNow ? 1 : 0)) return std::nullopt;
    return fmt::format("the level counter went from {} to {}{}", before, level,
                       winNow ? " with a win" : " without a win");
  }
  int wins = 0;

 private:
  int level_;
  bool won_;
};

// The state of play in a few lines, for the report of a broken rule.
inline std::string DescribePlay(GamePlay& game) {
  std::string out = fmt::format(
      "guests to come {}, on screen {}, cars moving {}, filling {}, shuffle {}, vip {}, "
      "won {}, loss pending {}, free slots {}",
      game.totalGuestColor.size(), game.listCurrGuest.size(), game.countCarMove, game.isFilling,
      game.isShuffle, game.isShowVip, game.isWon(), game.lossPending(), game.parkingCtrl->GetParkAvailable());
  if (!game.listCurrGuest.empty() && game.listCurrGuest.front()) {
    const Guest& head = *game.listCurrGuest.front();
    out += fmt::format("\n  head: colour {} at ({:.2f}, {:.2f}), moving {}", head.color,
                       head.transform().position().x, head.transform().position().y, head.tween.IsActive());
  }
  for (const auto& car : game.listCarOnPark)
    if (car)
      out += fmt::format("\n  parked: colour {}, {} of {} seats taken, moving {}", car->color,
                         car->listGuest.size(), car->posSit.size(), car->tween.IsActive());
  return out;
}

// The queue moves on: while a parked car has a seat for the head guest, a guest boards within a few
// seconds of game time. A queue stuck by a seat it does not take leaves the player nothing that helps.
class QueueWatch {
 public:
  static constexpr double kLimit = 8;
  std::optional<std::string> Check(GamePlay& game, double gameSeconds) {
    const size_t toCome = game.totalGuestColor.size();
    const bool boarded = toCome != toCome_;  // the queue moved on: whoever heads it now has just come up
    toCome_ = toCome;
    if (boarded || !HeadHasSeat(game)) {
      waited_ = 0;
      return std::nullopt;
    }
    waited_ += gameSeconds;
    if (waited_ < kLimit) return std::nullopt;
    return fmt::format("the head guest (colour {}) has waited {:.1f} s by a parked car with a free seat",
                       game.listCurrGuest.front()->color, waited_);
  }

 private:
  static bool HeadHasSeat(GamePlay& game) {
    if (game.listCurrGuest.empty() || !game.listCurrGuest.front()) return false;
    const int colour = game.listCurrGuest.front()->color;
    for (const auto& car : game.listCarOnPark)
      if (car && car->color == colour && !car->CheckAllPosSit()) return true;
    return false;
  }
  double waited_ = 0;
  size_t toCome_ = 0;
};

}  // namespace monkey
