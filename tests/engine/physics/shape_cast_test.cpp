/*
 * Casts a collider through a small world and checks which others it meets, in what order and how
 * far off, then checks that the layer collision masks stay symmetric. A cast writes its hits
 * nearest first into the caller's array and returns how many it wrote, so only the slots below
 * that count are read.
 */
#include <array>

#include "engine/physics/physics_2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

TEST_F(PhysicsTest, ACastMeetsCollidersNearestFirstAndStopsAtTheBuffersEnd) {
  Ref<BoxCollider2D> mover = Box({0, 0});
  for (int i = 12; i >= 1; --i) Box({3.0f * static_cast<float>(i) + 1, 0});  // woken farthest first
  // Twelve boxes lie within the 100 units but there are ten slots, so the count shows the buffer
  // as the limit.
  std::array<RaycastHit2D, 10> hits;
  const int count = mover->Cast({1, 0}, ContactFilter2D{}, hits, 100);
  ASSERT_EQ(count, 10);
  for (int i = 0; i < count; ++i) {
    // Box i+1 has its left face at 3(i+1); the mover's right face starts at 1.
    EXPECT_NEAR(hits[i].distance, 3.0f * static_cast<float>(i + 1) - 1, 0.02f) << i;
    EXPECT_NEAR(hits[i].transform->position().x, 3.0f * static_cast<float>(i + 1) + 1, 1e-4) << i;
  }
  EXPECT_NEAR(hits[0].normal.x, -1, 1e-3);
  EXPECT_NEAR(hits[0].point.x, 3, 0.02f);
  // The fraction is distance over cast length: (3 - 1) / 100 = 0.02.
  EXPECT_NEAR(hits[0].fraction, 0.02f, 1e-3);
  // Four units bring the right face to x = 5, past the box at 3 but short of the next at 6.
  EXPECT_EQ(mover->Cast({1, 0}, ContactFilter2D{}, hits, 4), 1);
}

TEST_F(PhysicsTest, ACastFiltersByLayerAndTriggersAndHitsOverlapsAtZero) {
  Ref<CircleCollider2D> mover = Circle({0, 0}, 1);
  Ref<BoxCollider2D> overlapping = Box({1.5f, 0});
  Ref<BoxCollider2D> trigger = Box({0, 5});
  trigger->SetTrigger(true);
  Box({0, -5}, {2, 2}, kTouch);
  std::array<RaycastHit2D, 4> hits;

  ASSERT_EQ(mover->Cast({1, 0}, ContactFilter2D{}, hits, 10), 1);
  EXPECT_EQ(hits[0].collider, Ref<Collider2D>(overlapping));
  EXPECT_EQ(hits[0].distance, 0);

  EXPECT_EQ(mover->Cast({0, 1}, ContactFilter2D{}, hits, 10), 1);  // the overlap only
  ASSERT_EQ(mover->Cast({0, 1}, ContactFilter2D{kAllLayers, true}, hits, 10), 2);
  EXPECT_EQ(hits[1].collider, Ref<Collider2D>(trigger));
  // The trigger's lower face is at 4 and the circle's top at 1, hence 3.
  EXPECT_NEAR(hits[1].distance, 3, 0.02f);

  // The mask leaves out the overlapping box's layer, so the one hit is the box below.
  EXPECT_EQ(mover->Cast({0, -1}, ContactFilter2D{1u << kTouch, false}, hits, 10), 1);
  EXPECT_EQ(mover->Cast({0, -1}, ContactFilter2D{1u << kObstacle, false}, hits, 10), 1);  // the overlap
}

TEST_F(PhysicsTest, LayerCollisionSettingsGoBothWays) {
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(kObstacle), kAllLayers);
  Physics2D::IgnoreLayerCollision(kObstacle, kTouch);
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(kObstacle), kAllLayers & ~(1u << kTouch));
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(kTouch), kAllLayers & ~(1u << kObstacle));
  Physics2D::IgnoreLayerCollision(kTouch, kObstacle, false);
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(kObstacle), kAllLayers);
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(40), 0u);
}

}  // namespace
}  // namespace engine
