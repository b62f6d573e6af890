/*
 * Casts 3D rays at box colliders and checks the distance, point and normal of the hit, and the
 * cases that must miss. The boxes come from Ground, which puts them on the ground layer. Expected
 * distances follow from the box's position, centre, size and scale.
 */
#include "engine/physics/box_collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

constexpr int kGround = 10;

class GroundRayTest : public PhysicsTest {
 protected:
  GroundRayTest() { world.layers().SetName(kGround, "Ground"); }

  Ref<BoxCollider> Ground(glm::vec3 position, glm::vec3 size) {
    GameObject& go = Place({0, 0}, kGround);
    // Place takes only x and y and leaves z at 0, so the full position is set again here. It is
    // the middle of the box while the collider's centre stays at zero.
    go.transform().SetPosition(position);
    Ref<BoxCollider> box = go.AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }
};

TEST_F(GroundRayTest, ACameraRayMeetsTheGroundAtItsNearFace) {
  Ref<BoxCollider> ground = Ground({0, 0, 1}, {40, 60, 2});  // front face at z = 0
  RaycastHit hit;
  // The last argument is a mask with one bit per layer, so the layer number has to be shifted: 1u
  // << 10 selects the ground alone.
  ASSERT_TRUE(Physics::Raycast(Ray{{6, 11, -50}, {0, 0, 1}}, hit, kUnlimitedDistance, 1u << kGround));
  EXPECT_EQ(hit.collider, Ref<Collider>(ground));
  EXPECT_NEAR(hit.distance, 50, 1e-4);
  EXPECT_NEAR(hit.point.x, 6, 1e-4);
  EXPECT_NEAR(hit.point.y, 11, 1e-4);
  EXPECT_NEAR(hit.point.z, 0, 1e-4);
  EXPECT_NEAR(hit.normal.z, -1, 1e-5);

  // One unit short of the face, which lies 50 away.
  EXPECT_FALSE(Physics::Raycast(Ray{{6, 11, -50}, {0, 0, 1}}, hit, 49, 1u << kGround));
  EXPECT_FALSE(Physics::Raycast(Ray{{25, 0, -50}, {0, 0, 1}}, hit));  // beside the ground
  EXPECT_FALSE(Physics::Raycast(Ray{{6, 11, -50}, {0, 0, 1}}, hit, kUnlimitedDistance, 1u << kObstacle));
  ground->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Ray{{6, 11, -50}, {0, 0, 1}}, hit));
}

TEST_F(GroundRayTest, TheBoxTurnsAndScalesWithItsObjectAndAnInsideRayHitsAtZero) {
  Ref<BoxCollider> box = Ground({0, 0, 10}, {2, 2, 2});
  box->SetCenter({0, 0, 1});
  // The scale stretches the centre offset as well as the size: the middle is at 10 + 1 * 2 = 12
  // and the half depth is 1 * 2 = 2.
  box->transform().SetLocalScale({1, 1, 2});  // spans z 10..14
  RaycastHit hit;
  // The direction has length 2, yet the distance below is in world units, 10 and not 5.
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 2}}, hit));
  EXPECT_NEAR(hit.distance, 10, 1e-4);
  // Turned a quarter about y, the long side lies along x: x 0..4, z 9..11.
  box->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  ASSERT_TRUE(Physics::Raycast(Ray{{-5, 0, 10}, {1, 0, 0}}, hit));
  EXPECT_NEAR(hit.distance, 5, 1e-4);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4);
  ASSERT_TRUE(Physics::Raycast(Ray{{3, 0, 10}, {0, 1, 0}}, hit));
  EXPECT_EQ(hit.distance, 0);
  EXPECT_EQ(hit.point, glm::vec3(3, 0, 10));
  EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 0}}, hit));
}

}  // namespace
}  // namespace engine
