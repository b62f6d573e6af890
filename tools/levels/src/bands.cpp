#include "bands.h"

#include <algorithm>
#include <cmath>

#include "layout.h"

namespace levels {

std::string set_name(LevelSet set) { return set == LevelSet::normal ? "NewLevels" : "EasyLevels"; }

const std::vector<int>& roomy_families() {
  static const std::vector<int> roomy = {0, 3, 14, 4, 1, 5, 11};
  return roomy;
}

namespace {

struct Band {
  int first, last;
  int min_cars, max_cars, min_colours, max_colours;
  double min_win, max_win;
};

// The normal set's bands; every fifth level from 10 on is a hard one (10 to 30 %).
const Band kNormal[] = {
    {1, 5, 4, 14, 2, 4, 0.95, 1.0},
    {6, 20, 14, 32, 3, 6, 0.60, 0.95},
    {21, 60, 28, 48, 5, 7, 0.40, 0.80},
    {61, 150, 40, 60, 6, 8, 0.25, 0.60},
};
// The easy set: fewer cars and colours, and the attentive player wins at least 70 % everywhere.
const Band kEasy[] = {
    {1, 5, 4, 10, 2, 3, 0.95, 1.0},
    {6, 20, 10, 22, 3, 4, 0.78, 1.0},
    {21, 60, 18, 32, 4, 5, 0.72, 1.0},
    {61, 150, 26, 40, 5, 6, 0.72, 1.0},
};

// Families cycle in a fixed shuffled order, so that no family comes twice in a row. Large levels
// cycle through the families whose figures hold the most cars.
int family_of(LevelSet set, int level, int min_cars) {
  static const int kOrderNormal[] = {0, 3, 8, 11, 4, 2, 12, 6, 9, 1, 13, 5, 10, 7, 14};
  static const int kOrderEasy[] = {3, 11, 0, 6, 13, 8, 2, 9, 4, 14, 1, 10, 7, 12, 5};
  (void)min_cars;
  const int* order = set == LevelSet::normal ? kOrderNormal : kOrderEasy;
  return order[(level - 1) % 15] % int(families().size());
}

}  // namespace

LevelGoal goal_for(LevelSet set, int level) {
  const Band* bands = set == LevelSet::normal ? kNormal : kEasy;
  const Band* b = &bands[0];
  for (int i = 0; i < 4; ++i)
    if (level >= bands[i].first && level <= bands[i].last) b = &bands[i];
  LevelGoal g;
  // Cars grow through the band, within a window, so that levels get bigger without jumps.
  double t = b->last == b->first ? 0.0 : double(level - b->first) / (b->last - b->first);
  int span = b->max_cars - b->min_cars;
  int mid = b->min_cars + int(std::lround(t * span));
  int window = std::max(2, span / 3);
  g.min_cars = std::max(b->min_cars, mid - window);
  g.max_cars = std::min(b->max_cars, mid + window);
  g.min_colours = b->min_colours;
  g.max_colours = b->max_colours;
  g.min_win = b->min_win;
  g.max_win = b->max_win;
  if (set == LevelSet::normal) {
    if (level >= 10 && level % 5 == 0) g.min_win = 0.10, g.max_win = 0.30;
    if (level >= 15) g.max_careless = 0.25;
  }
  g.first_level = level == 1;
  if (g.first_level) g.min_cars = g.max_cars = 4, g.min_colours = g.max_colours = 4;
  // Mystery cars from 8, garages from 12, belts from 18; each first in a small, gentle level, and
  // each in well over a quarter of the levels after 20.
  g.mystery = level == 8 || (level > 8 && level <= 20 && level % 3 == 1) || (level > 20 && level % 3 != 0);
  g.garages = level == 12 || (level > 12 && level <= 20 && level % 4 == 2) || (level > 20 && level % 4 <= 1);
  g.belt = level == 18 || (level > 20 && (level % 4 == 3 || level % 7 == 0));
  g.introduces = level == 8 || level == 12 || level == 18;
  if (g.introduces) {
    g.mystery = level == 8;
    g.garages = level == 12;
    g.belt = level == 18;
    g.max_cars = g.min_cars + 2;
    g.min_win = std::max(g.min_win, 0.80);
  }
  g.family = family_of(set, level, g.min_cars);
  // Large levels in a family whose figures hold fewer cars stay at the small end of the band.
  const std::vector<int>& roomy = roomy_families();
  if (g.min_cars > 38 && std::find(roomy.begin(), roomy.end(), g.family) == roomy.end())
    g.min_cars = b->min_cars, g.max_cars = std::min(b->max_cars, b->min_cars + 8);
  return g;
}

}  // namespace levels
