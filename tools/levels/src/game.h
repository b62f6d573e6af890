// The rules of a level at rest: which cars may leave, where a tapped car parks, how the queue boards,
// when a garage lets its next car out, when a mystery car shows its colour, and when the level is won
// or lost. Motion and timing are left out; taps happen only when everything has settled.
#pragma once
#include <vector>

#include "board_model.h"

namespace levels {

struct ParkedCar {
  int id = 0, colour = 0, free_seats = 0;
};

class Game {
 public:
  explicit Game(const BoardModel& model);
  Game(const BoardModel& model, std::vector<int> guests);

  // A car that is on the board (or on a belt) and whose way out is clear.
  bool is_free(int id) const;
  std::vector<int> free_cars() const;
  bool slot_open() const { return int(parked_.size()) < kSlots; }
  // Free cars when a slot is open, else none: the taps that send a car to a slot.
  std::vector<int> tappable() const;
  // Whether the player can see the car's colour.
  bool colour_known(int id) const;

  // Sends a tappable car to the lowest free slot and lets the queue board.
  void tap(int id);
  // Appends a guest at the tail of the queue and lets the queue board (used to build queues).
  void add_guest(int colour);

  bool won() const { return boarded_ == int(guests_.size()); }
  bool lost() const { return !won() && tappable().empty(); }

  const std::vector<ParkedCar>& parked() const { return parked_; }
  // The guests not yet boarded, head first (the first 14 are visible).
  std::vector<int> waiting_guests(int limit) const;
  const std::vector<int>& guests() const { return guests_; }
  const BoardModel& model() const { return model_; }
  bool present(int id) const { return present_.test(id); }

 private:
  void arrive(int id);
  void release_garage_cars();
  void reveal_mystery_cars();
  void board();

  const BoardModel& model_;
  std::vector<int> guests_;
  int boarded_ = 0;
  CarSet present_;  // on the board: board cars, and garage cars that have come out
  CarSet on_belt_;
  CarSet tapped_;
  CarSet revealed_;
  std::vector<int> garage_next_;     // index of the next car to come out
  std::vector<int> garage_waiting_;  // id of the car standing before the garage, or -1
  std::vector<ParkedCar> parked_;
};

}  // namespace levels
