// The shop's panel with and without its no-ads row: once ads are removed the row goes and the panel closes up
// over its place, during play and after a restart alike, keeping the margins it has around its contents.
#include <gtest/gtest.h>

#include "framework/ui/ui_manager.h"
#include "game/shop/shop_popup.h"
#include "sdk/config/data_sdk_manager.h"
#include "tests/game/around/flow_fixture.h"

namespace around_tests {
namespace {

// The panel's free space above and below its boxes (the no-ads row and the packs), as drawn.
struct Margins {
  float top, bottom;
};

float Top(engine::RectTransform& r) {
  glm::vec3 corners[4];
  r.GetWorldCorners(corners);
  return corners[1].y;
}
float Bottom(engine::RectTransform& r) {
  glm::vec3 corners[4];
  r.GetWorldCorners(corners);
  return corners[0].y;
}

Margins MarginsOf(ShopPopup& shop) {
  auto& row = static_cast<engine::RectTransform&>(shop._removeAdInterButton->transform());
  auto& panel = static_cast<engine::RectTransform&>(*row.parent());
  float highest = -1e9f, lowest = 1e9f;
  for (size_t i = 0; i < panel.childCount(); ++i) {
    auto* box = dynamic_cast<engine::RectTransform*>(panel.GetChild(i));
    const std::string& name = box->gameObject().name();
    if (!box->gameObject().activeSelf() || !(name.starts_with("Pack") || box == &row)) continue;
    highest = std::max(highest, Top(*box));
    lowest = std::min(lowest, Bottom(*box));
  }
  return {Top(panel) - highest, lowest - Bottom(panel)};
}

Margins OpenShop(GameFlow& flow) {
  flow.Tap(flow.Hud()->_shopButton);
  EXPECT_TRUE(flow.IsOpen<ShopPopup>());
  const Margins margins = MarginsOf(*flow.Popup<ShopPopup>());
  flow.Tap(flow.Popup<ShopPopup>()->_closeButton);
  return margins;
}

TEST(ShopLayout, WithoutTheNoAdsRowThePanelClosesUp) {
  Margins withRow{}, afterPurchase{}, afterRestart{};
  {
    GameFlow flow(3);
    withRow = OpenShop(flow);
    // The no-ads pack as the grant delivers it while the shop is open.
    flow.Tap(flow.Hud()->_shopButton);
    auto shop = flow.Popup<ShopPopup>();
    Nerav::DataSdkManager::SetRemoveAdStatus(true);
    shop->RefreshNoAds();
    EXPECT_FALSE(shop->_removeAdInterButton->gameObject().activeSelf());
    afterPurchase = MarginsOf(*shop);
    flow.Tap(shop->_closeButton);
  }
  {
    GameFlow flow(3);
    Nerav::DataSdkManager::SetRemoveAdStatus(true);  // stored by an earlier run
    afterRestart = OpenShop(flow);
  }
  for (const Margins& m : {afterPurchase, afterRestart}) {
    EXPECT_NEAR(m.top, withRow.top, 0.5f) << "no empty band where the row was";
    EXPECT_NEAR(m.bottom, withRow.bottom, 0.5f);
  }
}

}  // namespace
}  // namespace around_tests
