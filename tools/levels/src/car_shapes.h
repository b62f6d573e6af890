// The shapes of a car by size and direction: obstacle outline, touch outline, arrow point, seats.
// They come from the game's car tables (assets/Data/CarData.json) when those exist, otherwise they
// are computed from the footprint measurements below, which the car tables are drawn from.
#pragma once
#include <array>
#include <string>

#include "geometry.h"

namespace levels {

constexpr int kSizes = 3;
constexpr int kDirections = 8;
constexpr double kCarScale = 0.35;
constexpr double kForeshorten = 0.839;  // ground y to world y
constexpr double kRoofLift = 0.544;     // world y per unit of height
constexpr double kRayLength = 20.0;

// Ground-plane measurements of a car.
constexpr double kCarWidth = 1.0;
constexpr std::array<double, kSizes> kCarLength = {1.40, 1.85, 2.40};
constexpr std::array<double, kSizes> kRoofHeight = {0.76, 0.80, 0.84};
constexpr std::array<double, kSizes> kArrowBehind = {0.115, 0.16, 0.02};
constexpr std::array<int, kSizes> kSeats = {4, 6, 10};

struct CarShapes {
  // All in world offsets from the car's pivot (the car tables' points times the car scale).
  std::array<std::array<Polygon, kDirections>, kSizes>
      outline;  // front-left, rear-left, rear-right, front-right
  std::array<std::array<Polygon, kDirections>, kSizes> touch;
  std::array<std::array<Vec2, kDirections>, kSizes> arrow;
  std::array<int, kSizes> seats = kSeats;

  static CarShapes from_measurements();
  // Reads the car tables; throws std::runtime_error naming the file and the cause.
  static CarShapes from_car_data(const std::string& path);
};

// The shapes in use: the car tables at `car_data_path` when that file exists, else the measurements.
const CarShapes& car_shapes();
void use_car_data_if_present(const std::string& car_data_path);

// Unit vector of travel: direction x 45 degrees for even directions, 50/130/-130/-50 for odd ones,
// which is the 45-degree ground diagonal seen through the camera's foreshortening.
Vec2 facing(int direction);

// A ground-plane offset rotated to a direction and foreshortened into world units.
Vec2 ground_to_world(Vec2 ground, int direction);

// Outline of a ground rectangle (width across, length along the facing) centred on the pivot.
Polygon ground_rectangle(double width, double length, int direction);

// The silhouette a car's sprite covers: its footprint swept up to roof height.
Polygon sprite_silhouette(const Polygon& outline_world, int size);

}  // namespace levels
