/*
 * Flattens a level into one list of cars and works out in advance which cars stand in the way of
 * which. build_model gives out the ids first, then the outlines, then the blocking sets, because
 * crossed_by needs the finished outline of every other car. Belt cars keep an empty outline, so
 * they neither block nor are blocked.
 */
#include "board_model.h"

#include <stdexcept>
#include <string>

#include "car_shapes.h"

namespace levels {

// Corners run front-left, rear-left, rear-right, front-right, so the mean of the first two is the
// middle of the left side and that of the last two the middle of the right.
std::vector<Ray> way_out_rays(Vec2 pos, int size, int dir) {
  const Polygon& p = car_shapes().outline[size][dir];
  Vec2 d = facing(dir);
  return {{pos + (p[0] + p[1]) * 0.5, d}, {pos + (p[2] + p[3]) * 0.5, d}, {pos, d}};
}

bool ray_crosses(const Ray& ray, const Polygon& outline) {
  return ray_hit(ray.origin, ray.direction, kRayLength, outline).has_value();
}

// These rays start at two opposite corners, front-left and rear-right, so they run along the car's
// outer edges, wider apart than the way-out rays from a third car's point of view.
static std::vector<Ray> reveal_rays(Vec2 pos, int size, int dir) {
  const Polygon& p = car_shapes().outline[size][dir];
  return {{pos + p[0], facing(dir)}, {pos + p[2], facing(dir)}};
}

static ModelCar make_car(const CarSpec& spec, Source source, int index, int order) {
  ModelCar c;
  c.colour = spec.colour;
  c.size = spec.size;
  c.seats = car_shapes().seats[spec.size];
  c.mystery = spec.mystery;
  c.source = source;
  c.source_index = index;
  c.order = order;
  c.pos = spec.pos;
  c.dir = spec.dir;
  return c;
}

static CarSet crossed_by(const std::vector<Ray>& rays, const BoardModel& m, size_t self) {
  CarSet set;
  for (size_t j = 0; j < m.cars.size(); ++j) {
    // An empty outline marks a belt car, which can never be in the way.
    if (j == self || m.cars[j].outline.empty()) continue;
    // Cars of one garage wait at the same entrance one after another, never together.
    const ModelCar &a = m.cars[self], &b = m.cars[j];
    if (a.source == Source::garage && b.source == Source::garage && a.source_index == b.source_index)
      continue;
    for (const Ray& r : rays)
      if (ray_crosses(r, m.cars[j].outline)) set.set(j);
  }
  return set;
}

BoardModel build_model(const Level& level) {
  BoardModel m;
  for (size_t i = 0; i < level.cars.size(); ++i)
    m.cars.push_back(make_car(level.cars[i], Source::board, int(i), 0));
  m.board_count = int(level.cars.size());
  for (size_t g = 0; g < level.garages.size(); ++g) {
    const GarageSpec& garage = level.garages[g];
    m.garage_cars.emplace_back();
    for (size_t k = 0; k < garage.cars.size(); ++k) {
      ModelCar c = make_car(garage.cars[k], Source::garage, int(g), int(k));
      // The garage decides where its cars stand and face; whatever position and direction the
      // level holds for them is overwritten. The entrance depends on the car's size.
      c.dir = garage.dir;
      c.pos = garage_entrance(garage, c.size);
      m.garage_cars.back().push_back(int(m.cars.size()));
      m.cars.push_back(c);
    }
  }
  for (size_t b = 0; b < level.belts.size(); ++b) {
    m.belt_cars.emplace_back();
    for (size_t k = 0; k < level.belts[b].cars.size(); ++k) {
      m.belt_cars.back().push_back(int(m.cars.size()));
      m.cars.push_back(make_car(level.belts[b].cars[k], Source::belt, int(b), int(k)));
    }
  }
  // This has to come before the blocking sets are built, since a CarSet has no bit for an id of
  // 128 or more.
  if (m.cars.size() > kMaxCars)
    throw std::runtime_error("level has " + std::to_string(m.cars.size()) + " cars; at most " +
                             std::to_string(kMaxCars) + " are supported");
  for (auto& c : m.cars)
    if (c.source != Source::belt) c.outline = translated(car_shapes().outline[c.size][c.dir], c.pos);
  m.blockers.resize(m.cars.size());
  m.reveal_blockers.resize(m.cars.size());
  for (size_t i = 0; i < m.cars.size(); ++i) {
    const ModelCar& c = m.cars[i];
    if (c.source == Source::belt) continue;  // belt cars look up, over an empty sky
    m.blockers[i] = crossed_by(way_out_rays(c.pos, c.size, c.dir), m, i);
    // Cars without a hidden colour on the board keep an empty reveal set.
    if (c.source == Source::board && c.mystery)
      m.reveal_blockers[i] = crossed_by(reveal_rays(c.pos, c.size, c.dir), m, i);
  }
  m.guests = level.guests;
  return m;
}

}  // namespace levels
