// Makes one level to its goal: lays out a figure, gives it directions and features, colours it and
// writes its queue, then grades it and tries again until the attentive player's rate fits.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bands.h"
#include "level.h"
#include "players.h"

namespace levels {

constexpr int kGradeGames = 240;  // games per player for the recorded grade

struct MadeLevel {
  Level level;
  std::vector<int> taps;  // model car ids of a winning order
  Grade grade;
  LevelGoal goal;
  std::string family;
  int attempts = 0;
  bool in_band = false;
};

MadeLevel make_level(LevelSet set, int number, uint64_t seed);

// Whether a grade meets the goal.
bool meets(const LevelGoal& goal, const Grade& grade);

}  // namespace levels
