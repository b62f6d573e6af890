// A level compiled for fast play: every car gets an id, and every car that can stand on the board
// gets the set of cars its three way-out rays cross. The rays only meet outlines that never move
// (board cars and cars waiting before a garage), so "is the way out clear" is a set test.
#pragma once
#include <bitset>
#include <vector>

#include "level.h"

namespace levels {

constexpr int kMaxCars = 128;
using CarSet = std::bitset<kMaxCars>;

enum class Source { board, garage, belt };

struct ModelCar {
  int colour = 0, size = 0, seats = 0;
  bool mystery = false;
  Source source = Source::board;
  int source_index = 0;  // board car index, garage index or belt index
  int order = 0;         // release order in its garage or index in its belt list
  Vec2 pos;              // where it stands (board and garage cars)
  int dir = 0;
  Polygon outline;  // world outline where it stands (board and garage cars)
};

struct BoardModel {
  std::vector<ModelCar> cars;                 // ids: board cars, then garage cars, then belt cars
  std::vector<CarSet> blockers;               // cars that block the way out while present
  std::vector<CarSet> reveal_blockers;        // board mystery cars: cars that keep the colour hidden
  std::vector<std::vector<int>> garage_cars;  // ids in release order
  std::vector<std::vector<int>> belt_cars;
  int board_count = 0;
  std::vector<int> guests;
};

// Throws std::runtime_error when the level has more cars than the model holds.
BoardModel build_model(const Level& level);

// The three way-out rays of a car: from the midpoints of its left and right sides and its centre.
struct Ray {
  Vec2 origin, direction;
};
std::vector<Ray> way_out_rays(Vec2 pos, int size, int dir);
bool ray_crosses(const Ray& ray, const Polygon& outline);

}  // namespace levels
