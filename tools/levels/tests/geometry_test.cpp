/*
 * Pins down the geometry helpers with small shapes whose answers can be worked out by hand, then
 * the car shapes built on them. The shape tests cover both sources: the built-in measurements, and
 * a table in JSON that the tests write to a temporary folder and read back. Sizes run from 0 to 2
 * and directions from 0 to 7, with 0 pointing up and rising numbers turning to the left.
 */
#include "geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "car_shapes.h"

namespace levels {

TEST(Geometry, RayHitsTheNearestEdgeAndStartsInsideAtZero) {
  Polygon square = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
  // The start is 5 below the centre and the near edge 1 below, so the hit comes at 4, not at the
  // far edge at 6.
  EXPECT_NEAR(*ray_hit({0, -5}, {0, 1}, 20, square), 4.0, 1e-9);
  // A start inside counts as a hit at once, not at the wall 1 unit away.
  EXPECT_NEAR(*ray_hit({0, 0}, {1, 0}, 20, square), 0.0, 1e-9);
  EXPECT_FALSE(ray_hit({0, -5}, {0, -1}, 20, square).has_value());    // pointing away
  EXPECT_FALSE(ray_hit({1.01, -5}, {0, 1}, 20, square).has_value());  // passing beside
  EXPECT_FALSE(ray_hit({0, -25}, {0, 1}, 20, square).has_value());    // too far
}

TEST(Geometry, DistanceBetweenOutlines) {
  Polygon a = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  // The square is 1 wide, so a shift of 1.09 leaves a gap of 0.09. The shift by (2, 2) leaves
  // corners 1 apart both ways, hence the root of two.
  EXPECT_NEAR(distance(a, translated(a, {1.09, 0})), 0.09, 1e-9);
  EXPECT_NEAR(distance(a, translated(a, {0.5, 0.5})), 0.0, 1e-9);
  EXPECT_NEAR(distance(a, translated(a, {2, 2})), std::sqrt(2.0), 1e-9);
}

TEST(CarShapes, FootprintsFollowTheMeasurements) {
  const CarShapes& s = car_shapes();
  // Upright: 1.00 wide, length foreshortened; lying: length wide, 0.839 high.
  Box up = bounds(s.outline[1][0]), side = bounds(s.outline[2][2]);
  EXPECT_NEAR(up.right - up.left, 1.0, 1e-9);
  // The length of 1.85 is shortened to about 1.552 on screen, while the width across it keeps its
  // full 1.00.
  EXPECT_NEAR(up.top - up.bottom, 1.85 * 0.839, 1e-9);
  EXPECT_NEAR(side.right - side.left, 2.40, 1e-9);
  EXPECT_NEAR(side.top - side.bottom, 0.839, 1e-9);
  // Outline order front-left, rear-left, rear-right, front-right: the front lies along the facing.
  for (int dir = 0; dir < 8; ++dir) {
    const Polygon& p = s.outline[0][dir];
    Vec2 front = (p[0] + p[3]) * 0.5, rear = (p[1] + p[2]) * 0.5;
    Vec2 f = facing(dir);
    // The dot product is the length times the cosine of the angle between them, so 0.99 allows the
    // outline to be about 8 degrees off the facing.
    EXPECT_GT(dot(front - rear, f), 0.99 * length(front - rear)) << "direction " << dir;
    EXPECT_GT(cross(f, p[0] - p[3]), 0) << "left side is on the left, direction " << dir;
  }
  EXPECT_EQ(s.seats[0], 4);
  EXPECT_EQ(s.seats[1], 6);
  EXPECT_EQ(s.seats[2], 10);
}

TEST(CarShapes, OddDirectionsUseTheForeshortenedDiagonal) {
  struct Case {
    int dir;
    double degrees;
  } cases[] = {{0, 0}, {1, 50}, {2, 90}, {3, 130}, {4, 180}, {5, -130}, {6, -90}, {7, -50}};
  // Positive degrees turn left from straight up, so 1 and 7 mirror each other at 50 and -50, and 3
  // and 5 at 130 and -130.
  for (const Case& c : cases) {
    Vec2 expected = rotated({0, 1}, c.degrees), got = facing(c.dir);
    EXPECT_NEAR(got.x, expected.x, 1e-9) << c.dir;
    EXPECT_NEAR(got.y, expected.y, 1e-9) << c.dir;
  }
  // 50 degrees on screen is the 45-degree ground diagonal after foreshortening.
  Vec2 ground = ground_to_world({0, 1}, 1);
  // A ground diagonal has equal parts across and up; shortening the upward part by 0.839 gives the
  // arc tangent of 1 / 0.839, about 50.0.
  EXPECT_NEAR(std::atan2(-ground.x, ground.y) * 180 / kPi, 50.0, 0.1);
}

// The car tables store points divided by the car scale; reading a table written from the measurements
// must give the measurements back, so that switching to the tables changes nothing by itself.
TEST(CarShapes, CarTablesRoundTrip) {
  const CarShapes& m = CarShapes::from_measurements();
  nlohmann::json sizes = nlohmann::json::array();
  auto pt = [](Vec2 p) { return nlohmann::json{{"x", p.x / kCarScale}, {"y", p.y / kCarScale}}; };
  for (int size = 0; size < kSizes; ++size) {
    nlohmann::json direct = nlohmann::json::array(), touch = nlohmann::json::array(),
                   arrows = nlohmann::json::array(), seats = nlohmann::json::array();
    for (int dir = 0; dir < kDirections; ++dir) {
      nlohmann::json a = nlohmann::json::array(), t = nlohmann::json::array();
      for (Vec2 p : m.outline[size][dir]) a.push_back(pt(p));
      for (Vec2 p : m.touch[size][dir]) t.push_back(pt(p));
      direct.push_back({{"carColliders", a}});
      touch.push_back({{"carColliders", t}});
      arrows.push_back(pt(m.arrow[size][dir]));
    }
    // Seats are written as zero points, since only the number of entries is compared afterwards.
    for (int k = 0; k < m.seats[size]; ++k) seats.push_back(pt({0, 0}));
    sizes.push_back(
        {{"colliderDirect", direct}, {"posSit", seats}, {"listPosArrow", arrows}, {"colliderTouch", touch}});
  }
  std::string path = testing::TempDir() + "/CarDataGood.json";
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // it is read below.
  std::ofstream(path) << nlohmann::json{{"sizeCarColliders", sizes}}.dump();
  CarShapes r = CarShapes::from_car_data(path);
  for (int size = 0; size < kSizes; ++size) {
    EXPECT_EQ(r.seats[size], m.seats[size]);
    for (int dir = 0; dir < kDirections; ++dir)
      for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(r.outline[size][dir][k].x, m.outline[size][dir][k].x, 1e-9);
        EXPECT_NEAR(r.outline[size][dir][k].y, m.outline[size][dir][k].y, 1e-9);
      }
  }
}

TEST(CarShapes, CarTablesAreReadAndBadOnesNamed) {
  std::string path = testing::TempDir() + "/CarData.json";
  {
    // The inner block closes the stream, so that the table is complete on disk when it is read.
    std::ofstream out(path);
    out << R"({"sizeCarColliders": [{"colliderDirect": []}]})";
  }
  try {
    CarShapes::from_car_data(path);
    // FAIL records a failure and returns without throwing, so the handler below sees only errors
    // raised by the reader.
    FAIL() << "a table with one size was accepted";
  } catch (const std::runtime_error& e) {
    // The message must contain the path, so that a user can tell which table is bad.
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  EXPECT_THROW(CarShapes::from_car_data(path + ".missing"), std::runtime_error);
}

}  // namespace levels
