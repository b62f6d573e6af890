/*
 * Checks a finished level against its rules and collects the failures as sentences. rule_problems
 * runs the geometric checks first, then arrows, the balance of seats and guests, and last whether
 * the board can be cleared. Footprints and arrows are judged from the level's own positions, while
 * the ray and clearing checks go through build_model. Sizes and directions index the shape tables
 * directly, so they must be in range before a level gets here.
 */
#include "rules_check.h"

#include <array>
#include <cmath>
#include <string>

#include "car_shapes.h"

namespace levels {

double lot_top(const Level& level) { return level.belts.empty() ? kLotTop : kLotTopWithBelt; }

// A lower position gives a larger number and is drawn later: y of -1.5 gives 150, y of 0.5 gives
// -50. Truncation puts heights within the same hundredth on one order.
static int draw_order(double y) { return int(std::trunc(y * -100.0)); }

namespace {
struct Drawn {
  Polygon silhouette;
  int order;
};
}  // namespace

// Everything drawn in front of a point at height y: cars and garages lower on the screen.
static std::vector<Drawn> front_objects(const Level& level, double y, int skip_car) {
  std::vector<Drawn> out;
  int mine = draw_order(y);
  for (size_t j = 0; j < level.cars.size(); ++j) {
    const CarSpec& b = level.cars[j];
    // An equal order counts as in front, so two cars at the same height are each tested against
    // the other's roof. A skip_car of -1 skips nobody.
    if (int(j) == skip_car || draw_order(b.pos.y) < mine) continue;
    out.push_back({sprite_silhouette(translated(car_shapes().outline[b.size][b.dir], b.pos), b.size), 0});
  }
  for (const auto& g : level.garages) {
    if (draw_order(g.pos.y) < mine) continue;
    Polygon o = garage_outline(g);
    // The hull of the ground outline and its raised copy covers walls and roof together, in place
    // of a sprite outline for the garage.
    std::vector<Vec2> pts = o;
    for (Vec2 p : o) pts.push_back(p + Vec2{0, kRoofLift * 1.04});
    out.push_back({convex_hull(pts), 0});
  }
  return out;
}

static bool arrow_covered(const Level& level, Vec2 pos, int size, int dir, int skip_car) {
  Vec2 centre = pos + car_shapes().arrow[size][dir];
  // The arrow is tested at its centre and at four points around it, 0.15 to the sides and 0.12 up
  // and down. One covered point is enough to call it hidden.
  const std::array<Vec2, 5> probes = {Vec2{0, 0}, {0.15, 0}, {-0.15, 0}, {0, 0.12}, {0, -0.12}};
  for (const Drawn& d : front_objects(level, pos.y, skip_car))
    for (Vec2 p : probes)
      if (contains(d.silhouette, centre + p)) return true;
  return false;
}

bool arrow_hidden(const Level& level, int car) {
  const CarSpec& a = level.cars[car];
  return arrow_covered(level, a.pos, a.size, a.dir, car);
}

bool garage_arrow_hidden(const Level& level, int garage, int size) {
  const GarageSpec& g = level.garages[garage];
  // The car is not on the board yet, so its place before the garage is used and no board car is
  // skipped.
  return arrow_covered(level, garage_entrance(g, size), size, g.dir, -1);
}

// Works in rounds: the cars with nothing in their way leave, then garages refill the places before
// them, until a round moves nothing. Belt cars are never put on the board here, so they play no
// part.
bool clearable(const BoardModel& model) {
  CarSet present;
  for (int i = 0; i < model.board_count; ++i) present.set(i);
  std::vector<size_t> next(model.garage_cars.size(), 0);
  std::vector<int> waiting(model.garage_cars.size(), -1);
  for (bool moved = true; moved;) {
    moved = false;
    // Cars are judged by the board as it stood when the round began, so the result of a round does
    // not depend on the order of ids.
    CarSet snapshot = present;
    for (size_t id = 0; id < model.cars.size(); ++id)
      if (snapshot.test(id) && (model.blockers[id] & snapshot).none()) present.reset(id), moved = true;
    for (size_t g = 0; g < next.size(); ++g) {
      // The place is freed before it is refilled. A garage car that leaves in round 2 is therefore
      // followed in the same round by the next one, which can leave in round 3 at the earliest.
      if (waiting[g] >= 0 && !present.test(waiting[g])) waiting[g] = -1;
      if (moved && waiting[g] < 0 && next[g] < model.garage_cars[g].size()) {
        waiting[g] = model.garage_cars[g][next[g]++];
        present.set(waiting[g]);
      }
    }
  }
  // Cars still inside a garage are not in present, so they need their own test: an empty board
  // alone does not mean cleared.
  for (size_t g = 0; g < next.size(); ++g)
    if (next[g] < model.garage_cars[g].size()) return false;
  return present.none();
}

static void check_footprints(const Level& level, std::vector<std::string>& out) {
  // The three lists run in step: entry i of each describes the same shape.
  std::vector<Polygon> shapes;
  std::vector<std::string> names;
  std::vector<int> owner;  // -1 for a board car, else the garage the shape belongs to
  double top = lot_top(level);
  for (size_t i = 0; i < level.cars.size(); ++i) {
    const CarSpec& c = level.cars[i];
    shapes.push_back(translated(car_shapes().outline[c.size][c.dir], c.pos));
    names.push_back("car " + std::to_string(i));
    owner.push_back(-1);
  }
  for (size_t g = 0; g < level.garages.size(); ++g) {
    shapes.push_back(garage_outline(level.garages[g]));
    names.push_back("garage " + std::to_string(g));
    owner.push_back(int(g));
    // The place before a garage depends on the car's size, so one outline is added for each size
    // the garage holds. Two cars of size 1 add one shape, and sizes 0 and 2 add two.
    for (int size = 0; size < 3; ++size) {
      bool used = false;
      for (const auto& c : level.garages[g].cars) used |= c.size == size;
      if (!used) continue;
      const GarageSpec& gs = level.garages[g];
      shapes.push_back(translated(car_shapes().outline[size][gs.dir], garage_entrance(gs, size)));
      names.push_back("garage " + std::to_string(g) + " car of size " + std::to_string(size));
      owner.push_back(int(g));
    }
  }
  for (size_t i = 0; i < shapes.size(); ++i) {
    Box b = bounds(shapes[i]);
    // The tiny tolerance lets a shape sit exactly on the edge of the lot in spite of rounding.
    if (b.left < kLotLeft - 1e-9 || b.right > kLotRight + 1e-9 || b.bottom < kLotBottom - 1e-9 ||
        b.top > top + 1e-9)
      out.push_back(names[i] + " lies outside the lot");
    for (size_t j = i + 1; j < shapes.size(); ++j) {
      // The first test matters: board cars share the owner -1, and without it they would not be
      // compared with each other.
      if (owner[i] >= 0 && owner[i] == owner[j]) continue;  // a garage and the cars it lets out in turn
      if (distance(shapes[i], shapes[j]) < kMinGap - 1e-9)
        out.push_back(names[i] + " is too close to " + names[j]);
    }
  }
}

static void check_garages(const Level& level, std::vector<std::string>& out) {
  for (size_t g = 0; g < level.garages.size(); ++g) {
    const GarageSpec& gs = level.garages[g];
    std::string name = "garage " + std::to_string(g);
    bool belt = !level.belts.empty();
    // Directions 2 and 6 face sideways; 0, 1 and 7 face up. With a belt only the sideways ones are
    // allowed, and without one the upward ones as well, while 3 to 5, facing down, are refused
    // either way.
    bool allowed = belt ? (gs.dir == 2 || gs.dir == 6) : (gs.dir <= 2 || gs.dir >= 6);
    if (!allowed)
      out.push_back(name + " faces " + std::to_string(gs.dir) + ", which this level does not allow");
    if (gs.cars.empty()) out.push_back(name + " holds no car");
    Polygon lane = garage_lane(gs);
    for (size_t i = 0; i < level.cars.size(); ++i) {
      const CarSpec& c = level.cars[i];
      // Overlapping outlines have distance zero, so this also refuses a car that merely touches
      // the lane. Another garage must keep 0.05 away.
      if (distance(lane, translated(car_shapes().outline[c.size][c.dir], c.pos)) < 1e-9)
        out.push_back(name + "'s lane is blocked by car " + std::to_string(i));
    }
    for (size_t h = 0; h < level.garages.size(); ++h)
      if (h != g && distance(lane, garage_outline(level.garages[h])) < 0.05)
        out.push_back(name + "'s lane crosses garage " + std::to_string(h));
  }
  // Nothing may point at a garage: a garage never leaves, so such a car could never leave either.
  for (size_t i = 0; i < level.cars.size(); ++i) {
    const CarSpec& c = level.cars[i];
    for (size_t g = 0; g < level.garages.size(); ++g) {
      // The garage is widened by 0.4 in both measures, so a ray passing close beside it counts as
      // pointing at it too.
      Polygon wide =
          translated(ground_rectangle(kGarageWidth + 0.4, kGarageDepth + 0.4, level.garages[g].dir),
                     level.garages[g].pos);
      for (const Ray& r : way_out_rays(c.pos, c.size, c.dir))
        if (ray_crosses(r, wide)) {
          out.push_back("car " + std::to_string(i) + " points at garage " + std::to_string(g));
          break;
        }
    }
  }
}

std::vector<std::string> grazing_rays(const Level& level, double margin) {
  std::vector<std::string> out;
  BoardModel m = build_model(level);
  for (size_t i = 0; i < m.cars.size(); ++i) {
    const ModelCar& c = m.cars[i];
    if (c.source == Source::belt) continue;
    std::vector<Ray> rays = way_out_rays(c.pos, c.size, c.dir);
    for (size_t j = 0; j < m.cars.size(); ++j) {
      if (j == i || m.cars[j].outline.empty()) continue;
      // Cars of one garage come out one after another and are never on the board together, so
      // their rays against each other mean nothing.
      if (c.source == Source::garage && m.cars[j].source == Source::garage &&
          c.source_index == m.cars[j].source_index)
        continue;
      // Blocked for sure: some ray hits however it is nudged. Free for sure: no ray comes close.
      bool sure_hit = false, any_near = false;
      for (const Ray& r : rays) {
        // Each ray is tried in place and shifted to either side. With a margin of 0.03, a ray that
        // misses an edge by 0.02 is hit by one shifted copy, giving one hit of three: near, but
        // not sure.
        Vec2 side = Vec2{-r.direction.y, r.direction.x} * margin;
        int hits = ray_crosses(r, m.cars[j].outline) +
                   ray_crosses({r.origin + side, r.direction}, m.cars[j].outline) +
                   ray_crosses({r.origin - side, r.direction}, m.cars[j].outline);
        sure_hit |= hits == 3;
        any_near |= hits > 0;
      }
      // One ray that hits in all three positions settles the pair as blocked, so grazes by the
      // car's other rays no longer matter.
      if (any_near && !sure_hit)
        out.push_back("a ray of car " + std::to_string(i) + " grazes car " + std::to_string(j));
    }
  }
  return out;
}

std::vector<std::string> rule_problems(const Level& level) {
  std::vector<std::string> out;
  for (const auto& p : grazing_rays(level, kRayMargin)) out.push_back(p);
  check_footprints(level, out);
  check_garages(level, out);
  if (!level.belts.empty())
    for (size_t i = 0; i < level.cars.size(); ++i) {
      // These are the three directions with an upward part: straight up and the two upward
      // diagonals.
      int d = level.cars[i].dir;
      if (d == 0 || d == 1 || d == 7) out.push_back("car " + std::to_string(i) + " looks up into the belt");
    }
  for (size_t i = 0; i < level.cars.size(); ++i)
    if (arrow_hidden(level, int(i)))
      out.push_back("car " + std::to_string(i) + " has its arrow under a roof");
  for (size_t g = 0; g < level.garages.size(); ++g)
    for (const auto& c : level.garages[g].cars)
      if (garage_arrow_hidden(level, int(g), c.size)) {
        out.push_back("a car of garage " + std::to_string(g) + " has its arrow under a roof");
        break;
      }
  // Seats count up and guests count down, so a balanced colour ends at zero. One car of 6 seats
  // with 5 guests leaves 1, and a negative number means guests without a seat. Colours out of
  // range are reported and kept out of the array; messages count colours from one.
  std::array<int, kColours> balance{};
  for (const auto& c : all_cars(level)) {
    if (c.colour < 0 || c.colour >= kColours)
      out.push_back("a car has colour " + std::to_string(c.colour + 1));
    else
      balance[c.colour] += car_shapes().seats[c.size];
  }
  for (int g : level.guests) {
    if (g < 0 || g >= kColours)
      out.push_back("a guest has colour " + std::to_string(g + 1));
    else
      balance[g] -= 1;
  }
  for (int c = 0; c < kColours; ++c)
    if (balance[c] != 0)
      out.push_back("colour " + std::to_string(c + 1) + ": seats and guests differ by " +
                    std::to_string(balance[c]));
  if (level.guests.size() < size_t(kMinGuests)) out.emplace_back("fewer than 14 guests");
  if (!clearable(build_model(level))) out.emplace_back("the board cannot be cleared in any order");
  return out;
}

}  // namespace levels
