// The toast informs without taking taps; the purchase spinner always goes with the purchase's result.
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/shop/shop_popup.h"
#include "game/view/notice_popups.h"
#include "game/view/notification_alert.h"
#include "tests/game/around/flow_fixture.h"

namespace around_tests {
namespace {

TEST(ToastFlowTest, TheToastTakesNoTapsAndHidesAfterItsSeconds) {
  GameFlow flow(3);
  NotificationAlert::Show("Restore purchase failed. Please try again later!", engine::Color::White(), 1);
  flow.run.Run(0.4);
  auto toast = flow.Popup<NotificationAlert>();
  ASSERT_TRUE(toast->IsShowing());
  auto* strip = dynamic_cast<engine::RectTransform*>(toast->_msgText->transform().parent());
  const glm::vec3 centre = strip->TransformPoint(glm::vec3(strip->rect().center(), 0));
  std::vector<engine::Ref<engine::GameObject>> hits;
  engine::EventSystem::RaycastAll(engine::RectTransformUtility::WorldToScreenPoint(nullptr, centre), hits);
  for (const auto& hit : hits) {
    for (engine::Transform* t = &hit->transform(); t; t = t->parent())
      EXPECT_NE(t, &toast->transform()) << hit->name() << " of the toast takes taps";
  }
  NotificationAlert::Show("Not enough gold", engine::Color::White(), 1);  // a second toast restarts the delay
  flow.run.Run(0.8);
  EXPECT_TRUE(toast->IsShowing()) << "the second toast's second is not over";
  EXPECT_EQ(toast->_msgText->text(), "Not enough gold");
  flow.run.Run(0.6);
  EXPECT_FALSE(toast->IsShowing());
}

// Opening a showing popup answers null: a purchase that starts while a spinner shows takes that one.
TEST(ToastFlowTest, TheSpinnerGoesWithTheResultEvenWhenItWasAlreadyShowing) {
  GameFlow flow(3);
  flow.Tap(flow.Hud()->_shopButton);
  Main::UI()->ShowPopup<LoadingAdsPopup>(false);
  flow.run.Run(0.3);
  ASSERT_TRUE(flow.IsOpen<LoadingAdsPopup>());
  auto noAds = flow.Popup<ShopPopup>()->_removeAdInterButton;
  noAds->OnBuy();  // the spinner's backdrop takes the taps: the purchase starts from the code
  ASSERT_TRUE(flow.run.RunUntil([&] { return flow.Store().sheet().has_value(); }, 3));
  flow.Store().CancelSheet();
  flow.run.Run(0.8);
  EXPECT_FALSE(flow.IsOpen<LoadingAdsPopup>());
  EXPECT_TRUE(flow.IsOpen<ShopPopup>()) << "the shop under the spinner stays";
}

}  // namespace
}  // namespace around_tests
