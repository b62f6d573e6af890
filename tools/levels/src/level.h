// A level as the game reads it, plus the fixed scene measurements that levels are laid out in.
// Colours are 0..7 here; the level files store them as 1..8.
#pragma once
#include <vector>

#include "geometry.h"

namespace levels {

constexpr int kSlots = 4;  // open parking slots without boosters
constexpr int kColours = 8;
constexpr int kMinGuests = 14;  // the queue is filled only while 14 or more guests remain

// The lot that every footprint lies in.
constexpr double kLotLeft = -5.9, kLotRight = 5.9, kLotBottom = -8.6, kLotTop = 2.4;
constexpr double kLotTopWithBelt = -0.1;
constexpr double kMinGap = 0.09;  // least distance between footprints

constexpr double kBeltY = 2.0;
constexpr double kBeltCarOffsetY = -0.53;

// Garage measurements on the ground; its cars wait at an entrance ahead of it.
constexpr double kGarageWidth = 1.5, kGarageDepth = 1.9;
constexpr double kGarageEntrance[3] = {2.03, 2.03, 2.30};
constexpr double kGarageLaneWidth = 1.4;  // kept free of cars from the garage to beyond the lot

struct CarSpec {
  int colour = 0;
  int size = 0;
  Vec2 pos;
  int dir = 0;
  bool mystery = false;
};

struct GarageSpec {
  Vec2 pos;
  int dir = 0;
  std::vector<CarSpec> cars;  // first out first; only colour, size and mystery matter
};

struct BeltSpec {
  Vec2 pos{0, kBeltY};
  std::vector<CarSpec> cars;  // colour, size, direction (up) and mystery matter
};

struct Level {
  std::vector<CarSpec> cars;
  std::vector<GarageSpec> garages;
  std::vector<BeltSpec> belts;
  std::vector<int> guests;  // head first
};

// Where a garage's next car stands after it comes out.
Vec2 garage_entrance(const GarageSpec& garage, int size);
Polygon garage_outline(const GarageSpec& garage);
// The strip from the garage out past the lot that the garage's exit test looks along.
Polygon garage_lane(const GarageSpec& garage);

// Every car of the level, board first, then garages, then belts, in list order.
std::vector<CarSpec> all_cars(const Level& level);
int seat_count(const Level& level);

}  // namespace levels
