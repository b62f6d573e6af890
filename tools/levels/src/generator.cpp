#include "generator.h"

#include <algorithm>
#include <cmath>

#include "board_features.h"
#include "directions.h"
#include "layout.h"
#include "plan.h"
#include "rules_check.h"

namespace levels {

bool meets(const LevelGoal& goal, const Grade& grade) {
  return grade.attentive >= goal.min_win - 1e-9 && grade.attentive <= goal.max_win + 1e-9 &&
         grade.careless <= goal.max_careless + 1e-9;
}

namespace {

// How far a grade lies outside the goal shrunk by `margin` on each side (0 inside). A margin of
// three points keeps a level inside its goal when it is graded again with other games.
double miss(const LevelGoal& goal, const Grade& grade, double margin = 0.03) {
  double lo = goal.min_win + (goal.min_win > 0 ? margin : 0),
         hi = goal.max_win - (goal.max_win < 1 ? margin : 0);
  double m = 0;
  if (grade.attentive < lo) m += lo - grade.attentive;
  if (grade.attentive > hi) m += grade.attentive - hi;
  if (grade.careless > goal.max_careless - margin) m += grade.careless - (goal.max_careless - margin);
  return m;
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

struct Board {
  Level level;
  std::vector<int> partners;
  bool ok = false;
};

Board make_board(const LevelGoal& goal, double hardness, Rng& rng) {
  Board b;
  LayoutRequest req;
  // Garage and belt cars count towards the level's cars.
  int extra = (goal.garages ? 5 : 0) + (goal.belt ? (goal.min_cars > 38 ? 7 : 6) : 0);
  req.min_cars = std::max(4, goal.min_cars - extra);
  req.max_cars = goal.max_cars - extra + (goal.garages ? 2 : 0);
  req.lot_top = goal.belt ? kLotTopWithBelt : kLotTop;
  req.size_weights =
      goal.first_level ? std::vector<int>{0, 1, 0} : std::vector<int>{5, 4, 1 + int(2 * hardness)};
  const Family& family = families()[goal.family];
  std::vector<GarageSpec> garages;
  std::vector<Spot> spots;
  if (goal.garages) {
    // Garages go beside the figure when that costs it few cars; otherwise the figure is laid round them.
    int count = goal.belt ? 2 : (goal.introduces || rng.chance(0.5) ? 1 : 2);
    LayoutRequest roomier = req;
    roomier.min_cars += 2, roomier.max_cars += 2;
    std::vector<Spot> figure = make_layout(family, roomier, rng);
    if (!figure.empty()) garages = garages_beside(figure, count, goal.belt, spots);
    if (garages.empty() || spots.size() + std::max<size_t>(3, figure.size() / 10) < figure.size()) {
      garages = plan_garages(count, goal.belt, rng);
      if (garages.empty()) return b;
      for (const auto& g : garages)
        for (const Polygon& p : garage_claims(g)) req.keep_clear.push_back(p);
      spots = make_layout(family, req, rng);
    }
  } else {
    spots = make_layout(family, req, rng);
  }
  if (spots.empty()) return b;
  for (auto& s : spots) s.pos = {std::round(s.pos.x * 1000) / 1000, std::round(s.pos.y * 1000) / 1000};
  DirectionRequest dreq{goal.belt, goal.first_level ? 0.0 : lerp(0.05, 0.7, hardness)};
  b.level.cars = assign_directions(spots, dreq, rng);
  // Keep the partner table in step with the cars that survived.
  std::vector<Spot> kept;
  for (const auto& c : b.level.cars) kept.push_back({c.pos, c.size, c.dir % 4});
  b.partners = mirror_partners(kept);
  if (goal.belt)
    add_belt(b.level, goal.introduces ? rng.range(4, 5) : rng.range(5, goal.min_cars > 38 ? 10 : 8), rng);
  if (goal.garages && !add_garages(b.level, b.partners, garages, rng.range(2, goal.introduces ? 3 : 4), rng))
    return b;
  if (goal.mystery) add_mystery(b.level, b.partners, goal.introduces ? 2 : rng.range(2, 6), rng);
  int cars = int(all_cars(b.level).size());
  b.ok = cars >= goal.min_cars && cars <= goal.max_cars && grazing_rays(b.level, kRayMargin).empty();
  return b;
}

PlanParams params_for(const LevelGoal& goal, double h, Rng& rng) {
  PlanParams p;
  double jitter = (rng.unit() - 0.5) * 0.2;
  double t = std::clamp(h + jitter, 0.0, 1.0);
  p.colours = int(std::round(lerp(goal.min_colours, goal.max_colours, t)));
  p.hold = std::clamp(1 + int(std::round(3 * t)), 1, 4);
  p.dig = lerp(0.0, 0.9, t);
  p.late = lerp(0.0, 0.6, t);
  p.split = 0.15;
  p.pair_colour = lerp(0.6, 0.2, t);
  p.distinct = goal.first_level;
  if (goal.first_level) p.hold = 1, p.dig = 0, p.late = 0, p.split = 0;
  return p;
}

}  // namespace

// Harder when the attentive (or the careless) player wins too often, easier when too rarely.
static double nudge(double hardness, const LevelGoal& goal, const Grade& g, double step) {
  bool too_easy = g.attentive > goal.max_win || g.careless > goal.max_careless;
  return std::clamp(hardness + (too_easy ? step : -step), 0.0, 1.0);
}

// Colours the board and writes its queue; false when the plan got stuck or its replay does not win.
static bool colour_and_plan(const Board& board, const LevelGoal& goal, double hardness, Rng& rng,
                            Level& level, Plan& plan) {
  level = board.level;
  PlanParams params = params_for(goal, hardness, rng);
  colour_cars(level, board.partners, params, rng);
  if (!plan_queue(level, params, rng, plan) || int(level.guests.size()) < kMinGuests) return false;
  return replay_wins(build_model(level), plan.taps);
}

static MadeLevel make_to_goal(const LevelGoal& goal, int number, uint64_t seed, uint64_t salt) {
  MadeLevel best;
  best.goal = goal;
  best.family = families()[goal.family].name;
  Rng rng(mix_seed(seed, salt));
  double best_miss = 1e9;
  double hardness = std::clamp(1.0 - (goal.min_win + goal.max_win) / 2, 0.0, 1.0);
  Board board;
  const int kAttempts = 600;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt % 6 == 0 || !board.ok) board = make_board(goal, hardness, rng);
    Level level;
    Plan plan;
    if (!board.ok || !colour_and_plan(board, goal, hardness, rng, level, plan)) continue;
    BoardModel model = build_model(level);
    // A short grade first, so that far misses cost little; the first level graded is always kept.
    Grade quick = grade(model, 60, rng.next());
    if (miss(goal, quick) > 0.12 && best_miss < 1e8) {
      hardness = nudge(hardness, goal, quick, 0.04);
      continue;
    }
    Grade full = grade(model, kGradeGames, mix_seed(seed, uint64_t(number) * 7919 + attempt));
    double m = miss(goal, full);
    if (m < best_miss && rule_problems(level).empty()) {
      best_miss = m;
      best.level = level;
      best.taps = plan.taps;
      best.grade = full;
      best.attempts = attempt + 1;
      best.in_band = meets(goal, full);
      if (m == 0) break;
    }
    hardness = nudge(hardness, goal, full, 0.03);
  }
  return best;
}

MadeLevel make_level(LevelSet set, int number, uint64_t seed) {
  LevelGoal goal = goal_for(set, number);
  uint64_t salt = uint64_t(number) * 2 + (set == LevelSet::easy);
  MadeLevel made = make_to_goal(goal, number, seed, salt);
  if (made.in_band) return made;
  // The family could not make this level: take a roomier one that its neighbours do not use.
  int before = number > 1 ? goal_for(set, number - 1).family : -1;
  int after = number < kLevelsPerSet ? goal_for(set, number + 1).family : -1;
  for (int family : roomy_families()) {
    if (family == before || family == after || family == goal.family) continue;
    goal.family = family;
    MadeLevel other = make_to_goal(goal, number, seed, salt + 1000);
    if (other.in_band || made.level.cars.empty()) made = other;
    if (made.in_band) return made;
  }
  return made;
}

}  // namespace levels
