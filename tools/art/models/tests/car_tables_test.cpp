// The car tables must agree with the pictures: outlines where the body is, seats and arrows where they show.
#include "tools/art/models/src/car_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/art/models/src/car_model.h"

namespace models {
namespace {

// Positive when b points counter-clockwise of a with y up; the side and inside checks rest on this
// sign.
float cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
Point sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point mid(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
// Back from car-local screen units to world ground units.
Point to_ground(Point p) { return {p.x * kCarScale, p.y * kCarScale / kGroundToScreen}; }
float length(Point p) { return std::hypot(p.x, p.y); }

// Expects counter-clockwise corners: p is inside while it lies to the right of no edge from
// poly[j] to poly[i]. The slack lets points on the boundary pass despite rounding; it is compared
// with a cross product, so it is an area and not a distance. An empty polygon accepts any point,
// so check the size as well.
bool inside_convex(const std::vector<Point>& poly, Point p, float slack = 1e-4f) {
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if (cross(sub(poly[i], poly[j]), sub(p, poly[j])) < -slack) return false;
  return true;
}

TEST(CarTables, ObstacleOutlinesAreTheFootprintInTheStatedOrder) {
  for (int size = 0; size < kCarSizeCount; size++)
    for (int dir = 0; dir < kDirections; dir++) {
      SCOPED_TRACE("size " + std::to_string(size) + " direction " + std::to_string(dir));
      auto p = obstacle_outline(size, dir);
      ASSERT_EQ(p.size(), 4u);
      float a = radians(45.f * float(dir));
      // Direction 0 points up the screen and each step turns 45 degrees counter-clockwise:
      // direction 2 gives (-1, 0), straight left. The y part is squashed like the outlines.
      Point forward{-std::sin(a), std::cos(a) * kGroundToScreen};
      Point front = mid(p[0], p[3]), left = mid(p[0], p[1]);
      EXPECT_GT(front.x * forward.x + front.y * forward.y, 0) << "p0 and p3 are the front";
      EXPECT_GT(cross(forward, left), 0) << "p0 and p1 are the left side";
      // Measured on the ground, because the screen squash makes a side's length depend on the
      // direction.
      EXPECT_NEAR(length(sub(to_ground(p[0]), to_ground(p[3]))), kFootprintWidth, 1e-4);
      EXPECT_NEAR(length(sub(to_ground(p[0]), to_ground(p[1]))), kCarSizes[size].length, 1e-4);
      // p0 and p2 are opposite corners, so their x values cancel when the outline is centred.
      EXPECT_NEAR(p[0].x + p[2].x, 0, 1e-4) << "centred on the pivot";
    }
}

// The game draws directions 5..7 as 3..1 mirrored, so their outlines and arrows must mirror too.
TEST(CarTables, MirroredDirectionsMirrorTheirTables) {
  for (int size = 0; size < kCarSizeCount; size++)
    for (int dir = 1; dir <= 3; dir++) {
      // Pairs 1 with 7, 2 with 6 and 3 with 5. Directions 0 and 4 would pair with themselves (8
      // wraps to 0), so the loop leaves them out.
      auto a = obstacle_outline(size, dir), b = obstacle_outline(size, 8 - dir);
      // Mirroring swaps left and right: p0 <-> p3, p1 <-> p2.
      for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(a[size_t(i)].x, -b[size_t(3 - i)].x, 1e-4);
        EXPECT_NEAR(a[size_t(i)].y, b[size_t(3 - i)].y, 1e-4);
      }
      EXPECT_NEAR(arrow_position(size, dir).x, -arrow_position(size, 8 - dir).x, 1e-4);
      EXPECT_NEAR(arrow_position(size, dir).y, arrow_position(size, 8 - dir).y, 1e-4);
    }
}

TEST(CarTables, TouchOutlineCoversTheFootprintAndTheRoof) {
  for (int size = 0; size < kCarSizeCount; size++)
    for (int dir = 0; dir < kDirections; dir++) {
      auto touch = touch_outline(size, dir);
      EXPECT_LE(touch.size(), 8u) << "a physics polygon holds at most 8 points";
      EXPECT_GE(touch.size(), 4u);
      for (Point p : obstacle_outline(size, dir)) {
        EXPECT_TRUE(inside_convex(touch, p));
        // The same corners, raised, stand for the roof. Dividing by kCarScale brings the lift into
        // car-local units.
        EXPECT_TRUE(inside_convex(touch, {p.x, p.y + kTouchLift / kCarScale}));
      }
      EXPECT_TRUE(inside_convex(touch, arrow_position(size, dir))) << "the arrow can be tapped";
    }
}

TEST(CarTables, ConvexHullDropsInnerAndCollinearPoints) {
  // (1, 0) lies on the bottom edge and (1, 1) in the middle, so the four corners remain.
  auto hull = convex_hull({{0, 0}, {2, 0}, {1, 0}, {2, 2}, {0, 2}, {1, 1}});
  ASSERT_EQ(hull.size(), 4u);
  EXPECT_FLOAT_EQ(hull[0].x, 0);
  EXPECT_FLOAT_EQ(hull[0].y, 0);
  EXPECT_FLOAT_EQ(hull[1].x, 2) << "counter-clockwise from the lowest left point";
}

// World offsets of the seats in a parked car, in boarding order, as the board layout expects them.
TEST(CarTables, SeatsMatchTheBoardingLayout) {
  // One list per car size, holding the y of its rows from front to back. A row has two seats,
  // hence the doubled count below.
  const std::vector<std::vector<float>> rows = {
      {0.39f, -0.02f}, {0.60f, 0.19f, -0.21f}, {0.89f, 0.52f, 0.15f, -0.22f, -0.59f}};
  for (int size = 0; size < kCarSizeCount; size++) {
    auto seats = seat_positions(size);
    ASSERT_EQ(seats.size(), rows[size_t(size)].size() * 2);
    for (size_t i = 0; i < seats.size(); i++) {
      // Even seats sit at +0.22 and odd ones at -0.22, and i / 2 is the row: seat 3 of size 0 is
      // expected at (-0.22, -0.02).
      EXPECT_NEAR(seats[i].x * kCarScale, i % 2 ? -0.22f : 0.22f, 0.006f) << "size " << size << " seat " << i;
      EXPECT_NEAR(seats[i].y * kCarScale, rows[size_t(size)][i / 2], 0.006f)
          << "size " << size << " seat " << i;
    }
  }
}

// Nothing of the body may reach past half the least gap between footprints, or free cars would look jammed.
TEST(CarTables, BodyStaysWithinItsFootprint) {
  constexpr float kHalfGap = 0.045f;
  for (int size = 0; size < kCarSizeCount; size++) {
    CarModel car(size);
    OpenCarModel open(size);
    float half_l = kCarSizes[size].length / 2;
    // Scans x from 0 upwards; the open car folds its points with mirror_x, so one half stands for
    // both.
    for (float z = 0.01f; z < 1.0f; z += 0.03f)
      for (float y = -half_l - 0.2f; y < half_l + 0.2f; y += 0.01f)
        for (float x = 0; x < 0.8f; x += 0.01f) {
          bool outside = x > kFootprintWidth / 2 + kHalfGap || std::fabs(y) > half_l + kHalfGap;
          if (!outside) continue;
          // A positive distance means the point is clear of the body. ASSERT ends the test at the
          // first bad point, where EXPECT could report thousands.
          ASSERT_GT(car.at({x, y, z}).distance, 0)
              << "size " << size << " at " << x << ", " << y << ", " << z;
          ASSERT_GT(open.at({x, y, z}).distance, 0)
              << "open size " << size << " at " << x << ", " << y << ", " << z;
        }
  }
}

TEST(CarTables, JsonHasTheLayoutTheGameLoads) {
  // parse throws on malformed text, which fails the test. As j is not const, a missing key reads
  // as null with size 0, so the size checks catch it too.
  auto j = nlohmann::json::parse(car_tables_json());
  ASSERT_EQ(j["listCarSprites"].size(), 8u);
  EXPECT_EQ(j["listCarSprites"][3]["sizeCarSprites"][2]["carSpriteDirects"][4], "Cars/3/Size2/4");
  EXPECT_EQ(j["listCarSprites"][7]["sizeCarSprites"][0]["spriteOpen"], "Cars/7/Size0/Open");
  ASSERT_EQ(j["sizeCarColliders"].size(), 3u);
  for (int s = 0; s < 3; s++) {
    auto& c = j["sizeCarColliders"][size_t(s)];
    EXPECT_EQ(c["colliderDirect"].size(), 8u);
    EXPECT_EQ(c["colliderTouch"].size(), 8u);
    EXPECT_EQ(c["listPosArrow"].size(), 8u);
    // Two seats per row for 2, 3 and 5 rows, the same counts as in SeatsMatchTheBoardingLayout.
    EXPECT_EQ(c["posSit"].size(), size_t(s == 0 ? 4 : s == 1 ? 6 : 10));
    EXPECT_EQ(c["colliderDirect"][5]["carColliders"].size(), 4u);
    EXPECT_TRUE(c["colliderDirect"][0]["carColliders"][0]["x"].is_number());
  }
  EXPECT_EQ(j["spriteBgTxt"][2], "Garage/CounterBg/2");
  // Entries 0 and 6 of kColourHex written as text, so a change to those colours has to be repeated
  // here.
  EXPECT_EQ(j["colorsBoard"][0], "#D81F36");
  EXPECT_EQ(j["colorsBoard"][6], "#6016B4");
}

}  // namespace
}  // namespace models
