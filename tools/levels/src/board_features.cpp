/*
 * Finds places for garages, makes the board give way to them, and adds mystery marks and belts.
 * Places come either from plan_garages, before a figure exists, or from garages_beside, which
 * weighs them against a finished one; add_garages then puts them on the board. The partner table
 * must match the level's cars index for index throughout. add_garages learns of a belt from the
 * level itself, so the belt has to be added first for its limits on directions to count.
 */
#include "board_features.h"

#include <algorithm>
#include <cmath>

#include "board_model.h"
#include "car_shapes.h"
#include "directions.h"
#include "layout.h"
#include "rules_check.h"

namespace levels {

namespace {

// The garage is widened by 0.4 on the ground, so a car whose ray would pass close by the garage
// counts as pointing at it too.
bool points_at(const CarSpec& c, const GarageSpec& g) {
  Polygon wide = translated(ground_rectangle(kGarageWidth + 0.4, kGarageDepth + 0.4, g.dir), g.pos);
  for (const Ray& r : way_out_rays(c.pos, c.size, c.dir))
    if (ray_crosses(r, wide)) return true;
  return false;
}

// The shapes a garage claims: itself, the cars waiting before it, and its lane.
std::vector<Polygon> claimed(const GarageSpec& g) {
  std::vector<Polygon> out = {garage_outline(g), garage_lane(g)};
  for (int size : {0, 2})
    out.push_back(translated(car_shapes().outline[size][g.dir], garage_entrance(g, size)));
  return out;
}

// The garage and the largest and smallest cars at its entrance must lie inside the lot. The lane
// is not tested, so it may run past the lot's edge.
bool garage_fits(const GarageSpec& g, double top) {
  for (const Polygon& p :
       {garage_outline(g), translated(car_shapes().outline[2][g.dir], garage_entrance(g, 2)),
        translated(car_shapes().outline[0][g.dir], garage_entrance(g, 0))}) {
    Box b = bounds(p);
    if (b.left < kLotLeft || b.right > kLotRight || b.bottom < kLotBottom || b.top > top) return false;
  }
  return true;
}

// Clears the garages' room and lanes and turns or drops cars that would point at them.
// Returns the number of cars dropped, or -1 when the result breaks a rule.
int make_room(Level& level, std::vector<int>& partners, bool belt) {
  int dropped = 0;
  for (bool again = true; again;) {
    // Dropping a car shifts the indices and ends the use of c, so the scan starts again from the
    // first car. Each restart has dropped at least one car, which is why the loop ends.
    again = false;
    for (size_t i = 0; i < level.cars.size() && !again; ++i) {
      const CarSpec& c = level.cars[i];
      Polygon o = translated(car_shapes().outline[c.size][c.dir], c.pos);
      bool in_way = false, pointing = false;
      for (const auto& g : level.garages) {
        for (const Polygon& p : claimed(g)) in_way |= distance(o, p) < kMinGap + 0.01;
        pointing |= points_at(c, g);
      }
      // Turning cannot help a car that stands in the claimed room, so it is tried just for cars
      // that merely point at a garage. The turn is undone if the car still points at one or its
      // arrow becomes hidden.
      if (!in_way && pointing && direction_allowed((c.dir + 4) % 8, belt)) {
        flip_pair(level.cars, partners, int(i));
        bool ok = true;
        for (const auto& g : level.garages) ok &= !points_at(level.cars[i], g);
        if (ok && !arrow_hidden(level, int(i))) continue;
        flip_pair(level.cars, partners, int(i));
      }
      if (in_way || pointing || arrow_hidden(level, int(i))) {
        // A mirror pair counts as 2; a car on the centre line, which is its own partner, or one
        // without a partner counts as 1.
        dropped += partners[i] >= 0 && partners[i] != int(i) ? 2 : 1;
        remove_pair(level.cars, partners, int(i));
        again = true;
      }
    }
  }
  // Turned cars block different neighbours than before, so the whole board has to be tested again.
  if (!clearable(build_model(level))) return -1;
  return dropped;
}

}  // namespace

std::vector<Polygon> garage_claims(const GarageSpec& g) { return claimed(g); }

std::vector<GarageSpec> plan_garages(int count, bool belt, Rng& rng) {
  double top = belt ? kLotTopWithBelt : kLotTop;
  for (int attempt = 0; attempt < 50; ++attempt) {
    std::vector<GarageSpec> out;
    if (count == 1 && !belt) {
      // Rounds to tenths: a draw of -237 becomes -24 and then -2.4, so y lies between -3.0 and
      // -0.6.
      out.push_back({{0, std::round(rng.range(-300, -60) / 10.0) / 10.0}, 0, {}});
    } else {
      // With a belt the pair always faces sideways, and a request for one garage also ends up
      // here, because the single garage faces up.
      int dir = belt || rng.chance(0.5) ? 2 : 1;
      double x = -(dir == 2 ? 2.35 : 2.2) - rng.below(4) * 0.1;
      // Before rounding, y runs from 1.5 above the lot's bottom to 2 below its top.
      double y = std::round((kLotBottom + 1.5 + rng.unit() * (top - kLotBottom - 3.5)) * 10) / 10;
      out.push_back({{x, y}, dir, {}});
      out.push_back({{-x, y}, mirrored_direction(dir), {}});
    }
    bool fits = true;
    for (const auto& g : out) fits &= garage_fits(g, top);
    if (fits) return out;
  }
  return {};
}

std::vector<GarageSpec> garages_beside(const std::vector<Spot>& spots, int count, bool belt,
                                       std::vector<Spot>& left) {
  double top = belt ? kLotTopWithBelt : kLotTop, centre_y = 0;
  // Dividing inside the loop means an empty figure leaves the centre at 0 and never divides by
  // zero.
  for (const Spot& s : spots) centre_y += s.pos.y / double(spots.size());
  std::vector<Polygon> outlines;
  outlines.reserve(spots.size());
  for (const Spot& s : spots) outlines.push_back(spot_outline(s));
  std::vector<GarageSpec> best;
  double best_cost = 1e9;
  for (int dir : count == 1 && !belt ? std::vector<int>{0}
                 : belt              ? std::vector<int>{2}
                                     : std::vector<int>{2, 1})
    for (int xi = 0; xi < 4; ++xi)
      for (double y = kLotBottom + 0.8; y < top - 0.5; y += 0.1) {
        std::vector<GarageSpec> trial;
        double x = dir == 0 ? 0.0 : -(dir == 2 ? 2.35 : 2.2) - 0.1 * xi;
        if (dir == 0 && xi > 0) continue;
        trial.push_back({{x, std::round(y * 10) / 10}, dir, {}});
        if (dir != 0) trial.push_back({{-x, trial[0].pos.y}, mirrored_direction(dir), {}});
        bool fits = true;
        for (const auto& g : trial) fits &= garage_fits(g, top);
        if (!fits) continue;
        int taken = 0;
        for (const Polygon& o : outlines) {
          bool hit = false;
          for (const auto& g : trial)
            for (const Polygon& c : claimed(g)) hit |= distance(o, c) < kMinGap + 0.01;
          taken += hit;
        }
        // Fewest cars taken first; then the place nearest the figure, so the garages belong to it.
        double cost = taken + std::abs(trial[0].pos.y - centre_y) * 0.01;
        // A unit of height costs 0.01 and a car costs 1, so 3 cars taken at a distance of 2 (3.02)
        // beat 4 taken at distance 0. The strict comparison keeps the first of equal places, which
        // favours direction 2 over 1 and places nearer the centre line.
        if (cost < best_cost) best_cost = cost, best = trial;
      }
  // The spots are tested afresh against the winning place. When no place was found nothing is hit,
  // and left receives every spot.
  left.clear();
  for (size_t i = 0; i < spots.size(); ++i) {
    bool hit = false;
    for (const auto& g : best)
      for (const Polygon& c : claimed(g)) hit |= distance(outlines[i], c) < kMinGap + 0.01;
    if (!hit) left.push_back(spots[i]);
  }
  return best;
}

bool add_garages(Level& level, std::vector<int>& partners, const std::vector<GarageSpec>& garages,
                 int cars_each, Rng& rng) {
  // Work happens on copies, so a failure leaves both the level and its partner table as they were.
  Level trial = level;
  std::vector<int> trial_partners = partners;
  trial.garages = garages;
  if (make_room(trial, trial_partners, !level.belts.empty()) < 0) return false;
  // The garages are filled after the board is settled. The cars get no position here, because
  // build_model works it out from the entrance.
  for (auto& g : trial.garages)
    for (int k = 0; k < cars_each; ++k)
      g.cars.push_back({0, rng.chance(0.75) ? rng.below(2) : 2, {}, g.dir, false});
  level = trial;
  partners = trial_partners;
  return true;
}

void add_mystery(Level& level, const std::vector<int>& partners, int count, Rng& rng) {
  std::vector<int> order(level.cars.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  rng.shuffle(order);
  int marked = 0;
  for (int i : order) {
    if (marked >= count) break;
    if (level.cars[i].mystery) continue;
    level.cars[i].mystery = true;
    ++marked;
    int j = partners[i];
    // The partner is marked while the count allows, so an odd count can split a pair: with 3 asked
    // and two unmarked pairs drawn, the second pair gets one mark.
    if (j >= 0 && j != i && marked < count) level.cars[j].mystery = true, ++marked;
  }
}

void add_belt(Level& level, int count, Rng& rng) {
  BeltSpec belt;
  for (int k = 0; k < count; ++k) {
    // Both branches continue one row with a spacing of 2.5: car 5 is at -5, car 6 at -7.5 and car
    // 7 at -10.
    double x = k < 6 ? 7.5 - 2.5 * k : -7.5 - 2.5 * (k - 6);
    belt.cars.push_back({0, rng.chance(0.8) ? rng.below(2) : 2, {x, kBeltY + kBeltCarOffsetY}, 0, false});
  }
  level.belts.push_back(belt);
}

}  // namespace levels
