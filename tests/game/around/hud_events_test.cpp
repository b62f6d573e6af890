// The HUD's buttons as tapped: each opens its popup and logs its event with the level in play.
#include <gtest/gtest.h>

#include "game/data/game_data.h"
#include "tests/game/around/flow_fixture.h"

namespace around_tests {
namespace {

TEST(HudEvents, EveryButtonEventCarriesTheLevel) {
  GameFlow flow(16);
  GameData::SetIsInterstitialShown(true);  // the no-ads offer shows from then on
  flow.Hud()->UpdateButton();
  auto hud = flow.Hud();
  const std::pair<engine::Ref<engine::Button>, const char*> buttons[] = {
      {hud->_settingsButton, "btn_setting_click"},
      {hud->_shopButton, "btn_shop_click"},
      {hud->_parkingVipButton, "vipslot_click"},
      {hud->_sortGuestButton, "sort_click"},
      {hud->_ShuffleCarButton, "shuffle_click"},
      {hud->_removeAdsButton->_btnClick, "btn_noad_discount_click"},
      {hud->_parkingButton->_btnClick, "btn_unlock_parking_click"},
      {hud->_rankingButton->_btnClick, "btn_rank_racing_click"},
      {hud->_superGoldButton->_btnClick, "btn_coin_discount_click"},
  };
  for (const auto& [button, event] : buttons) {
    SCOPED_TRACE(event);
    ASSERT_TRUE(button->gameObject().activeInHierarchy());
    flow.Tap(button);
    flow.run.CloseOffers();
    const nlohmann::json logged = flow.Last(event);
    ASSERT_FALSE(logged.is_null());
    EXPECT_EQ(logged["params"]["level_id"], "0016");
  }
}

}  // namespace
}  // namespace around_tests
