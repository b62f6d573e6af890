// The pointer-over-UI test through a real event system, and points carried between world, screen and canvas.
#include "framework/utility/canvas_utils.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform_utility.h"
#include "tests/support/test_engine.h"

namespace {

using Zorv::Utils::CanvasUtils;

// A 1080 x 1920 screen with an overlay canvas in reference units equal to its pixels (centre 540, 960), the
// input and UI systems of a running game, and a main camera showing 5.625 x 10 world units.
class CanvasUtilsTest : public ::testing::Test {
 protected:
  // The scene has to exist before objects are created in it. No event system is added here,
  // because one test needs to run without it. The final step gives the new canvas and camera a
  // frame before the test body starts.
  CanvasUtilsTest() {
    t.world().CreateScene("Test", 0);
    input = std::make_unique<engine::InputState>(t.world());
    ui = std::make_unique<engine::UiSystem>(t.world());
    engine::GameObject& root = engine::CreateUiObject("Canvas");
    canvas = root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>();
    engine::GameObject& eye = *engine::GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 0, -10});
    camera = eye.AddComponent<engine::Camera>();
    t.Step();
  }
  // Both systems were built on the world inside t, so they go while that world still stands, in
  // reverse order of creation.
  ~CanvasUtilsTest() override {
    ui.reset();
    input.reset();
  }

  // The cast is unchecked and holds only for objects made by CreateUiObject; an object from
  // GameObject::Create has a plain transform.
  engine::RectTransform& Rect(engine::GameObject& go) {
    return static_cast<engine::RectTransform&>(go.transform());
  }
  engine::RectTransform& canvasRect() { return *canvas->rectTransform(); }
  // A panel of the given size whose centre sits at `at` units from its parent's centre.
  engine::RectTransform& AddPanel(engine::Transform& parent, glm::vec2 at, glm::vec2 size) {
    engine::RectTransform& r = Rect(engine::CreateUiObject("Panel", &parent));
    // The anchors stay at their default, a single point, so the size delta is the panel's whole
    // size.
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(at);
    return r;
  }
  // At (0, 0) the image covers screen x from 440 to 640 and y from 910 to 1010; the pointer
  // positions in the tests are chosen against this area.
  engine::Ref<engine::Image> AddButtonImage(glm::vec2 at) {
    return AddPanel(canvas->transform(), at, {200, 100}).gameObject().AddComponent<engine::Image>();
  }
  // The move is only queued. The step is what lets the input and UI systems take it up, so a query
  // before it would still see the old position.
  void PointAt(glm::vec2 screen) {
    input->QueuePointer(engine::PointerAction::Move, screen);
    t.Step();
  }

  tests::TestEngine t;
  std::unique_ptr<engine::InputState> input;
  std::unique_ptr<engine::UiSystem> ui;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Camera> camera;
};

TEST_F(CanvasUtilsTest, ThePointerIsOverUiWhileItRestsOnAnyRaycastTarget) {
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  engine::Ref<engine::Image> button = AddButtonImage({0, 0});
  PointAt({540, 960});
  EXPECT_TRUE(CanvasUtils::IsPointerOverUI());
  EXPECT_TRUE(CanvasUtils::IsPointerOverUIObject());

  PointAt({540, 1300});  // over the board
  EXPECT_FALSE(CanvasUtils::IsPointerOverUI());
  EXPECT_FALSE(CanvasUtils::IsPointerOverUIObject());

  // A panel that opens under a resting pointer is not hovered until the event system's next round, yet the
  // cast sees it at once.
  AddButtonImage({0, 340});
  // The new panel is centred at y = 960 + 340 = 1300, right under the pointer, and no step has run
  // since. The assertion secures that premise: if the event system already reported a hover, the
  // next line would not show that the cast answered.
  ASSERT_FALSE(engine::EventSystem::current()->IsPointerOverGameObject());
  EXPECT_TRUE(CanvasUtils::IsPointerOverUI());

  // Only the button is switched off. The panel opened above covers y from 1250 to 1350 and so
  // cannot catch the pointer at 960.
  button->raycastTarget = false;
  PointAt({540, 960});
  EXPECT_FALSE(CanvasUtils::IsPointerOverUI()) << "a graphic that ignores the pointer is not in the way";
}

TEST_F(CanvasUtilsTest, WithoutAnEventSystemTheCastAloneAnswers) {
  AddButtonImage({0, 0});
  PointAt({540, 960});
  EXPECT_TRUE(CanvasUtils::IsPointerOverUI());
  PointAt({100, 100});
  EXPECT_FALSE(CanvasUtils::IsPointerOverUI());
  // The cast takes the pointer position from the input state, so with that gone the answer is
  // false and not a failure. The reset in the destructor then finds an empty pointer and does
  // nothing.
  input.reset();
  EXPECT_FALSE(CanvasUtils::IsPointerOverUIObject()) << "no input, no pointer";
}

TEST_F(CanvasUtilsTest, AWorldPointBecomesACanvasPointFromThePivot) {
  engine::RectTransform& corner = AddPanel(canvas->transform(), {0, 0}, {200, 100});
  corner.SetPivot({0, 0});
  // The camera's view is stretched over the rectangle's size and then counted from its pivot:
  // fraction * size - pivot * size. World x = -1.40625 lies a quarter across the view, so on the
  // canvas 0.25 * 1080 - 540 = -270. For the corner panel the view's centre gives 0.5 * 200 - 0 =
  // 100, although its pivot itself sits at the canvas centre. World z has no effect under this
  // camera.
  const struct {
    const engine::RectTransform* rect;
    glm::vec3 world;
    glm::vec2 expected;
  } cases[] = {{&canvasRect(), {0, 0, 0}, {0, 0}},
               {&canvasRect(), {2.8125f, 5, 0}, {540, 960}},
               {&canvasRect(), {-1.40625f, -2.5f, 3}, {-270, -480}},
               {&corner, {0, 0, 0}, {100, 50}},
               {&corner, {-2.8125f, -5, 0}, {0, 0}}};
  for (const auto& c : cases) {
    const glm::vec2 got = CanvasUtils::WorldToCanvasPosition(*c.rect, *camera, c.world);
    EXPECT_NEAR(got.x, c.expected.x, 1e-3) << c.world.x << ", " << c.world.y;
    EXPECT_NEAR(got.y, c.expected.y, 1e-3) << c.world.x << ", " << c.world.y;
  }
}

TEST_F(CanvasUtilsTest, ATransformsCanvasPositionShowsWhereTheCameraShowsIt) {
  engine::GameObject& board = *engine::GameObject::Create("Board");
  // The parent is moved and scaled so that a result left in world space, or converted without the
  // scale, would fail the check below.
  board.transform().SetPosition({100, 50, 0});
  board.transform().SetLocalScale(glm::vec3(2));
  engine::GameObject& car = *engine::GameObject::Create("Car", &board.transform());
  car.transform().SetPosition({1.40625f, 2.5f, 0});  // three quarters across and up the view

  // The result is in the space of the car's parent. The canvas point (810, 1440) becomes ((810 -
  // 100) / 2, (1440 - 50) / 2) = (355, 695), which TransformPoint on the board turns back into
  // (810, 1440).
  const glm::vec3 local = CanvasUtils::WorldToCanvasPosition(canvasRect(), *camera, car.transform());
  const glm::vec3 placed = board.transform().TransformPoint(local);
  EXPECT_NEAR(placed.x, 540 + 270, 1e-2) << "on the overlay canvas, world units are screen pixels";
  EXPECT_NEAR(placed.y, 960 + 480, 1e-2);
  // A second route to the same pixel: the camera projects the car's real position, and the placed
  // point is read as an overlay canvas draws it, with a null camera.
  const glm::vec3 seen = camera->WorldToScreenPoint(car.transform().position());
  const glm::vec2 drawn = engine::RectTransformUtility::WorldToScreenPoint(nullptr, placed);
  EXPECT_NEAR(drawn.x, seen.x, 1e-2);
  EXPECT_NEAR(drawn.y, seen.y, 1e-2);

  // Without a parent the point is in the transform's own space.
  engine::GameObject& loose = *engine::GameObject::Create("Loose");
  loose.transform().SetPosition(car.transform().position());
  const glm::vec3 own = CanvasUtils::WorldToCanvasPosition(canvasRect(), *camera, loose.transform());
  // The transform's own position is subtracted from the canvas point, so the result is an offset
  // from where the object stands now.
  EXPECT_NEAR(own.x, 810 - 1.40625f, 1e-2);
  EXPECT_NEAR(own.y, 1440 - 2.5f, 1e-2);
}

TEST_F(CanvasUtilsTest, OneRectanglesPivotIsExpressedInAnothersSpace) {
  engine::RectTransform& from = AddPanel(canvas->transform(), {100, 200}, {50, 50});
  engine::RectTransform& to = AddPanel(canvas->transform(), {-300, 0}, {200, 200});
  // The distance between the two anchored positions: 100 - (-300) = 400 and 200 - 0 = 200.
  EXPECT_EQ(CanvasUtils::SwitchToRectTransform(from, to), glm::vec2(400, 200));

  // A pivot moves its rectangle around the anchored position, not the point that the answer is about.
  to.SetPivot({0, 0});
  from.SetPivot({1, 1});
  EXPECT_EQ(CanvasUtils::SwitchToRectTransform(from, to), glm::vec2(400, 200));
  // One unit of the target now covers two canvas units, so the same distance measures half as
  // much: 400 / 2 and 200 / 2.
  to.SetLocalScale(glm::vec3(2));
  EXPECT_EQ(CanvasUtils::SwitchToRectTransform(from, to), glm::vec2(200, 100));
}

TEST_F(CanvasUtilsTest, TheNearestCanvasAndItsCameraAreFoundUpTheParents) {
  engine::RectTransform& panel = AddPanel(canvas->transform(), {0, 0}, {100, 100});
  engine::RectTransform& label = AddPanel(panel, {0, 0}, {10, 10});
  EXPECT_EQ(CanvasUtils::GetCanvas(label), canvas);
  // The search starts at the object itself, so a canvas finds itself and not a parent.
  EXPECT_EQ(CanvasUtils::GetCanvas(canvasRect()), canvas);
  EXPECT_FALSE(CanvasUtils::GetCanvasCamera(label)) << "an overlay canvas draws without a camera";
  EXPECT_FALSE(CanvasUtils::GetCanvas(camera->transform()));
  EXPECT_FALSE(CanvasUtils::GetCanvasCamera(camera->transform()));

  engine::Ref<engine::Canvas> nested = panel.gameObject().AddComponent<engine::Canvas>();
  EXPECT_EQ(CanvasUtils::GetCanvas(label), nested);
  // The outer canvas now has a camera to offer, so an empty answer for the label proves that the
  // search stops at the nested canvas and does not go on upwards.
  canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  EXPECT_FALSE(CanvasUtils::GetCanvasCamera(label)) << "the nearest canvas, an overlay, answers";
  nested->renderMode = engine::RenderMode::WorldSpace;
  nested->worldCamera = camera;
  EXPECT_EQ(CanvasUtils::GetCanvasCamera(label), camera);
}

}  // namespace
