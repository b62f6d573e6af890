// The camera view's sizes, the registered view's limits and what it shows, and the camera's view volume.
#include "framework/utility/camera_utils.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/platform/headless_screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/game_object.h"
#include "tests/support/test_engine.h"

namespace {

using Zorv::Utils::Bounds;
using Zorv::Utils::CameraUtils;
using Limit = CameraUtils::LimitType;

class CameraUtilsTest : public ::testing::Test {
 protected:
  // The registered view size is static and outlives a test, so it is zeroed here and again in the
  // destructor. Otherwise the 4 x 6 view of one test would still apply in the next.
  CameraUtilsTest() {
    t.world().CreateScene("Test", 0);
    CameraUtils::SetSize({0, 0});
  }
  ~CameraUtilsTest() override { CameraUtils::SetSize({0, 0}); }

  // A camera 10 units behind the board, showing `halfHeight` units above and below its centre.
  engine::Ref<engine::Camera> AddCamera(float halfHeight) {
    engine::GameObject& go = *engine::GameObject::Create("Main Camera");
    // WorldWidth and WorldHeight take no camera argument; the tag marks this one as the main
    // camera they read.
    go.SetTag("MainCamera");
    go.transform().SetPosition({0, 0, -10});
    engine::Ref<engine::Camera> camera = go.AddComponent<engine::Camera>();
    camera->orthographicSize = halfHeight;
    return camera;
  }

  tests::TestEngine t;
};

TEST_F(CameraUtilsTest, WorldSizeFollowsTheMainCameraAndScalesFollowTheScreen) {
  EXPECT_EQ(CameraUtils::WorldWidth(), 0) << "no camera yet";
  EXPECT_EQ(CameraUtils::WorldHeight(), 0);

  // Declared before graphics, which is built on it, so it is also destroyed after graphics.
  engine::HeadlessScreen screen({540, 1200});
  engine::Graphics graphics(t.world(), screen, nullptr);
  AddCamera(6);
  EXPECT_FLOAT_EQ(CameraUtils::WorldHeight(), 12);
  // Height is twice the half height, 2 * 6 = 12; width follows the screen's aspect, 12 * 540 /
  // 1200 = 5.4.
  EXPECT_FLOAT_EQ(CameraUtils::WorldWidth(), 12 * 540.0f / 1200.0f);
  // The scales compare the screen with 1080 x 1920: 540 / 1080 = 0.5 and 1200 / 1920 = 0.625. The
  // camera plays no part in them.
  EXPECT_FLOAT_EQ(CameraUtils::XScale(), 0.5f);
  EXPECT_FLOAT_EQ(CameraUtils::YScale(), 0.625f);
}

TEST_F(CameraUtilsTest, LimitsAreTheRegisteredViewsEdgesAroundTheCameraPosition) {
  const glm::vec2 at{1, 2};
  // With the registered size still 0 x 0, each limit collapses onto the camera position.
  for (Limit limit : {Limit::MaxLimitX, Limit::MinLimitX})
    EXPECT_EQ(CameraUtils::GetLimitCamera(at, limit), 1);
  for (Limit limit : {Limit::MaxLimitY, Limit::MinLimitY})
    EXPECT_EQ(CameraUtils::GetLimitCamera(at, limit), 2);

  CameraUtils::SetSize({4, 6});
  EXPECT_EQ(CameraUtils::GetSize(), glm::vec2(4, 6));
  // Half the size is added or subtracted: x gives 1 + 2 = 3 and 1 - 2 = -1, y gives 2 + 3 = 5 and
  // 2 - 3 = -1. A value outside the enum yields 0, which is none of these edges.
  const struct {
    Limit limit;
    float edge;
  } cases[] = {{Limit::MaxLimitX, 3},
               {Limit::MinLimitX, -1},
               {Limit::MaxLimitY, 5},
               {Limit::MinLimitY, -1},
               {static_cast<Limit>(7), 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(CameraUtils::GetLimitCamera(at, c.limit), c.edge) << static_cast<int>(c.limit);
  }
  const Bounds view = CameraUtils::GetBounds(at);
  EXPECT_EQ(view.min(), glm::vec3(-1, -1, 0));
  EXPECT_EQ(view.max(), glm::vec3(3, 5, 0));
}

TEST_F(CameraUtilsTest, PointsInsideTheFlatViewAndBoxesMeetingItAreVisible) {
  CameraUtils::SetSize({4, 6});
  const glm::vec2 at{1, 2};
  // The edges count as inside, so (3, 5) and (-1, -1) are visible. The view is flat at z = 0, so a
  // point at z = -1 is outside even at the view's centre.
  const struct {
    glm::vec3 point;
    bool visible;
  } points[] = {{{1, 2, 0}, true},   {{3, 5, 0}, true},      {{-1, -1, 0}, true},
                {{1, 2, -1}, false}, {{3.01f, 2, 0}, false}, {{1, 5.01f, 0}, false}};
  for (const auto& p : points) {
    EXPECT_EQ(CameraUtils::IsObjectVisibleOnCamera(at, p.point), p.visible)
        << p.point.x << ", " << p.point.y << ", " << p.point.z;
  }
  // Boxes are given as centre and size. The first spans x from 3 to 5 and touches the edge at 3;
  // moved by 0.1 it starts at 3.1 and misses. The second starts at y = 7 - 2 = 5 and covers z from
  // 8.5 to 9.5, yet counts as visible: depth is ignored for boxes, unlike for points.
  const struct {
    Bounds box;
    bool visible;
  } boxes[] = {{{{4, 2, 0}, {2, 2, 0}}, true},      // its left edge touches the view's right edge
               {{{1, 7, 9}, {1, 4, 1}}, true},      // top edge, far away in z
               {{{4.1f, 2, 0}, {2, 2, 0}}, false},  // just clear of it
               {{{1, 2, 0}, {20, 20, 0}}, true}};   // the view inside it
  for (const auto& b : boxes) {
    EXPECT_EQ(CameraUtils::IsObjectVisibleOnCamera(at, b.box), b.visible)
        << b.box.center.x << ", " << b.box.center.y;
  }
}

TEST_F(CameraUtilsTest, ATargetIsVisibleWithinTheCamerasViewVolumeItsPlanesIncluded) {
  engine::Ref<engine::Camera> camera = AddCamera(5);  // on the default 1080 x 1920 screen: 5.625 x 10 units
  engine::GameObject& target = *engine::GameObject::Create("Car");
  // Half the width is 5 * 1080 / 1920 = 2.8125, so the second and third rows sit exactly on
  // corners. Depth is measured from the camera at z = -10: a distance of 0.3 is visible and 0.2 is
  // not, while at the far end 1000 is visible and 1000.1 is not.
  const struct {
    glm::vec3 position;
    bool visible;
  } cases[] = {{{0, 0, 0}, true},      {{2.8125f, 5, 0}, true}, {{-2.8125f, -5, 0}, true},
               {{2.9f, 0, 0}, false},  {{0, -5.1f, 0}, false},  {{0, 0, -9.7f}, true},
               {{0, 0, -9.8f}, false}, {{0, 0, 990}, true},     {{0, 0, 990.1f}, false}};
  for (const auto& c : cases) {
    target.transform().SetPosition(c.position);
    EXPECT_EQ(CameraUtils::IsTargetVisible(target.transform(), *camera), c.visible)
        << c.position.x << ", " << c.position.y << ", " << c.position.z;
  }
  // Turned a quarter about its view, the camera's tall side lies along x.
  camera->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  // The half extents are now 5 along x and 2.8125 along y, so a distance of 4 is inside on x and
  // outside on y. Unturned, the two answers would be the other way round.
  target.transform().SetPosition({4, 0, 0});
  EXPECT_TRUE(CameraUtils::IsTargetVisible(target.transform(), *camera));
  target.transform().SetPosition({0, 4, 0});
  EXPECT_FALSE(CameraUtils::IsTargetVisible(target.transform(), *camera));
}

}  // namespace
