// Colours and queue: every car gets a colour, and the guest queue is written down while a planned
// game is played, so that the level comes with a tap order that wins it with four slots.
#pragma once
#include <vector>

#include "board_model.h"
#include "level.h"
#include "rng.h"

namespace levels {

struct PlanParams {
  int colours = 4;
  int hold = 2;              // the plan taps until this many cars wait in slots, then calls guests
  double dig = 0.3;          // chance the plan taps the free car that blocks most others
  double late = 0.3;         // chance the guests called are for a car other than the longest waiting
  double split = 0.2;        // chance a car's guests come in two runs
  double pair_colour = 0.4;  // chance a mirror pair shares a colour
  bool distinct = false;     // every car its own colour (the first level)
};

struct Plan {
  std::vector<int> taps;  // model car ids in order
};

// Colours all cars of the level (board, garages, belts).
void colour_cars(Level& level, const std::vector<int>& partners, const PlanParams& params, Rng& rng);

// Writes level.guests from a planned game and returns its taps; false when the plan got stuck.
bool plan_queue(Level& level, const PlanParams& params, Rng& rng, Plan& plan);

// Plays the taps on the level's own queue; true when every tap is allowed and the level is won.
bool replay_wins(const BoardModel& model, const std::vector<int>& taps);

}  // namespace levels
