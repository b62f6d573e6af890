/*
 * Plays a level as a chain of settled states, one tap at a time. A tap takes the car off the board
 * and arrive() then parks it, lets garages out, reveals mystery cars and boards the queue, in that
 * order. All these steps read present_, so it must be up to date before arrive() runs.
 */
#include "game.h"

namespace levels {

Game::Game(const BoardModel& model) : Game(model, model.guests) {}

// The model is held by reference and must outlive the game. Garages start with no car in front;
// the first comes out on the first arrival.
Game::Game(const BoardModel& model, std::vector<int> guests) : model_(model), guests_(std::move(guests)) {
  for (int i = 0; i < model.board_count; ++i) present_.set(i);
  for (const auto& belt : model.belt_cars)
    for (int id : belt) on_belt_.set(id);
  garage_next_.assign(model.garage_cars.size(), 0);
  garage_waiting_.assign(model.garage_cars.size(), -1);
}

bool Game::is_free(int id) const {
  if (on_belt_.test(id)) return true;
  // Masking with present_ means a car that has left no longer blocks.
  return present_.test(id) && (model_.blockers[id] & present_).none();
}

std::vector<int> Game::free_cars() const {
  std::vector<int> out;
  for (int id = 0; id < int(model_.cars.size()); ++id)
    if (is_free(id)) out.push_back(id);
  return out;
}

std::vector<int> Game::tappable() const {
  if (!slot_open()) return {};
  return free_cars();
}

bool Game::colour_known(int id) const {
  const ModelCar& c = model_.cars[id];
  return !c.mystery || revealed_.test(id);
}

// Does not check the move itself: the id must come from tappable().
void Game::tap(int id) {
  present_.reset(id);
  on_belt_.reset(id);
  tapped_.set(id);
  // Emptying the place before the garage lets release_garage_cars() send out the next car within
  // this same tap.
  for (auto& w : garage_waiting_)
    if (w == id) w = -1;
  arrive(id);
}

// On arrival the car parks, the garages and the mystery cars are checked, then the queue boards.
void Game::arrive(int id) {
  parked_.push_back({id, model_.cars[id].colour, model_.cars[id].seats});
  // Garage cars come out before the reveal because a new one may cover a mystery car.
  release_garage_cars();
  reveal_mystery_cars();
  board();
}

void Game::release_garage_cars() {
  for (size_t g = 0; g < garage_next_.size(); ++g) {
    if (garage_waiting_[g] >= 0 || garage_next_[g] >= int(model_.garage_cars[g].size())) continue;
    int id = model_.garage_cars[g][garage_next_[g]++];
    garage_waiting_[g] = id;
    present_.set(id);
  }
}

void Game::reveal_mystery_cars() {
  for (int id = 0; id < model_.board_count; ++id)
    if (model_.cars[id].mystery && present_.test(id) && (model_.reveal_blockers[id] & present_).none())
      revealed_.set(id);
}

// The head guest boards the earliest parked car of their colour with a free seat; a full car leaves.
void Game::board() {
  // Boarding stops at the first guest with no matching car, so with red then blue waiting and only
  // a blue car parked, nobody boards.
  while (boarded_ < int(guests_.size())) {
    int colour = guests_[boarded_];
    auto car = parked_.begin();
    while (car != parked_.end() && !(car->colour == colour && car->free_seats > 0)) ++car;
    if (car == parked_.end()) return;
    ++boarded_;
    if (--car->free_seats == 0) parked_.erase(car);
  }
}

void Game::add_guest(int colour) {
  guests_.push_back(colour);
  board();
}

std::vector<int> Game::waiting_guests(int limit) const {
  std::vector<int> out;
  for (int i = boarded_; i < int(guests_.size()) && int(out.size()) < limit; ++i) out.push_back(guests_[i]);
  return out;
}

}  // namespace levels
