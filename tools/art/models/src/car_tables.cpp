#include "tools/art/models/src/car_tables.h"

#include <algorithm>
#include <cmath>

#include "tools/art/models/src/car_model.h"

namespace models {
namespace {

// Points are kept to the 4 decimals the tables are written with, so ties stay ties and mirrors stay exact.
Point snapped(Point p) { return {std::round(p.x * 1e4f) / 1e4f, std::round(p.y * 1e4f) / 1e4f}; }

// A ground offset of a car facing `direction` as it lies on the screen, in car-local units.
Point ground_to_local(float x, float y, int direction, float height = 0) {
  float angle = radians(45.f * float(direction));
  rotate(x, y, std::cos(angle), std::sin(angle));
  return snapped({x / kCarScale, (y * kGroundToScreen + height * kHeightToScreen) / kCarScale});
}

float cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

}  // namespace

std::vector<Point> obstacle_outline(int size, int direction) {
  float half_w = kFootprintWidth / 2, half_l = kCarSizes[size].length / 2;
  return {ground_to_local(-half_w, half_l, direction), ground_to_local(-half_w, -half_l, direction),
          ground_to_local(half_w, -half_l, direction), ground_to_local(half_w, half_l, direction)};
}

std::vector<Point> convex_hull(std::vector<Point> points) {
  std::sort(points.begin(), points.end(),
            [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Point> hull(points.size() * 2);
  size_t k = 0;
  for (const Point& p : points) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 1e-6f) k--;
    hull[k++] = p;
  }
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 1e-6f) k--;
    hull[k++] = points[i];
  }
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

std::vector<Point> touch_outline(int size, int direction) {
  std::vector<Point> points = obstacle_outline(size, direction);
  for (size_t i = 0; i < 4; i++)
    points.push_back(snapped({points[i].x, points[i].y + kTouchLift / kCarScale}));
  return convex_hull(points);
}

std::vector<Point> seat_positions(int size) {
  // The parked car faces down, so model x and y turn round; the back row boards first.
  OpenCarModel car(size);
  std::vector<Point> seats;
  for (int row = 0; row < kCarSizes[size].seat_rows; row++)
    for (float side : {1.f, -1.f}) {
      float y = -car.seat_row_y(row) * kGroundToScreen + kSeatAnchorHeight * kHeightToScreen;
      seats.push_back(snapped({side * kSeatX * kParkedScale / kCarScale, y * kParkedScale / kCarScale}));
    }
  return seats;
}

Point arrow_position(int size, int direction) {
  const CarSize& s = kCarSizes[size];
  return ground_to_local(0, -s.arrow_behind, direction, s.roof);
}

}  // namespace models
