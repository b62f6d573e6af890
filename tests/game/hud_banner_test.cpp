// The HUD's shop button and booster row stand clear above the banner, as both are drawn, at every screen
// shape, and stay so when the banner's height changes with the screen's shape and when the no-ads pack takes
// the banner away.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/data/game_data.h"
#include "game/view/gameplay_ui.h"
#include "sdk/purchases/iap_manager.h"
#include "tests/game/drawn_boxes.h"
#include "tests/game/game_fixture.h"

namespace tests {
namespace {

// The test banner's strip as drawn over the game; nothing while no banner shows.
std::optional<DrawnBox> Banner(GameRun& run) {
  std::vector<engine::Ref<engine::Image>> images;
  run.t.world().FindObjectsByType(images);
  for (const auto& image : images)
    if (image->gameObject().name() == "TestBanner" && image->isActiveAndEnabled())
      return Drawn(image->transform());
  return std::nullopt;
}

// Each button of the bottom row stands above the banner (above the screen's edge without one), and no
// higher than its own height over it: the row follows the banner down as well as up.
void ExpectRowClear(GameRun& run, const char* when) {
  engine::Ref<GameplayUI> hud = Main::UI()->GetScreen<GameplayUI>();
  ASSERT_TRUE(hud);
  const std::optional<DrawnBox> banner = Banner(run);
  const float floor = banner ? banner->max.y : 0;
  for (const auto& button :
       {hud->_shopButton, hud->_parkingVipButton, hud->_sortGuestButton, hud->_ShuffleCarButton}) {
    ASSERT_TRUE(button && button->isActiveAndEnabled()) << when;
    const DrawnBox drawn = Drawn(button->transform());
    const float gap = drawn.min.y - floor;
    EXPECT_GE(gap, -0.5f) << button->gameObject().name() << " under the banner " << when;
    EXPECT_LT(gap, drawn.height()) << button->gameObject().name() << " far above the banner " << when;
  }
}

struct Shape {
  glm::ivec2 screen;
  glm::ivec2 changedTo;  // the shape the screen takes later
};

class HudAboveBanner : public ::testing::TestWithParam<Shape> {};

TEST_P(HudAboveBanner, TheBottomRowStandsClearOfTheBannerAsDrawn) {
  const Shape c = GetParam();
  GameRun run({.screen = c.screen, .level = 1, .testAds = true});
  run.CloseOffers();
  ASSERT_TRUE(run.RunUntil([&] { return Banner(run).has_value(); }, 5)) << "no banner came up";
  ExpectRowClear(run, "at the level start");

  run.Resize(c.changedTo);
  run.Run(0.2);
  ASSERT_TRUE(Banner(run).has_value());
  ExpectRowClear(run, "once the screen changed shape");

  Nerav::IAPManager::BuyProduct(std::string(SdkData::IapNoAdsForever));
  ASSERT_TRUE(run.RunUntil([&] { return run.services().localBilling().sheet().has_value(); }, 3));
  run.services().localBilling().ConfirmSheet();
  ASSERT_TRUE(run.RunUntil([] { return GameData::IsRemoveAdsForever(); }, 3)) << "the pack was not granted";
  run.Run(0.5);
  EXPECT_FALSE(Banner(run).has_value()) << "the pack takes the banner away";
  ExpectRowClear(run, "without the banner");
}

INSTANTIATE_TEST_SUITE_P(Screens, HudAboveBanner,
                         ::testing::Values(Shape{.screen = {540, 960}, .changedTo = {1536, 2048}},
                                           Shape{.screen = {1080, 1920}, .changedTo = {1080, 2400}},
                                           Shape{.screen = {1080, 2400}, .changedTo = {540, 960}},
                                           Shape{.screen = {1536, 2048}, .changedTo = {1080, 1920}}),
                         [](const auto& info) {
                           return std::to_string(info.param.screen.x) + "x" +
                                  std::to_string(info.param.screen.y);
                         });

}  // namespace
}  // namespace tests
