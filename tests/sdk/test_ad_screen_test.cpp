/*
 * Checks what the test-ad screen says and where its parts sit, as plain data and without drawing.
 * Screen() works out a new description from the present state of the mediation and the local
 * store, so a test acts through AdsManager or IAPManager, lets time pass and then asks again.
 */
#include "sdk/local/test_ad_screen.h"

#include <gtest/gtest.h>

#include "sdk/purchases/iap_manager.h"
#include "tests/sdk/ads_fixture.h"

namespace sdk_tests {
namespace {

using namespace Nerav;

class TestAdScreenTest : public AdsTest {
 protected:
  TestAdScreen Screen() {
    // The size and the banner height are fixed here, and the boxes expected below follow from
    // them.
    return TestAdScreen::Of(Mediation(), Services().localBilling(), {1080, 1920}, 150);
  }
};

TEST_F(TestAdScreenTest, ARewardedAdCountsDownAndSaysWhatClosingEarlyCosts) {
  StartAds();
  EXPECT_FALSE(Screen().takesAllInput());
  ASSERT_TRUE(RunUntil([] { return AdsManager::VideoReward::IsLoaded(); }, 5));
  AdsManager::VideoReward::Show("", {});
  // Taken with no frame after Show, so the countdown still stands at its full 3 seconds.
  TestAdScreen screen = Screen();
  ASSERT_TRUE(screen.fullscreen);
  EXPECT_TRUE(screen.takesAllInput());
  EXPECT_EQ(screen.fullscreen->badge, "TEST AD");
  EXPECT_EQ(screen.fullscreen->title, "Rewarded video");
  EXPECT_EQ(screen.fullscreen->countdown, "Reward in 3");
  EXPECT_EQ(screen.fullscreen->close, "Close without reward");
  t.RunFor(1.2);
  // The seconds left are rounded up: after 1.2 of 3 seconds 1.8 remain, shown as 2.
  EXPECT_EQ(Screen().fullscreen->countdown, "Reward in 2");
  t.RunFor(2);
  EXPECT_EQ(Screen().fullscreen->countdown, "Reward earned");
  EXPECT_EQ(Screen().fullscreen->close, "Close");
}

TEST_F(TestAdScreenTest, TheBannerSitsAtTheBottomAndTheMrecInTheMiddle) {
  StartAds();
  AdsManager::Banner::Show();
  AdsManager::MREC::Show("mrec");
  ASSERT_TRUE(RunUntil([this] { return Screen().strips.size() == 2; }, 5));
  // The loop binds to a member of the returned temporary, which keeps the whole screen alive until
  // the loop ends. The strips are told apart by label, so their order does not matter.
  for (const TestAdScreen::Strip& strip : Screen().strips) {
    if (strip.label == "Test banner") {
      EXPECT_FLOAT_EQ(strip.box.y, 0);
      EXPECT_FLOAT_EQ(strip.box.width, 1080);
      EXPECT_FLOAT_EQ(strip.box.height, 150);
    } else {
      EXPECT_EQ(strip.label, "Test MREC");
      EXPECT_FLOAT_EQ(strip.box.width, 900);
      // Centred both ways: (1080 - 900) / 2 = 90 across and (1920 - 750) / 2 = 585 up.
      EXPECT_FLOAT_EQ(strip.box.x, 90);
      EXPECT_FLOAT_EQ(strip.box.y, (1920 - 750) / 2.0f);
    }
  }
}

TEST_F(TestAdScreenTest, TheStoreSheetShowsTheProductItsPriceAndThatNothingIsCharged) {
  StartAds();
  ASSERT_TRUE(RunUntil([] { return IAPManager::IsInitialized(); }));
  IAPManager::BuyProduct("com.tozzle.game.tozzlenoadsforever");
  ASSERT_TRUE(RunUntil([this] { return Screen().sheet.has_value(); }, 2));
  // Copied out, since the screen it belongs to is gone at the end of this statement.
  const TestAdScreen::Sheet sheet = *Screen().sheet;
  EXPECT_EQ(sheet.title, "No Ads Forever");
  EXPECT_EQ(sheet.price, "$3.99");
  EXPECT_EQ(sheet.notice, "Test purchase: no money is charged");
  EXPECT_TRUE(Screen().takesAllInput());
}

}  // namespace
}  // namespace sdk_tests
