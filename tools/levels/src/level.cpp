/*
 * Turns garage specs into world geometry by rotating ground offsets to the garage's direction, and
 * flattens a level's three car lists into the one that seats are summed over.
 */
#include "level.h"

#include "car_shapes.h"

namespace levels {

Vec2 garage_entrance(const GarageSpec& garage, int size) {
  return garage.pos + ground_to_world({0, kGarageEntrance[size]}, garage.dir);
}

Polygon garage_outline(const GarageSpec& garage) {
  return translated(ground_rectangle(kGarageWidth, kGarageDepth, garage.dir), garage.pos);
}

Polygon garage_lane(const GarageSpec& garage) {
  // The strip starts at the garage's front edge, 1.9 / 2 = 0.95 from its centre, so it leaves out
  // the garage itself.
  double w = kGarageLaneWidth / 2, start = kGarageDepth / 2, end = 30.0;
  Polygon local = {{-w, end}, {-w, start}, {w, start}, {w, end}};
  Polygon out;
  for (Vec2 p : local) out.push_back(garage.pos + ground_to_world(p, garage.dir));
  return out;
}

std::vector<CarSpec> all_cars(const Level& level) {
  std::vector<CarSpec> out = level.cars;
  for (const auto& g : level.garages) out.insert(out.end(), g.cars.begin(), g.cars.end());
  for (const auto& b : level.belts) out.insert(out.end(), b.cars.begin(), b.cars.end());
  return out;
}

int seat_count(const Level& level) {
  int seats = 0;
  for (const auto& c : all_cars(level)) seats += car_shapes().seats[c.size];
  return seats;
}

}  // namespace levels
