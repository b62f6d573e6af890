// What each level of the two sets asks for: its size, its colours, its features and how often the
// attentive player may win it.
#pragma once
#include <string>
#include <vector>

namespace levels {

enum class LevelSet { normal, easy };
std::string set_name(LevelSet set);  // the folder name: NewLevels or EasyLevels
constexpr int kLevelsPerSet = 150;

struct LevelGoal {
  int min_cars = 4, max_cars = 14;
  int min_colours = 2, max_colours = 4;
  double min_win = 0.95, max_win = 1.0;  // attentive player
  double max_careless = 1.0;
  bool first_level = false;  // every car its own colour, all free: the hand pointer leads the way
  bool mystery = false, garages = false, belt = false;
  bool introduces = false;  // a feature's first level: kept small and gentle
  int family = 0;
};

LevelGoal goal_for(LevelSet set, int level);

// The families whose figures hold the most cars, for the large levels.
const std::vector<int>& roomy_families();

}  // namespace levels
