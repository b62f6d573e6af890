/*
 * Checks 2D raycasts and point tests against boxes, circles and polygons. The tests place
 * colliders with the fixture's helpers, query at once, and compare with distances worked out from
 * position, size, offset and scale. Further tests cover rays that start inside a shape, rays
 * without a direction, layer masks, triggers, and colliders that are disabled, inactive or
 * destroyed. Most queries run without a frame in between, so they must see the scene as it stands.
 */
#include <cmath>
#include <functional>

#include "engine/physics/physics_2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using Physics2D::Raycast;
using Physics2D::RaycastAll;

TEST_F(PhysicsTest, RaysMeetEachShapeWhereItsWorldTransformPutsIt) {
  struct Case {
    const char* name;
    // A function and not a collider, so that the shape is made only when its turn comes; made
    // together, the shapes would stand in each other's way around x 5.
    std::function<Ref<Collider2D>()> make;
    float distance;
    glm::vec2 normal;  // (0, 0): not checked (the ray meets a corner)
  };
  // Half the diagonal of a box of 2 by 2. Turned by 45 degrees, the box points a corner at the
  // ray, at 5 - 1.414 = 3.586.
  const float diagonal = std::sqrt(2.0f);
  const Case cases[] = {
      {"box",
       [&] {
         return Ref<Collider2D>(Box({5, 0}));
       },
       4,
       {-1, 0}},
      {"box turned 45 degrees",
       [&] {
         Ref<BoxCollider2D> box = Box({5, 0});
         box->transform().SetRotation(AboutZ(45));
         return Ref<Collider2D>(box);
       },
       5 - diagonal,
       {0, 0}},
      {"box under a parent scaled 2",
       [&] {
         // The parent's scale doubles the half width of 1, so the near face is at 5 - 2 = 3.
         GameObject& parent = Place({5, 0});
         parent.transform().SetLocalScale({2, 2, 1});
         GameObject& child = Place({5, 0}, kObstacle, &parent.transform());
         Ref<BoxCollider2D> box = child.AddComponent<BoxCollider2D>();
         box->SetSize({2, 2});
         return Ref<Collider2D>(box);
       },
       3,
       {-1, 0}},
      {"box with an offset",
       [&] {
         Ref<BoxCollider2D> box = Box({5, 0});
         // The middle moves to x 6 and the near face to 5.
         box->SetOffset({1, 0});
         return Ref<Collider2D>(box);
       },
       5,
       {-1, 0}},
      {"circle scaled 2",
       [&] {
         Ref<CircleCollider2D> circle = Circle({5, 0}, 1);
         circle->transform().SetLocalScale({2, 2, 1});
         return Ref<Collider2D>(circle);
       },
       3,
       {-1, 0}},
      {"triangle with a face to the ray",
       [&] {
         Ref<PolygonCollider2D> triangle = Place({5, 0}).AddComponent<PolygonCollider2D>();
         triangle->SetPath(0, {{-1, -1}, {1, 0}, {-1, 1}});
         return Ref<Collider2D>(triangle);
       },
       4,
       {-1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Collider2D> target = c.make();
    // With a reach of 20, a hit at distance 4 has the fraction 4 / 20 = 0.2; the length 3 of the
    // direction enters neither number.
    const RaycastHit2D hit = Raycast({0, 0}, {3, 0}, 20);  // the direction need not be a unit vector
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, target);
    EXPECT_EQ(hit.transform, Ref<Transform>(&target->transform()));
    EXPECT_NEAR(hit.distance, c.distance, 1e-4);
    EXPECT_NEAR(hit.fraction, c.distance / 20, 1e-5);
    EXPECT_NEAR(hit.point.x, c.distance, 1e-4);
    EXPECT_NEAR(hit.point.y, 0, 1e-4);
    if (c.normal != glm::vec2(0)) {
      EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4);
      EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4);
    }
    // Destroys the root and not just the collider's own object, so that the scaled parent goes too
    // and nothing is left for the next case to hit.
    Destroy(&target->transform().root().gameObject());
    world.Frame(0);
  }
}

TEST_F(PhysicsTest, ARayThatStartsInsideHitsAtDistanceZero) {
  Ref<BoxCollider2D> box = Box({0, 0});
  Circle({10, 0}, 1);
  Ref<PolygonCollider2D> polygon = Place({20, 0}).AddComponent<PolygonCollider2D>();
  polygon->SetPath(0, {{-1, -1}, {1, -1}, {0, 1}});
  // One point inside each shape: the box, the circle around x 10 and the triangle around x 20.
  for (glm::vec2 inside : {glm::vec2(0.5f, 0.5f), glm::vec2(10.2f, 0), glm::vec2(20, 0)}) {
    const RaycastHit2D hit = Raycast(inside, {0, 1}, 5);
    ASSERT_TRUE(hit) << inside.x;
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, inside);
    // There is no surface to take a normal from at the start, so the normal is the ray's direction
    // reversed.
    EXPECT_EQ(hit.normal, glm::vec2(0, -1));
  }
  EXPECT_EQ(Raycast({0.5f, 0.5f}, {0, 1}, 5).collider, Ref<Collider2D>(box));
}

TEST_F(PhysicsTest, AZeroDirectionIsAPointTest) {
  // Spans x 2.5..3.5 and y 2..4: the tap at (3.4, 3.9) is just inside, the one at x 3.6 just
  // outside.
  Ref<BoxCollider2D> car = Box({3, 3}, {1, 2}, kTouch);
  const RaycastHit2D tap = Raycast({3.4f, 3.9f}, {0, 0}, 10, 1u << kTouch);
  EXPECT_EQ(tap.collider, Ref<Collider2D>(car));
  EXPECT_EQ(tap.distance, 0);
  EXPECT_FALSE(Raycast({3.6f, 3}, {0, 0}, 10, 1u << kTouch));
  EXPECT_FALSE(Raycast({3.4f, 3.9f}, {0, 0}, 10, 1u << kObstacle));
  EXPECT_EQ(RaycastAll({3.4f, 3.9f}, {0, 0}, 10, 1u << kTouch).size(), 1u);
}

TEST_F(PhysicsTest, RaysSkipWhatIsOffOutOfReachOrOnOtherLayers) {
  Ref<BoxCollider2D> disabled = Box({3, 0});
  Ref<BoxCollider2D> inactive = Box({6, 0});
  Ref<BoxCollider2D> otherLayer = Box({9, 0}, {2, 2}, kTouch);
  Ref<BoxCollider2D> destroyed = Box({12, 0});
  Ref<BoxCollider2D> far = Box({40, 0});
  disabled->SetEnabled(false);
  inactive->gameObject().SetActive(false);
  // No frame runs before the next query, so a destroyed collider has to vanish from queries at
  // once.
  Destroy(destroyed);
  // The far box has its near face at 39, beyond the reach of 20; the next query has no limit and
  // finds it.
  EXPECT_FALSE(Raycast({0, 0}, {1, 0}, 20, 1u << kObstacle));
  EXPECT_EQ(Raycast({0, 0}, {1, 0}, kUnlimitedDistance, 1u << kObstacle).collider, Ref<Collider2D>(far));
  // Without a mask the box on the touch layer counts as well, with its face at 8.
  EXPECT_EQ(Raycast({0, 0}, {1, 0}, 20).collider, Ref<Collider2D>(otherLayer));

  disabled->SetEnabled(true);
  inactive->gameObject().SetActive(true);
  // The faces at 2, 5 and 39 are within 50; the box on the touch layer is masked out and the
  // destroyed one stays gone.
  const std::vector<RaycastHit2D> all = RaycastAll({0, 0}, {1, 0}, 50, 1u << kObstacle);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider, Ref<Collider2D>(disabled));
  EXPECT_EQ(all[1].collider, Ref<Collider2D>(inactive));
  EXPECT_EQ(all[2].collider, Ref<Collider2D>(far));
}

TEST_F(PhysicsTest, TriggersAreSeenUntilQueriesAreToldOtherwise) {
  Box({5, 0})->SetTrigger(true);
  EXPECT_TRUE(Raycast({0, 0}, {1, 0}));
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_FALSE(Raycast({0, 0}, {1, 0}));
  // The switch holds for point tests as well as for rays.
  EXPECT_FALSE(Physics2D::OverlapPoint({5, 0}));
}

TEST_F(PhysicsTest, RaysSeeTransformsAsTheyAreNow) {
  Ref<BoxCollider2D> box = Box({5, 0});
  EXPECT_NEAR(Raycast({0, 0}, {1, 0}).distance, 4, 1e-4);
  // The near face follows each change without a frame in between: 8 - 1 = 7 after the move, then 8
  // - 2 = 6 with the larger size.
  box->transform().SetPosition({8, 0, 0});
  EXPECT_NEAR(Raycast({0, 0}, {1, 0}).distance, 7, 1e-4);
  box->SetSize({4, 4});
  EXPECT_NEAR(Raycast({0, 0}, {1, 0}).distance, 6, 1e-4);
  box->transform().SetLocalScale({0, 0, 1});  // collapsed in world space: no shape, no hit, no abort
  EXPECT_FALSE(Raycast({0, 0}, {1, 0}));
  EXPECT_FALSE(Physics2D::OverlapPoint({8, 0}));
}

TEST_F(PhysicsTest, PointTestsListEveryColliderThatContainsThePoint) {
  Ref<BoxCollider2D> big = Box({0, 0}, {4, 4});
  Ref<CircleCollider2D> small = Circle({1, 1}, 0.5f);
  Box({0, 0}, {4, 4}, kTouch);
  // The circle contains this point too; the single result is the box, which was made first and
  // also leads the full list.
  EXPECT_EQ(Physics2D::OverlapPoint({1, 1}, 1u << kObstacle), Ref<Collider2D>(big));
  EXPECT_EQ(Physics2D::OverlapPointAll({1, 1}, 1u << kObstacle),
            (std::vector<Ref<Collider2D>>{Ref<Collider2D>(big), Ref<Collider2D>(small)}));
  // Near a corner of the two large boxes and outside the circle; with no mask both layers count,
  // which makes two.
  EXPECT_EQ(Physics2D::OverlapPointAll({1.9f, -1.9f}).size(), 2u);
  EXPECT_FALSE(Physics2D::OverlapPoint({2.5f, 0}));
  EXPECT_TRUE(big->OverlapPoint({2, 2}));  // edges count
}

}  // namespace
}  // namespace engine
