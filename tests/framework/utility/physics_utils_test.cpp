// Layer masks, shape casts under the layer collision settings, directions, and sorting orders from height.
#include "framework/utility/physics_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/game_object.h"
#include "framework/utility/layer_utils.h"
#include "tests/support/test_engine.h"

namespace {

using Zorv::Utils::LayerUtils;
using Zorv::Utils::PhysicsUtils;

constexpr int kObstacle = 8;
constexpr int kTouch = 9;

class PhysicsUtilsTest : public ::testing::Test {
 protected:
  PhysicsUtilsTest() { t.world().CreateScene("Board", 0); }

  // The collider is 2 x 2 and centred on the object, so its faces lie 1 unit from `at`; the cast
  // distances below rely on that.
  engine::Ref<engine::BoxCollider2D> Box(glm::vec2 at, int layer = kObstacle) {
    engine::GameObject& go = *engine::GameObject::Create("Box");
    go.SetLayer(layer);
    go.transform().SetPosition({at, 0});
    engine::Ref<engine::BoxCollider2D> box = go.AddComponent<engine::BoxCollider2D>();
    box->SetSize({2, 2});
    return box;
  }

  tests::TestEngine t;
};

TEST_F(PhysicsUtilsTest, AnObjectIsInAMaskThatHasTheBitOfItsLayer) {
  engine::GameObject& go = *engine::GameObject::Create("Car");
  // The test is mask & (1 << layer). The rows cover the lowest and highest layer, a mask with
  // every bit but the layer's own, an empty mask and a neighbouring layer.
  const struct {
    int layer;
    uint32_t mask;
    bool inside;
  } cases[] = {{0, 1u, true},          {8, 1u << 8, true}, {31, 1u << 31, true},
               {8, ~(1u << 8), false}, {0, 0u, false},     {9, 1u << 8, false}};
  for (const auto& c : cases) {
    go.SetLayer(c.layer);
    EXPECT_EQ(PhysicsUtils::IsInLayerMask(go, c.mask), c.inside) << c.layer << " in " << c.mask;
  }
}

TEST_F(PhysicsUtilsTest, ACastReportsAtMostTenHitsNearestFirst) {
  engine::Ref<engine::BoxCollider2D> mover = Box({0, 0});
  // The centres run from x = 4 to x = 37 in steps of 3. Creating the farthest first means that
  // creation order cannot pass for nearest-first order. Of the twelve, the boxes at 34 and 37 fall
  // to the limit of ten.
  for (int i = 12; i >= 1; --i) Box({3.0f * static_cast<float>(i) + 1, 0});  // woken farthest first
  const auto hits = PhysicsUtils::CheckCollisions(*mover, {1, 0}, 100);
  ASSERT_EQ(hits.size(), 10u);
  for (size_t i = 0; i < hits.size(); ++i) {
    EXPECT_NEAR(hits[i].transform->position().x, 3.0f * static_cast<float>(i + 1) + 1, 1e-4) << i;
  }
  // The mover's front face is at x = 1. The first box begins at 3, a gap of 2, and the second at
  // 6, a gap of 5 and beyond the distance of 4.
  EXPECT_EQ(PhysicsUtils::CheckCollisions(*mover, {1, 0}, 4).size(), 1u) << "the distance bounds the cast";
  // Nothing stands to the left, and the mover does not report its own collider.
  EXPECT_TRUE(PhysicsUtils::CheckCollisions(*mover, {-1, 0}, 100).empty());
}

TEST_F(PhysicsUtilsTest, ACastSeesOnlyLayersThatTheCollidersLayerCollidesWithAndNoTriggers) {
  engine::Ref<engine::BoxCollider2D> mover = Box({0, 0});
  engine::Ref<engine::BoxCollider2D> wall = Box({5, 0});
  engine::Ref<engine::BoxCollider2D> touch = Box({10, 0}, kTouch);
  engine::Ref<engine::BoxCollider2D> trigger = Box({15, 0});
  trigger->SetTrigger(true);
  ASSERT_EQ(PhysicsUtils::CheckCollisions(*mover, {1, 0}, 100).size(), 2u) << "the wall and the touch box";

  // Only the touch box drops out. The trigger was already missing from the two hits before,
  // although its layer does collide.
  engine::Physics2D::IgnoreLayerCollision(kObstacle, kTouch);
  const auto hits = PhysicsUtils::CheckCollisions(*mover, {1, 0}, 100);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, engine::Ref<engine::Collider2D>(wall));
  // The settings belong to the caster's layer: a touch-layer caster now passes the wall as well.
  touch->transform().SetPosition({0, 0, 0});
  // Both now stand at the origin, so the mover is switched off to leave just the wall and the
  // trigger in the path. The pair was ignored as obstacle and touch, and the empty result shows
  // that it holds for a touch caster too.
  mover->gameObject().SetActive(false);
  EXPECT_TRUE(PhysicsUtils::CheckCollisions(*touch, {1, 0}, 100).empty());
}

TEST(PhysicsUtils, ReverseVectorIsTheUnitVectorFromStartToEnd) {
  // The result is end - start divided by its length: (3, 4) has length 5 and gives (0.6, 0.8).
  // Equal points give zero, where a plain division would give NaN.
  const struct {
    glm::vec2 start, end, expected;
  } flat[] = {{{0, 0}, {3, 4}, {0.6f, 0.8f}},
              {{5, 5}, {5, -1}, {0, -1}},
              {{2, 2}, {2, 2}, {0, 0}},
              {{1, 1}, {1.000001f, 1}, {0, 0}}};  // closer than 0.00001: no direction
  for (const auto& c : flat) {
    const glm::vec2 got = PhysicsUtils::ReverseVector(c.start, c.end);
    EXPECT_NEAR(got.x, c.expected.x, 1e-6) << c.end.x << ", " << c.end.y;
    EXPECT_NEAR(got.y, c.expected.y, 1e-6) << c.end.x << ", " << c.end.y;
  }
  const glm::vec3 deep = PhysicsUtils::ReverseVector(glm::vec3(1, 2, 3), glm::vec3(1, 2, 1));
  EXPECT_NEAR(deep.z, -1, 1e-6);
  EXPECT_EQ(PhysicsUtils::ReverseVector(glm::vec3(7), glm::vec3(7)), glm::vec3(0));
}

TEST(LayerUtils, LowerOnTheScreenSortsInFront) {
  // The order is base - y cut to an integer, plus the offset: 5000 - 2.7 = 4997.3 gives 4997, and
  // 100 - 0.5 = 99.5 gives 99 + 3 = 102. Heights too large for an int end at its limits instead of
  // wrapping, even with an offset of 7 on top. The x and z values do not matter.
  const struct {
    float y;
    int offset, base, expected;
  } cases[] = {{2.7f, 0, 5000, 4997},
               {-2.7f, 0, 5000, 5002},
               {0.5f, 3, 100, 102},
               {-0.5f, 3, 100, 103},
               {1e10f, 0, 5000, std::numeric_limits<int>::min()},
               {-1e10f, 7, 5000, std::numeric_limits<int>::max()}};
  for (const auto& c : cases) {
    EXPECT_EQ(LayerUtils::GetSortingOrder({4, c.y, 9}, c.offset, c.base), c.expected) << c.y;
  }
  EXPECT_EQ(LayerUtils::GetSortingOrder({0, 2.7f, 0}, 1), 4998) << "5000 is the default base";
  // NaN cannot be converted to an int, so the height and base part counts as 0 and only the offset
  // remains.
  EXPECT_EQ(LayerUtils::GetSortingOrder({0, std::nanf(""), 0}, 6), 6);
}

}  // namespace
