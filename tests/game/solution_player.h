// (Header only.) Plays a level's winning tap order through the running game: each tap lands on a screen
// point, and waits as a player would for a free slot, for a garage to let its car out, or for a belt car to
// come into view. `Run` is the game being played: GameRun, or anything with the same Step, RunUntil,
// TapWorld, game(), frame(), Sounds() and t.world().
#pragma once

#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/physics/physics_2d.h"
#include "game/board/car_sources.h"
#include "tests/game/game_fixture.h"

namespace tests {

template <class Run>
class BasicSolutionPlayer {
 public:
  BasicSolutionPlayer(Run& run, const std::string& set, int level) : run_(run) {
    std::ifstream file(RepositoryAssets().parent_path() / "tests/levels/solutions" / set /
                       ("Level" + std::to_string(level) + ".json"));
    file >> taps_;
    auto game = run.game();
    boardCars_ = game->listCarOnArea;
    for (const auto& source : game->listMaskCarObj) {
      if (auto garage = engine::Ref<Garage>(dynamic_cast<Garage*>(source.get()))) {
        garages_.push_back({garage, int(garage->cars.size())});
      }
    }
    for (const auto& belt : game->listConveyorBelt) {
      Belt b{belt, {}, 0};
      for (size_t i = 0; i < belt->listCarTf.size() + belt->carInfors.size(); ++i) b.ids.push_back(int(i));
      belts_.push_back(b);
    }
  }

  // Plays every tap; false (with the reason in `failure`) when a tap could not be made in time.
  bool PlayAll() {
    for (size_t i = 0; i < taps_.size(); ++i) {
      if (!Play(taps_[i])) {
        failure += " at tap " + std::to_string(i) + " " + taps_[i].dump();
        return false;
      }
    }
    return true;
  }
  std::string failure;

 private:
  struct GarageState {
    engine::Ref<Garage> garage;
    int total;
  };
  struct Belt {
    engine::Ref<ConveyorBelt> belt;
    std::deque<int> ids;  // the belt's cars by their index in the level, front first, then those to come
    int seenRecycled;
  };

  bool Play(const nlohmann::json& tap) {
    if (tap.contains("car")) {
      const auto& p = tap["point"];
      return TapUntilGone(boardCars_.at(tap["car"].get<size_t>()),
                          {p["x"].get<float>(), p["y"].get<float>()});
    }
    if (tap.contains("garage"))
      return PlayGarage(garages_.at(tap["garage"].get<size_t>()), tap["release"].get<int>());
    return PlayBelt(belts_.at(tap["belt"].get<size_t>()), tap["index"].get<int>());
  }

  // Taps until the car sets off: a full lot or a car still in the way makes the player wait and try again.
  bool TapUntilGone(engine::Ref<BaseCar> car, glm::vec2 point) {
    for (int attempt = 0; attempt < 80; ++attempt) {
      if (car->hasLeft()) return true;
      if (WaitForSlot()) run_.TapWorld(point);
      if (car->hasLeft()) return true;
      Wait(0.25);
    }
    car->SetEnableCollier(false);
    for (const auto& hit : engine::Physics2D::RaycastAll(glm::vec2(car->transform().position()),
                                                         glm::vec2(car->directArrow->up()), 20,
                                                         run_.t.world().layers().GetMask({"CarObstacle"}))) {
      failure += hit.transform->gameObject().name() + " at " + std::to_string(hit.transform->position().x) +
                 "," + std::to_string(hit.transform->position().y) + "; ";
    }
    car->SetEnableCollier(true);
    failure +=
        "the car never left (colour " + std::to_string(car->color) + ", at " +
        std::to_string(car->transform().position().x) + ", " + std::to_string(car->transform().position().y) +
        ", bumps " + std::to_string(std::ranges::count(run_.Sounds(), "car_blocked")) + ", free slots " +
        std::to_string(game()->parkingCtrl->GetParkAvailable()) + ", in list " +
        std::to_string(std::count(game()->listCarOnArea.begin(), game()->listCarOnArea.end(), car)) + ")";
    return false;
  }

  bool WaitForSlot() {
    auto game = run_.game();
    return run_.RunUntil(
        [&] {
          Track();
          return game->parkingCtrl->GetParkAvailable() > 0;
        },
        30);
  }

  void Wait(double seconds) {
    for (double s = 0; s < seconds; s += run_.frame()) {
      run_.Step();
      Track();
    }
  }

  bool PlayGarage(GarageState& state, int release) {
    auto game = run_.game();
    const bool out = run_.RunUntil(
        [&] {
          Track();
          return state.total - int(state.garage->cars.size()) > release && state.garage->haveFront;
        },
        60);
    if (!out) {
      failure = "the garage kept its car";
      return false;
    }
    Wait(0.2);  // the short move out of the garage
    engine::Ref<BaseCar> nearest;
    const glm::vec2 entrance = glm::vec2(state.garage->entrances[0]->position());
    for (const auto& car : game->listCarOnArea) {
      const float d = glm::distance(glm::vec2(car->transform().position()), entrance);
      if (!nearest || d < glm::distance(glm::vec2(nearest->transform().position()), entrance)) nearest = car;
    }
    if (!nearest) return false;
    return TapUntilGone(nearest, glm::vec2(nearest->startPos));
  }

  bool PlayBelt(Belt& b, int index) {
    for (double waited = 0; waited < 90; waited += run_.frame()) {
      Track();
      const auto at = std::find(b.ids.begin(), b.ids.end(), index);
      const size_t place = size_t(at - b.ids.begin());
      if (at != b.ids.end() && place < b.belt->listCarTf.size()) {
        engine::Ref<BaseCar> car = b.belt->listCarTf[place];
        const glm::vec2 p = glm::vec2(car->transform().position());
        if (std::abs(p.x) < 5.0f && game()->parkingCtrl->GetParkAvailable() > 0) {
          run_.TapWorld(p);
          Track();
          if (car->hasLeft()) {
            b.ids.erase(std::find(b.ids.begin(), b.ids.end(), index));
            return true;
          }
        }
      }
      run_.Step();
    }
    failure = "the belt car never came";
    return false;
  }

  // Follows the belts' round trips: a car that goes round moves from the front to the back.
  void Track() {
    for (Belt& b : belts_) {
      for (; b.seenRecycled < b.belt->recycled; ++b.seenRecycled) {
        b.ids.push_back(b.ids.front());
        b.ids.pop_front();
      }
    }
  }

  engine::Ref<GamePlay> game() { return run_.game(); }

  Run& run_;
  nlohmann::json taps_;
  std::vector<engine::Ref<BaseCar>> boardCars_;
  std::vector<GarageState> garages_;
  std::vector<Belt> belts_;
};

using SolutionPlayer = BasicSolutionPlayer<GameRun>;

}  // namespace tests
