/*
 * Supplies the footprint, touch area, arrow point and seats for each car size and direction, from
 * one table shared by the whole program. The table starts out computed from the measurements, and
 * use_car_data_if_present replaces it in place. That call belongs before other code works with the
 * shapes, because results computed earlier keep the old figures.
 */
#include "car_shapes.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace levels {

// The direction must be 0 to 7. The odd angles follow from the foreshortening: the tangent of 50
// degrees is about 1.19, which is 1 / 0.839. The zeros in the table are never read.
Vec2 facing(int direction) {
  static const double kOddAngles[8] = {0, 50, 0, 130, 0, -130, 0, -50};
  double angle = direction % 2 == 0 ? direction * 45.0 : kOddAngles[direction];
  return rotated({0, 1}, angle);
}

// The turn must come before the squash, because the foreshortening acts along the screen's y and
// not along the car. A length of 1 becomes 0.839 when facing up but stays 1 when facing sideways.
Vec2 ground_to_world(Vec2 ground, int direction) {
  Vec2 r = rotated(ground, direction * 45.0);
  return {r.x, r.y * kForeshorten};
}

// The corner order matters: way_out_rays pairs the first two and the last two corners to find the
// sides.
Polygon ground_rectangle(double width, double length, int direction) {
  double w = width / 2, l = length / 2;
  Polygon local = {{-w, l}, {-w, -l}, {w, -l}, {w, l}};
  Polygon out;
  for (Vec2 p : local) out.push_back(ground_to_world(p, direction));
  return out;
}

Polygon sprite_silhouette(const Polygon& outline_world, int size) {
  std::vector<Vec2> pts = outline_world;
  // The roof is a copy of the footprint moved up, by 0.544 * 0.76 = 0.41 for the smallest size;
  // the hull joins the two.
  for (Vec2 p : outline_world) pts.push_back(p + Vec2{0, kRoofLift * kRoofHeight[size]});
  return convex_hull(pts);
}

CarShapes CarShapes::from_measurements() {
  CarShapes s;
  for (int size = 0; size < kSizes; ++size)
    for (int dir = 0; dir < kDirections; ++dir) {
      Polygon outline = ground_rectangle(kCarWidth, kCarLength[size], dir);
      s.outline[size][dir] = outline;
      std::vector<Vec2> hull = outline;
      for (Vec2 p : outline) hull.push_back(p + Vec2{0, 0.40});
      s.touch[size][dir] = convex_hull(hull);
      s.arrow[size][dir] =
          ground_to_world({0, -kArrowBehind[size]}, dir) + Vec2{0, kRoofLift * kRoofHeight[size]};
    }
  return s;
}

static Vec2 read_point(const nlohmann::json& j) {
  return {j.at("x").get<double>() * kCarScale, j.at("y").get<double>() * kCarScale};
}

static Polygon read_polygon(const nlohmann::json& j) {
  Polygon p;
  for (const auto& pt : j.at("carColliders")) p.push_back(read_point(pt));
  return p;
}

CarShapes CarShapes::from_car_data(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot open the car tables");
  CarShapes s = from_measurements();
  try {
    nlohmann::json j = nlohmann::json::parse(in);
    const auto& sizes = j.at("sizeCarColliders");
    if (sizes.size() != kSizes) throw std::runtime_error("sizeCarColliders must list 3 sizes");
    for (int size = 0; size < kSizes; ++size) {
      const auto& c = sizes[size];
      for (int dir = 0; dir < kDirections; ++dir) {
        s.outline[size][dir] = read_polygon(c.at("colliderDirect").at(dir));
        // way_out_rays reads corners 0 to 3 without a check of its own, so a different number is
        // refused here.
        if (s.outline[size][dir].size() != 4)
          throw std::runtime_error("obstacle outline of size " + std::to_string(size) + " direction " +
                                   std::to_string(dir) + " must have 4 points");
        s.touch[size][dir] = read_polygon(c.at("colliderTouch").at(dir));
        s.arrow[size][dir] = read_point(c.at("listPosArrow").at(dir));
      }
      s.seats[size] = static_cast<int>(c.at("posSit").size());
    }
  } catch (const nlohmann::json::exception& e) {
    // The JSON library's exceptions do not derive from std::runtime_error, so they need their own
    // handler to gain the file name.
    throw std::runtime_error(path + ": " + e.what());
  } catch (const std::runtime_error& e) {
    // A message that already begins with the path is passed on as it is, so the path is not named
    // twice.
    if (std::string(e.what()).rfind(path, 0) == 0) throw;
    throw std::runtime_error(path + ": " + e.what());
  }
  return s;
}

// Built on first use, so it is ready even when other static objects ask for it during start-up.
static CarShapes& current_shapes() {
  static CarShapes shapes = CarShapes::from_measurements();
  return shapes;
}

const CarShapes& car_shapes() { return current_shapes(); }

void use_car_data_if_present(const std::string& car_data_path) {
  // The new table is complete before it is assigned, so a file that fails to load leaves the old
  // one in use.
  if (std::filesystem::exists(car_data_path)) current_shapes() = CarShapes::from_car_data(car_data_path);
}

}  // namespace levels
