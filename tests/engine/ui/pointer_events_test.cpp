// The pointer through the event system: taps in one frame, clicks, enter and exit, drags, the over-UI test.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace tests {
namespace {

using namespace engine;

// Records the events a UI object receives.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
 public:
  std::string log;
  void OnPointerDown(PointerEventData&) override { log += "down "; }
  void OnPointerUp(PointerEventData&) override { log += "up "; }
  void OnPointerClick(PointerEventData&) override { log += "click "; }
  void OnPointerEnter(PointerEventData&) override { log += "enter "; }
  void OnPointerExit(PointerEventData&) override { log += "exit "; }
  void OnBeginDrag(PointerEventData&) override { log += "begin "; }
  void OnDrag(PointerEventData&) override { log += "drag "; }
  void OnEndDrag(PointerEventData&) override { log += "end "; }
};

class PointerEvents : public UiFixture {
 protected:
  Ref<Button> AddButton(glm::vec2 at, int* clicks) {
    Ref<Image> image = AddBox(canvas_->transform(), at, {30, 20}, Color::White());
    Ref<Button> button = image->gameObject().AddComponent<Button>();
    button->onClick.Add(Delegate<void()>([clicks] { ++*clicks; }));
    return button;
  }
  void Step() { world_->Frame(world_->clock().realtimeSinceStartup() + 1.0 / 60); }
  void Tap(glm::vec2 units) {
    input_->QueuePointer(PointerAction::Down, ScreenPoint(units));
    input_->QueuePointer(PointerAction::Up, ScreenPoint(units));
  }
};

TEST_F(PointerEvents, APressAndReleaseWithinOneFrameIsATapAndAClick) {
  int clicks = 0;
  AddButton({0, 0}, &clicks);
  Step();
  Tap({0, 0});
  Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, AClickNeedsTheReleaseOverThePressedButtonAndAnInteractableOne) {
  int clicks = 0;
  Ref<Button> button = AddButton({0, 0}, &clicks);
  Step();
  input_->QueuePointer(PointerAction::Down, ScreenPoint({0, 0}));
  Step();
  input_->QueuePointer(PointerAction::Move, ScreenPoint({40, 40}));
  input_->QueuePointer(PointerAction::Up, ScreenPoint({40, 40}));
  Step();
  EXPECT_EQ(clicks, 0) << "released elsewhere";
  button->interactable = false;
  Tap({0, 0});
  Step();
  EXPECT_EQ(clicks, 0) << "not interactable";
  button->interactable = true;
  button->gameObject().AddComponent<CanvasGroup>()->interactable = false;
  Tap({0, 0});
  Step();
  EXPECT_EQ(clicks, 0) << "under a group that forbids it";
}

TEST_F(PointerEvents, TheFrontMostRaycastTargetTakesThePointerAndGroupsCanLetItThrough) {
  int backClicks = 0, frontClicks = 0;
  AddButton({0, 0}, &backClicks);
  Ref<Button> front = AddButton({5, 0}, &frontClicks);
  Step();
  Tap({0, 0});
  Step();
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 0);
  front->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Tap({0, 0});
  Step();
  EXPECT_EQ(backClicks, 1);
}

TEST_F(PointerEvents, EnterExitAndDragArriveInOrder) {
  Ref<Image> box = AddBox(canvas_->transform(), {0, 0}, {40, 40}, Color::White());
  Ref<Probe> probe = box->gameObject().AddComponent<Probe>();
  Step();
  input_->QueuePointer(PointerAction::Move, ScreenPoint({0, 0}));
  input_->QueuePointer(PointerAction::Down, ScreenPoint({0, 0}));
  Step();
  input_->QueuePointer(PointerAction::Move, ScreenPoint({2, 0}));  // under the threshold
  input_->QueuePointer(PointerAction::Move, ScreenPoint({15, 0}));
  input_->QueuePointer(PointerAction::Move, ScreenPoint({60, 0}));
  Step();
  input_->QueuePointer(PointerAction::Up, ScreenPoint({60, 0}));
  Step();
  EXPECT_EQ(probe->log, "enter down begin drag exit drag up end ");
}

// A still pointer sees what moves under it; with no pointer, none yet or none since it left, nothing is cast
// for, so what moves to where it was is not entered; a pointer that leaves exits what it was over.
TEST_F(PointerEvents, WithNoPointerNothingIsCastForAndAPointerThatLeavesExits) {
  Ref<Image> box = AddBox(canvas_->transform(), {30, 30}, {40, 40}, Color::White());
  Ref<Probe> probe = box->gameObject().AddComponent<Probe>();
  auto& rect = static_cast<RectTransform&>(box->transform());
  const auto moveTo = [&](glm::vec2 units) {
    rect.SetAnchoredPosition(units);
    Step();
    Step();
  };
  const glm::vec2 corner{-40, -90}, middle{30, 30};  // corner: over screen point (0, 0)
  Step();
  EXPECT_FALSE(input_->hasPointer());
  moveTo(corner);
  EXPECT_EQ(probe->log, "") << "no pointer yet, so none at the screen's corner";
  moveTo(middle);
  input_->QueuePointer(PointerAction::Move, ScreenPoint(middle));
  Step();
  moveTo(corner);
  moveTo(middle);
  EXPECT_EQ(probe->log, "enter exit enter ") << "what moves under a still pointer";
  input_->QueuePointerLeave();
  Step();
  EXPECT_FALSE(input_->hasPointer());
  EXPECT_EQ(input_->pointerPosition(), ScreenPoint(middle)) << "it reads where it was last";
  moveTo(corner);
  moveTo(middle);
  EXPECT_EQ(probe->log, "enter exit enter exit ") << "left, then nothing is entered";
}

TEST_F(PointerEvents, KeysReportTheirFrameLikeThePointer) {
  input_->QueueKey(Key::Escape, true);
  input_->QueueKey(Key::Escape, false);
  input_->QueueKey(Key::Space, true);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  EXPECT_FALSE(Input::GetKey(Key::Escape));
  EXPECT_TRUE(Input::GetKey(Key::Space));
  Step();
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::Space)) << "held until released";
}

TEST_F(PointerEvents, PointerOverUiSeesAnyRaycastTarget) {
  AddBox(canvas_->transform(), {0, 0}, {20, 20}, Color::White());
  input_->QueuePointer(PointerAction::Move, ScreenPoint({0, 0}));
  Step();
  EXPECT_TRUE(EventSystem::IsPointerOverUi());
  input_->QueuePointer(PointerAction::Move, ScreenPoint({40, 0}));
  Step();
  EXPECT_FALSE(EventSystem::IsPointerOverUi());
}

TEST_F(PointerEvents, ACameraCanvasStandsInTheWorldYetDrawsAndAnswersWhereTheScreenShowsIt) {
  Ref<Camera> camera = AddCamera(12, Color::Black());
  camera->transform().SetPosition({3, -1.4f, -50});
  canvas_->renderMode = RenderMode::ScreenSpaceCamera;
  canvas_->worldCamera = camera;
  int clicks = 0;
  Ref<Button> button = AddButton({20, 30}, &clicks);  // 30 x 20 units, right of and above the centre
  button->GetComponent<Image>()->color = Color::FromHex(0x0000FF);
  auto frame = Frame();
  // The canvas lies in the world: its centre in front of the camera, 12 world units for half its height.
  EXPECT_NEAR(canvas_->transform().position().x, 3, 1e-4);
  EXPECT_NEAR(canvas_->transform().position().z, 50, 1e-4);
  const glm::vec3 world = button->transform().position();
  EXPECT_NEAR(world.y, -1.4f + 30.0f / 100 * 12, 1e-3) << "30 of the 100 units of half the canvas height";
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  EXPECT_NEAR(screen.x, ScreenPoint({20, 30}).x, 0.01);
  EXPECT_NEAR(screen.y, ScreenPoint({20, 30}).y, 0.01);
  EXPECT_TRUE(Near(At(*frame, {20, 30}), Color32{0, 0, 255, 255}));
  EXPECT_TRUE(Near(At(*frame, {0, 30}), Color32{0, 0, 0, 255}));
  Tap({20, 30});
  Step();
  EXPECT_EQ(clicks, 1);
  glm::vec2 local;
  auto& rect = static_cast<RectTransform&>(button->transform());
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, ScreenPoint({25, 30}),
                                                                       camera.get(), local));
  EXPECT_NEAR(local.x, 5, 1e-3);
}

// A 60 x 60 view over a 60 x 200 column of content, scrolling vertically.
Ref<ScrollRect> AddScrollView(Transform& canvas, RectTransform*& content) {
  GameObject& view = CreateUiObject("View", &canvas);
  static_cast<RectTransform&>(view.transform()).SetSizeDelta({60, 60});
  view.AddComponent<Image>()->color = Color::Clear();
  GameObject& column = CreateUiObject("Content", &view.transform());
  content = static_cast<RectTransform*>(&column.transform());
  content->SetAnchors({0.5f, 1}, {0.5f, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({60, 200});
  content->SetAnchoredPosition({0, 0});
  Ref<ScrollRect> scroll = view.AddComponent<ScrollRect>();
  scroll->content = *content;
  scroll->horizontal = false;
  return scroll;
}

TEST_F(PointerEvents, ElasticContentSpringsBackAndAFlickGlidesOnThenStops) {
  RectTransform* content = nullptr;
  AddScrollView(canvas_->transform(), content);
  Step();
  // Pulled down past the top edge: it gives way less than the pointer moved, then springs back.
  input_->QueuePointer(PointerAction::Down, ScreenPoint({0, 0}));
  input_->QueuePointer(PointerAction::Move, ScreenPoint({0, -10}));
  input_->QueuePointer(PointerAction::Move, ScreenPoint({0, -40}));
  Step();
  const float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -30) << "resists being pulled past its edge";
  input_->QueuePointer(PointerAction::Up, ScreenPoint({0, -40}));
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5) << "back at its edge";
  // A quick upward flick: the content goes on after the release, slows down and stops inside its range.
  input_->QueuePointer(PointerAction::Down, ScreenPoint({0, -20}));
  Step();
  for (int i = 1; i <= 4; ++i) {
    input_->QueuePointer(PointerAction::Move, ScreenPoint({0, -20.0f + 8 * static_cast<float>(i)}));
    Step();
  }
  input_->QueuePointer(PointerAction::Up, ScreenPoint({0, 12}));
  Step();
  const float released = content->anchoredPosition().y;
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_GT(content->anchoredPosition().y, released + 1) << "glides on";
  for (int i = 0; i < 600; ++i) Step();
  const float settled = content->anchoredPosition().y;
  Step();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, settled) << "and stops";
  EXPECT_GE(settled, -0.5f);
  EXPECT_LE(settled, 140.5f);
}

TEST_F(PointerEvents, AScrollViewFollowsTheDragAndStopsAtItsEdgesWhenClamped) {
  RectTransform* content = nullptr;
  Ref<ScrollRect> scroll = AddScrollView(canvas_->transform(), content);
  RectTransform& contentRect = *content;
  scroll->movementType = MovementType::Clamped;
  scroll->inertia = false;
  Step();
  EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4) << "starts at the top";
  input_->QueuePointer(PointerAction::Down, ScreenPoint({0, 0}));
  input_->QueuePointer(PointerAction::Move, ScreenPoint({10, 20}));
  input_->QueuePointer(PointerAction::Move, ScreenPoint({10, 25}));
  Step();
  // The drag begins at (10, 20), past the threshold; from there the content follows, vertically only.
  EXPECT_NEAR(contentRect.anchoredPosition().y, 5, 0.01);
  EXPECT_NEAR(contentRect.anchoredPosition().x, 0, 0.01);
  input_->QueuePointer(PointerAction::Move, ScreenPoint({10, 900}));
  input_->QueuePointer(PointerAction::Up, ScreenPoint({10, 900}));
  Step();
  EXPECT_NEAR(contentRect.anchoredPosition().y, 140, 0.01) << "clamped at the bottom end";
  EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4);
}

}  // namespace
}  // namespace tests
