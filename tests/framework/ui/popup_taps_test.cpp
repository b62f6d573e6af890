// Taps on a popup's buttons, through the engine's input and event system.
#include <memory>

#include "engine/assets/types.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "tests/framework/ui/ui_fixture.h"

namespace {

class RewardPopup : public Zorv::Popup {};

class PopupTapTest : public tests::UiTest {
 protected:
  PopupTapTest() {
    engine::Types::Register<RewardPopup>("RewardPopup");
    input = std::make_unique<engine::InputState>(t.world());
    uiSystem = std::make_unique<engine::UiSystem>(t.world());
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }
  ~PopupTapTest() override {
    // Taken down in the reverse order of construction, while the engine of the base fixture still
    // exists.
    uiSystem.reset();
    input.reset();
  }
  // Press and release go into separate frames, so the event system sees a press first and then the
  // release that completes the click.
  void Tap(glm::vec2 at) {
    input->QueuePointer(engine::PointerAction::Down, at);
    t.Step();
    input->QueuePointer(engine::PointerAction::Up, at);
    t.Step();
  }

  std::unique_ptr<engine::InputState> input;
  std::unique_ptr<engine::UiSystem> uiSystem;
};

TEST_F(PopupTapTest, AClosingPopupTakesNoMoreTapsSoItsButtonCannotPayTwice) {
  // The button is added to the template before StartUi(), so the preloaded clone gets one too.
  engine::Ref<RewardPopup> prefab = PopupTemplate<RewardPopup>("Reward", Zorv::TransitionType::Fade, 0.3f);
  engine::GameObject& claim = engine::CreateUiObject("Claim", &prefab->transform());
  static_cast<engine::RectTransform&>(claim.transform()).SetSizeDelta({400, 200});
  // Gives the pointer a graphic to hit.
  claim.AddComponent<engine::RawImage>();
  claim.AddComponent<engine::Button>();
  auto list = std::make_unique<ListUIPopupSO>();
  list->_popups = {prefab};
  StartUi(std::move(list));

  engine::Ref<RewardPopup> popup = ui->ShowPopup<RewardPopup>();
  ASSERT_TRUE(popup);
  // Outlasts the 0.3 s fade, so the first tap meets a fully opened popup.
  t.RunFor(0.5);
  int paid = 0;
  // Fetched from the clone on screen, since a listener on the template's button would not hear
  // these taps.
  engine::Ref<engine::Button> button = popup->gameObject().GetComponentInChildren<engine::Button>();
  button->onClick.Add([&paid, popup] {
    ++paid;
    popup->Hide();
  });
  const glm::vec2 centre{540, 960};
  Tap(centre);
  EXPECT_EQ(paid, 1);
  ASSERT_TRUE(popup->gameObject().activeSelf()) << "still closing";
  Tap(centre);
  // The fade is still running, and a popup that is closing must ignore the tap although it is
  // visible.
  EXPECT_EQ(paid, 1);

  t.RunFor(0.5);
  ui->ShowPopup<RewardPopup>();
  t.RunFor(0.5);
  // The same instance is shown again with its one listener, so this tap adds exactly one.
  Tap(centre);
  EXPECT_EQ(paid, 2) << "shown again, it takes taps again";
}

}  // namespace
