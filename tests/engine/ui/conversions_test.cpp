// Rectangles and conversions between world, screen and rectangle points, on a headless 1080 x 1920 screen.
#include <gtest/gtest.h>

#include "engine/platform/headless_screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform_utility.h"

namespace tests {
namespace {

using namespace engine;

class Conversions : public ::testing::Test {
 protected:
  Conversions() : screen_({1080, 1920}), graphics_(world_, screen_, nullptr), ui_(world_) {
    world_.CreateScene("Test", 0);
    GameObject& canvas = CreateUiObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    canvas_ = static_cast<RectTransform*>(&canvas.transform());
    Step();
  }
  void Step() { world_.Frame(now_ += 1.0 / 60); }
  RectTransform& AddRect(Transform& parent) {
    return static_cast<RectTransform&>(CreateUiObject("Rect", &parent).transform());
  }

  World world_;
  HeadlessScreen screen_;
  Graphics graphics_;
  UiSystem ui_;
  RectTransform* canvas_ = nullptr;
  double now_ = 0;
};

TEST_F(Conversions, TheCameraMapsWorldScreenAndViewportBothWays) {
  GameObject& go = world_.CreateObject("Camera");
  go.transform().SetPosition({0, -1.4f, -50});
  Ref<Camera> camera = go.AddComponent<Camera>();
  camera->orthographicSize = 12;  // 24 units tall, 13.5 wide on 1080 x 1920
  const struct {
    glm::vec3 world;
    glm::vec2 screen;
  } cases[] = {{{0, -1.4f, 0}, {540, 960}},
               {{-6.75f, -13.4f, 0}, {0, 0}},
               {{6.75f, 10.6f, 0}, {1080, 1920}},
               {{3.375f, -1.4f, 0}, {810, 960}}};
  for (const auto& c : cases) {
    const glm::vec3 s = camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    const glm::vec3 back = camera->ScreenToWorldPoint({c.screen, 50});
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
    EXPECT_NEAR(back.z, 0, 1e-4) << "50 in front of the camera";
  }
  EXPECT_NEAR(camera->WorldToViewportPoint({0, -1.4f, 0}).x, 0.5f, 1e-6);
  const Ray ray = camera->ScreenPointToRay({810, 960, 0});
  EXPECT_NEAR(ray.origin.x, 3.375f, 1e-4);
  EXPECT_EQ(ray.direction, glm::vec3(0, 0, 1));
  EXPECT_EQ(Camera::main(), camera);
}

TEST_F(Conversions, AnchorsTieARectangleToItsParent) {
  RectTransform& r = AddRect(*canvas_);
  r.SetAnchors({0, 1}, {0, 1});  // top-left corner
  r.SetPivot({0, 1});
  r.SetSizeDelta({100, 100});
  r.SetAnchoredPosition({20, -68});
  glm::vec3 corners[4];
  r.GetWorldCorners(corners);
  EXPECT_NEAR(corners[1].x, 20, 1e-3);  // top-left, in screen pixels (scale 1 on a 1080 x 1920 screen)
  EXPECT_NEAR(corners[1].y, 1920 - 68, 1e-3);
  EXPECT_NEAR(corners[3].x, 120, 1e-3);
  RectTransform& band = AddRect(*canvas_);
  band.SetAnchors({0, 0}, {1, 0});  // bottom edge, stretched across
  band.SetSizeDelta({-40, 180});
  EXPECT_FLOAT_EQ(band.rect().width, 1040);
  EXPECT_FLOAT_EQ(band.rect().height, 180);
  // Moving by position keeps the anchored position in step, and a parent's resize moves anchored children.
  r.SetPosition({30, 1920 - 68 - 10, 0});
  EXPECT_NEAR(r.anchoredPosition().x, 30, 1e-3);
  EXPECT_NEAR(r.anchoredPosition().y, -78, 1e-3);
  RectTransform& child = AddRect(band);
  child.SetAnchors({1, 1}, {1, 1});
  child.SetAnchoredPosition({0, 0});
  const float before = child.position().x;
  band.SetSizeDelta({-240, 180});
  EXPECT_NEAR(child.position().x, before - 100, 1e-3);
}

TEST_F(Conversions, ScreenPointsBecomeRectanglePoints) {
  RectTransform& r = AddRect(*canvas_);
  r.SetSizeDelta({200, 100});
  r.SetAnchoredPosition({100, 0});  // centre at (640, 960)
  glm::vec2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {650, 1000}, nullptr, local));
  EXPECT_NEAR(local.x, 10, 1e-3);
  EXPECT_NEAR(local.y, 40, 1e-3);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, {739, 1009}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, {741, 960}));
  r.SetLocalScale({2, 2, 1});
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {650, 1000}, nullptr, local));
  EXPECT_NEAR(local.x, 5, 1e-3);
}

TEST_F(Conversions, TheCanvasFollowsTheScalerAndASafeAreaAvoidsTheNotch) {
  EXPECT_FLOAT_EQ(canvas_->rect().width, 1080);
  EXPECT_FLOAT_EQ(canvas_->rect().height, 1920);
  screen_.SetSafeArea({0, 60, 1080, 1780});  // 60 at the bottom, 80 at the top
  RectTransform& safe = AddRect(*canvas_);
  safe.gameObject().AddComponent<SafeArea>();
  Step();
  glm::vec3 corners[4];
  safe.GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].y, 60, 1e-3);
  EXPECT_NEAR(corners[1].y, 1840, 1e-3);
}

}  // namespace
}  // namespace tests
