// The car tables: obstacle and touch outlines, seats and arrow spots, all in car-local units
// (world offsets divided by the car scale), worked out from the same measurements as the sprites.
#pragma once

#include <string>
#include <vector>

namespace models {

struct Point {
  float x = 0, y = 0;
};

// Footprint corners in the order front-left, rear-left, rear-right, front-right.
std::vector<Point> obstacle_outline(int size, int direction);
// The footprint together with its copy lifted by the roof height: where a finger sees the car.
std::vector<Point> touch_outline(int size, int direction);
// Seats of the parked car in boarding order.
std::vector<Point> seat_positions(int size);
// The centre of the arrow on the roof.
Point arrow_position(int size, int direction);

// Convex hull, counter-clockwise, starting from the lowest-left point.
std::vector<Point> convex_hull(std::vector<Point> points);

std::string car_tables_json();
// Throws std::runtime_error naming the file when it cannot be written.
void write_car_tables(const std::string& file);

}  // namespace models
