// The rules every level must meet, checked on the finished level:
// footprints apart and inside the lot, no roof over an arrow, nothing pointing at a garage, garage
// lanes free, belts only above cars that do not look up, seats matching guests, and a board that can
// be cleared in some order.
#pragma once
#include <string>
#include <vector>

#include "board_model.h"
#include "level.h"

namespace levels {

double lot_top(const Level& level);

// Whether a roof drawn in front of the car covers its arrow.
bool arrow_hidden(const Level& level, int car);
// The same for a car of that size waiting before a garage.
bool garage_arrow_hidden(const Level& level, int garage, int size);

// Whether some order of taps takes every board and garage car off the board (slots and guests aside).
bool clearable(const BoardModel& model);

// Rays that pass within `margin` of an outline's edge, on either side: a small difference between
// these outlines and the game's car tables could turn such a ray from a miss into a hit.
constexpr double kRayMargin = 0.03;
std::vector<std::string> grazing_rays(const Level& level, double margin);

// Every broken rule, in words; empty when the level is sound.
std::vector<std::string> rule_problems(const Level& level);

}  // namespace levels
