// The rule model against hand-built boards: way-out rays, the order cars can leave in, boarding,
// losing, garages, mystery cars and belts.
#include <gtest/gtest.h>

#include "belt_track.h"
#include "board_model.h"
#include "car_shapes.h"
#include "game.h"
#include "players.h"
#include "rules_check.h"

namespace levels {
namespace {

CarSpec car(double x, double y, int dir, int colour = 0, int size = 0) {
  return {colour, size, {x, y}, dir, false};
}

Level board(std::vector<CarSpec> cars, std::vector<int> guests = {}) {
  Level l;
  l.cars = std::move(cars);
  l.guests = std::move(guests);
  return l;
}

std::vector<int> repeat(int colour, int n) {
  // Braces would make a list of the two numbers, so the type is spelt out.
  return std::vector<int>(n, colour);  // NOLINT(modernize-return-braced-init-list)
}
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(WayOut, ThreeRaysAlongTheArrow) {
  // An upright car at (0, 3); the car under test at (dx, 0) facing `dir`.
  struct Case {
    double dx;
    int dir;
    bool blocked;
  } cases[] = {
      {0.0, 0, true},    // centre ray
      {0.9, 0, true},    // left side ray at x = 0.4
      {-0.9, 0, true},   // right side ray at x = -0.4
      {1.05, 0, false},  // both side rays pass beside it
      {0.0, 4, false},   // facing away
      {0.0, 2, false},   // facing left, under it
  };
  for (const Case& c : cases) {
    BoardModel m = build_model(board({car(0, 3, 0), car(c.dx, 0, c.dir)}));
    EXPECT_EQ(m.blockers[1].test(0), c.blocked) << "dx " << c.dx << " direction " << c.dir;
    EXPECT_FALSE(m.blockers[0].any());
  }
}

TEST(WayOut, DiagonalRaysLeaveAtFiftyDegrees) {
  // Straight ahead of a car facing 7 at -50 degrees, 4 units out, and the same distance along the
  // 45-degree world diagonal, pushed 0.9 to the side: only the first is in the way.
  Vec2 ahead = facing(7) * 4.0;
  BoardModel hit = build_model(board({car(ahead.x, ahead.y, 2), car(0, 0, 7)}));
  EXPECT_TRUE(hit.blockers[1].test(0));
  Vec2 beside = ahead + Vec2{-facing(7).y, facing(7).x} * 1.3;
  BoardModel miss = build_model(board({car(beside.x, beside.y, 2), car(0, 0, 7)}));
  EXPECT_FALSE(miss.blockers[1].test(0));
}

TEST(ExitOrder, ACarLeavesOnlyWhenEveryCarOnItsRaysHasGone) {
  Level l = board({car(0, 0, 0), car(0, 1.3, 0), car(0, 2.6, 0)}, repeat(0, 12));
  BoardModel m = build_model(l);
  Game g(m);
  EXPECT_EQ(g.free_cars(), std::vector<int>({2}));
  g.tap(2);
  EXPECT_EQ(g.free_cars(), std::vector<int>({1}));
  g.tap(1);
  g.tap(0);
  EXPECT_TRUE(g.won());
  EXPECT_TRUE(clearable(m));
  // Two cars facing each other can never leave.
  EXPECT_FALSE(clearable(build_model(board({car(0, 0, 0), car(0, 1.3, 4)}))));
}

TEST(Boarding, HeadBoardsTheEarliestParkedCarOfItsColourAndFullCarsLeave) {
  // Cars of colours 0, 1 and 0, all free; the queue asks for 1 first.
  Level l = board({car(-3, 0, 2, 0), car(0, 3, 0, 1), car(3, 0, 6, 0)}, repeat(1, 4) + repeat(0, 8));
  BoardModel m = build_model(l);
  Game g(m);
  g.tap(0);  // colour 0 parks and waits: the head wants colour 1
  ASSERT_EQ(g.parked().size(), 1u);
  EXPECT_EQ(g.parked()[0].free_seats, 4);
  g.tap(2);  // a second colour-0 car parks behind the first
  g.tap(1);  // colour 1 boards four and leaves; then the first colour-0 car fills before the second
  ASSERT_EQ(g.parked().size(), 0u);
  EXPECT_TRUE(g.won());
}

TEST(Boarding, FourWaitingCarsThatNobodyWantsLoseTheLevel) {
  Level l =
      board({car(-4, 0, 2, 0), car(-1.5, 3, 0, 1), car(1.5, 3, 0, 2), car(4, 0, 6, 3), car(0, -3, 4, 4)},
            repeat(4, 4) + repeat(0, 4) + repeat(1, 4) + repeat(2, 4) + repeat(3, 4));
  BoardModel m = build_model(l);
  Game g(m);
  for (int id : {0, 1, 2, 3}) g.tap(id);
  EXPECT_FALSE(g.slot_open());
  EXPECT_TRUE(g.lost());
  Game h(m);
  h.tap(4);  // the wanted car first: the rest follow in any order
  for (int id : {0, 1, 2, 3}) h.tap(id);
  EXPECT_TRUE(h.won());
}

TEST(Garages, ReleaseOneCarAtATimeWhenACarParks) {
  Level l = board({car(-4, -5, 2, 0), car(3, -1.3, 2, 1)},
                  repeat(0, 4) + repeat(1, 4) + repeat(2, 4) + repeat(3, 4));
  l.garages.push_back({{0, -3}, 0, {{2, 0, {}, 0, false}, {3, 0, {}, 0, false}}});
  ASSERT_TRUE(rule_problems(l).empty()) << rule_problems(l).front();
  BoardModel m = build_model(l);
  int first = m.garage_cars[0][0], second = m.garage_cars[0][1];
  Game g(m);
  EXPECT_FALSE(g.present(first));  // nothing comes out before the first car parks
  EXPECT_TRUE(g.is_free(1));
  g.tap(0);
  EXPECT_TRUE(g.present(first));
  EXPECT_FALSE(g.present(second));
  EXPECT_FALSE(g.is_free(1)) << "the waiting garage car stands in the way";
  g.tap(first);
  EXPECT_TRUE(g.present(second)) << "the next car comes out when the previous one has parked";
  g.tap(second);
  EXPECT_TRUE(g.is_free(1));
  g.tap(1);
  EXPECT_TRUE(g.won());
}

TEST(Garages, NothingMayPointAtAGarageOrStandInItsLane) {
  Level l = board({car(0, -7, 0), car(0, 1.5, 4)}, repeat(0, 8));
  l.garages.push_back({{0, -4}, 0, {{0, 0, {}, 0, false}}});
  std::vector<std::string> problems = rule_problems(l);
  auto has = [&](const std::string& text) {
    for (const auto& p : problems)
      if (p.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("car 0 points at garage 0"));
  EXPECT_TRUE(has("lane is blocked by car 1"));
}

TEST(RulesCheck, EachBrokenRuleIsNamed) {
  auto faulty = [](auto change) {
    Level l = board({car(-3, 0, 2, 0), car(3, 0, 6, 1)}, repeat(0, 4) + repeat(1, 4) + repeat(2, 6));
    l.cars.push_back(car(0, -4, 4, 2, 1));
    change(l);
    return l;
  };
  struct Case {
    const char* name;
    Level level;
    const char* expected;
  } cases[] = {
      {"overlap", faulty([](Level& l) {
         l.cars[1].pos = {-2.5, 0.2};
       }),
       "car 0 is too close to car 1"},
      {"outside", faulty([](Level& l) { l.cars[1].pos.x = 5.5; }), "car 1 lies outside the lot"},
      {"guests", faulty([](Level& l) { l.guests.pop_back(); }), "colour 3: seats and guests differ by 1"},
      {"few guests", board({car(0, 0, 0)}, repeat(0, 4)), "fewer than 14 guests"},
      {"cycle", faulty([](Level& l) {
         l.cars.push_back(car(0, 2, 0, 2));
         l.cars.push_back(car(0, 3.4, 4, 2));
         l.guests = l.guests + repeat(2, 8);
       }),
       "cannot be cleared"},
      {"belt", faulty([](Level& l) {
         l.belts.push_back({});
         l.cars[2].dir = 0;
       }),
       "car 2 looks up into the belt"},
      {"roof", faulty([](Level& l) {
         l.cars.push_back(car(-3, -0.25, 2, 2));
         l.guests = l.guests + repeat(2, 4);
       }),
       "car 0 has its arrow under a roof"},
      {"garage", faulty([](Level& l) {
         l.garages.push_back({{0, 0}, 4, {{2, 0, {}, 4, false}}});
         l.guests = l.guests + repeat(2, 4);
       }),
       "garage 0 faces 4"},
      {"graze", faulty([](Level& l) {
         l.cars.push_back(car(-3 - 1.01, 3, 0, 2));
         l.cars[0].dir = 0;
         l.guests = l.guests + repeat(2, 4);
       }),
       "a ray of car 0 grazes car 3"},
  };
  EXPECT_TRUE(rule_problems(faulty([](Level&) {})).empty()) << rule_problems(faulty([](Level&) {})).front();
  for (const Case& c : cases) {
    std::vector<std::string> problems = rule_problems(c.level);
    bool found = false;
    for (const auto& p : problems) found |= p.find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << c.name << ": expected \"" << c.expected << "\"";
  }
}

TEST(Mystery, ColourShowsWhenTheWayIsClearAfterACarParks) {
  Level l = board({car(0, 0, 0, 0), car(0, 1.3, 0, 1), car(4, 0, 6, 2)},
                  repeat(1, 4) + repeat(0, 4) + repeat(2, 4));
  l.cars[0].mystery = true;
  BoardModel m = build_model(l);
  Game g(m);
  EXPECT_FALSE(g.colour_known(0));
  g.tap(2);
  EXPECT_FALSE(g.colour_known(0)) << "still behind car 1";
  g.tap(1);
  EXPECT_TRUE(g.colour_known(0));
}

TEST(Belts, StartSixCarsAndRefillBehindTheLast) {
  BeltSpec ten;
  for (int k = 0; k < 10; ++k) ten.cars.push_back({k % 8, 0, {}, 0, false});
  BeltTrack t(ten);
  ASSERT_EQ(t.riders().size(), 6u);
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(t.riders()[k].x, 7.5 - 2.5 * k);
  t.step(0.0);  // the front car is at the end: it goes to the back and two cars come on behind
  ASSERT_EQ(t.riders().size(), 7u);
  for (int k = 0; k < 7; ++k) EXPECT_DOUBLE_EQ(t.riders()[k].x, 5 - 2.5 * k);
  EXPECT_EQ(t.riders()[5].car, 6);
  EXPECT_EQ(t.riders()[6].car, 7);
  EXPECT_EQ(t.waiting(), 3u);  // cars 8, 9 and 0

  BeltSpec three;
  for (int k = 0; k < 3; ++k) three.cars.push_back({k, 0, {}, 0, k == 0});
  BeltTrack s(three);
  s.step(0.0);
  ASSERT_EQ(s.riders().size(), 3u);
  EXPECT_EQ(s.riders()[2].car, 0);
  EXPECT_DOUBLE_EQ(s.riders()[2].x, -7.5) << "never placed right of the entry";
  EXPECT_FALSE(s.riders()[2].mystery) << "comes round again with its colour shown";
}

TEST(Belts, EveryCarComesPastAgainSoAnyCanBeTapped) {
  BeltSpec belt;
  for (int k = 0; k < 9; ++k) belt.cars.push_back({k % 8, k % 3, {}, 0, false});
  BeltTrack t(belt);
  t.take(4);
  std::vector<bool> seen(9, false);
  for (int frame = 0; frame < 60 * 60; ++frame) {
    t.step(1.0 / 60);
    for (const auto& r : t.riders())
      if (r.x > -7.0 && r.x < 7.0) seen[r.car] = true;
  }
  for (int k = 0; k < 9; ++k) EXPECT_EQ(seen[k], k != 4) << "car " << k;

  Level l = board({car(0, -3, 4, 0)}, repeat(0, 4) + repeat(1, 8));
  l.belts.push_back({});
  l.belts[0].cars = {{1, 0, {}, 0, false}, {1, 0, {}, 0, false}};
  BoardModel m = build_model(l);
  Game g(m);
  EXPECT_EQ(g.free_cars().size(), 3u);
  g.tap(m.belt_cars[0][1]);
  EXPECT_EQ(g.free_cars().size(), 2u);
}

TEST(Players, AttentiveTapsForTheFirstGuestWithoutASeat) {
  Level l =
      board({car(-3, 0, 2, 0), car(0, 3, 0, 1), car(3, 0, 6, 2)}, repeat(1, 4) + repeat(2, 4) + repeat(0, 4));
  BoardModel m = build_model(l);
  Rng rng(1);
  Game g(m);
  EXPECT_EQ(choose_tap(g, Player::attentive, rng), 1);
  g.tap(1);
  EXPECT_EQ(choose_tap(g, Player::attentive, rng), 2);
  Grade grade_of = grade(m, 50, 3);
  EXPECT_DOUBLE_EQ(grade_of.attentive, 1.0);
  EXPECT_DOUBLE_EQ(grade_of.careless, 1.0) << "three cars never fill four slots";
}

}  // namespace
}  // namespace levels
