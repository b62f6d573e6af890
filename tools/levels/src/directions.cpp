/*
 * Turns spots into cars with directions in four steps: face outward, break cycles, turn some pairs
 * inward, then free hidden arrows. The partner table runs parallel to the cars, and flip_pair and
 * remove_pair change both halves of a pair together to keep the board symmetric. Once the cycles
 * are gone, a turn that would make the board unclearable is undone, while dropping cars can only
 * open ways out.
 */
#include "directions.h"

#include <algorithm>
#include <cmath>

#include "board_model.h"
#include "car_shapes.h"
#include "rules_check.h"

namespace levels {

// A spot on the centre line finds itself, provided its axis is its own mirror image. If several
// spots match, the last one wins.
std::vector<int> mirror_partners(const std::vector<Spot>& spots) {
  std::vector<int> out(spots.size(), -1);
  for (size_t i = 0; i < spots.size(); ++i)
    for (size_t j = 0; j < spots.size(); ++j)
      if (std::abs(spots[i].pos.x + spots[j].pos.x) < 1e-6 &&
          std::abs(spots[i].pos.y - spots[j].pos.y) < 1e-6 && spots[j].axis == mirrored_axis(spots[i].axis) &&
          spots[i].size == spots[j].size)
        out[i] = int(j);
  return out;
}

// Directions 0, 1 and 7 are the ones with an upward part.
bool direction_allowed(int dir, bool belt) { return !belt || !(dir == 0 || dir == 1 || dir == 7); }

void flip_pair(std::vector<CarSpec>& cars, const std::vector<int>& partners, int i) {
  cars[i].dir = (cars[i].dir + 4) % 8;
  int j = partners[i];
  // The partner is set from the car's new direction and not turned by itself, so the pair is
  // symmetric afterwards. A second call therefore undoes the first for a mirrored pair. A car that
  // is its own partner is turned just once.
  if (j >= 0 && j != i) cars[j].dir = mirrored_direction(cars[i].dir);
}

void remove_pair(std::vector<CarSpec>& cars, std::vector<int>& partners, int i) {
  std::vector<bool> drop(cars.size(), false);
  drop[i] = true;
  if (partners[i] >= 0) drop[partners[i]] = true;
  // Maps old indices to new ones. With five cars, dropping 1 and its partner 3 moves 0, 2 and 4 to
  // 0, 1 and 2, so a partner entry of 4 becomes 2. Indices a caller held before the call are
  // stale.
  std::vector<int> new_index(cars.size(), -1);
  std::vector<CarSpec> kept;
  for (size_t k = 0; k < cars.size(); ++k)
    if (!drop[k]) new_index[k] = int(kept.size()), kept.push_back(cars[k]);
  std::vector<int> kept_partners;
  for (size_t k = 0; k < cars.size(); ++k)
    if (!drop[k]) kept_partners.push_back(partners[k] >= 0 ? new_index[partners[k]] : -1);
  cars = kept;
  partners = kept_partners;
}

static bool sound(const std::vector<CarSpec>& cars) {
  Level level;
  level.cars = cars;
  return clearable(build_model(level));
}

// Cars that stay when everything removable has been removed: the ones caught in a cycle or behind one.
static std::vector<int> stuck_cars(const std::vector<CarSpec>& cars) {
  Level level;
  level.cars = cars;
  BoardModel m = build_model(level);
  CarSet present;
  for (int i = 0; i < m.board_count; ++i) present.set(i);
  // Sweeps until a pass frees nothing. The order of removal does not matter, since taking a car
  // away never blocks another.
  for (bool moved = true; moved;) {
    moved = false;
    for (int i = 0; i < m.board_count; ++i)
      if (present.test(i) && (m.blockers[i] & present).none()) present.reset(i), moved = true;
  }
  std::vector<int> out;
  for (int i = 0; i < m.board_count; ++i)
    if (present.test(i)) out.push_back(i);
  return out;
}

static int outward_direction(const Spot& s, Vec2 centre, bool belt, Rng& rng) {
  // The axis gives two opposite directions. Under a belt, axis 0 leaves just 4, axis 1 leaves 5
  // and axis 3 leaves 7's opposite, 3; axis 2 keeps both, so there the side of the centre decides.
  int a = s.axis, b = s.axis + 4;
  bool a_ok = direction_allowed(a, belt), b_ok = direction_allowed(b, belt);
  if (a_ok != b_ok) return a_ok ? a : b;
  double d = dot(facing(a), s.pos - centre);
  // A car level with the centre along its own axis has no outward side, so chance decides.
  if (std::abs(d) < 1e-6) return rng.chance(0.5) ? a : b;
  return d > 0 ? a : b;
}

std::vector<CarSpec> assign_directions(const std::vector<Spot>& spots, const DirectionRequest& request,
                                       Rng& rng) {
  Vec2 centre;
  for (const Spot& s : spots) centre = centre + s.pos * (1.0 / double(spots.size()));
  // The figure is mirrored about x = 0, so the centre is put exactly there even if the spots' mean
  // is slightly off.
  centre.x = 0;
  std::vector<CarSpec> cars;
  std::vector<int> partners = mirror_partners(spots);
  for (size_t i = 0; i < spots.size(); ++i) {
    int j = partners[i];
    CarSpec c{0, spots[i].size, spots[i].pos, 0, false};
    // The later half of a pair copies the earlier one mirrored. Cars on the centre line and cars
    // without a partner choose for themselves.
    if (j >= 0 && j < int(i))
      c.dir = mirrored_direction(cars[j].dir);
    else
      c.dir = outward_direction(spots[i], centre, request.belt, rng);
    cars.push_back(c);
  }
  // Break cycles: turn a stuck car round when that is allowed and helps, else drop it.
  for (int guard = 0; guard < 200; ++guard) {
    std::vector<int> stuck = stuck_cars(cars);
    if (stuck.empty()) break;
    int i = rng.pick(stuck);
    int flipped = (cars[i].dir + 4) % 8;
    if (direction_allowed(flipped, request.belt) && rng.chance(0.7)) {
      flip_pair(cars, partners, i);
      // A turn is kept only if fewer cars are stuck than before. Together with the removals this
      // means each round makes progress instead of turning the same car back and forth.
      if (stuck_cars(cars).size() < stuck.size()) continue;
      flip_pair(cars, partners, i);
    }
    remove_pair(cars, partners, i);
  }
  // Deeper blocking: turn some pairs inward while the board stays clearable.
  std::vector<int> order(cars.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  rng.shuffle(order);
  for (int i : order) {
    // The pair was already considered at its lower index; a second chance would raise the share of
    // turned pairs or undo the turn.
    if (partners[i] >= 0 && partners[i] < i) continue;
    if (!rng.chance(request.flip_share) || !direction_allowed((cars[i].dir + 4) % 8, request.belt)) continue;
    flip_pair(cars, partners, i);
    if (!sound(cars)) flip_pair(cars, partners, i);
  }
  // Arrows under roofs: try the other direction, else drop the pair.
  for (int guard = 0; guard < 200; ++guard) {
    Level level;
    level.cars = cars;
    int hidden = -1;
    // Either half's hidden arrow counts, because the pair is turned or dropped as one.
    for (size_t i = 0; i < cars.size() && hidden < 0; ++i)
      if (arrow_hidden(level, int(i)) || (partners[i] >= 0 && arrow_hidden(level, partners[i])))
        hidden = int(i);
    if (hidden < 0) break;
    if (direction_allowed((cars[hidden].dir + 4) % 8, request.belt)) {
      flip_pair(cars, partners, hidden);
      level.cars = cars;
      bool fixed =
          !arrow_hidden(level, hidden) && (partners[hidden] < 0 || !arrow_hidden(level, partners[hidden]));
      // Showing the arrow is not enough: the turn may have closed a cycle, so the board must also
      // still be clearable.
      if (fixed && sound(cars)) continue;
      flip_pair(cars, partners, hidden);
    }
    remove_pair(cars, partners, hidden);
  }
  return cars;
}

}  // namespace levels
