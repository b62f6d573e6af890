// The pointer through the event system: taps in one frame, clicks, enter and exit, drags, the over-UI test.
#include <gtest/gtest.h>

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

TEST_F(PointerEvents, PointerOverUiSeesAnyRaycastTarget) {
  AddBox(canvas_->transform(), {0, 0}, {20, 20}, Color::White());
  input_->QueuePointer(PointerAction::Move, ScreenPoint({0, 0}));
  Step();
  EXPECT_TRUE(CanvasUtils::IsPointerOverUI());
  input_->QueuePointer(PointerAction::Move, ScreenPoint({40, 0}));
  Step();
  EXPECT_FALSE(CanvasUtils::IsPointerOverUI());
}

TEST_F(PointerEvents, AScrollViewFollowsTheDragAndStopsAtItsEdgesWhenClamped) {
  GameObject& view = CreateUiObject("View", &canvas_->transform());
  static_cast<RectTransform&>(view.transform()).SetSizeDelta({60, 60});
  view.AddComponent<Image>()->color = Color::Clear();  // takes the pointer
  view.AddComponent<RectMask2D>();
  GameObject& content = CreateUiObject("Content", &view.transform());
  auto& contentRect = static_cast<RectTransform&>(content.transform());
  contentRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetSizeDelta({60, 200});
  contentRect.SetAnchoredPosition({0, 0});
  Ref<ScrollRect> scroll = view.AddComponent<ScrollRect>();
  scroll->content = contentRect;
  scroll->horizontal = false;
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
