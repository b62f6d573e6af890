// The AdMob adapter without its binding, the IronSource adapter, the native view and the plugin bridge.
#include <gtest/gtest.h>

#include <limits>

#include "sdk/ads/admob_manager.h"
#include "sdk/ads/ironsource_manager.h"
#include "sdk/ads/native_ad_admob.h"
#include "sdk/ads/nerav_vesk_plugin.h"
#include "tests/sdk/ads_fixture.h"

namespace sdk_tests {
namespace {

using namespace Nerav;

Data::AdUnitValue BannerValue(const std::string& name) {
  Data::AdUnitValue unit;
  unit.name = name;
  unit.type = AdUnitType::Banner;
  unit.size = AdUnitSize::Banner;
  return unit;
}

// The largest float as elapsed time means that a check for a minimum gap since the last ad passes
// when none was shown. Showing a unit that cannot be found drops the callback, so a caller must
// not wait for an answer, whereas building a banner without a unit value throws.
TEST_F(AdsTest, AdmobWithoutItsBindingFindsNothingAndAnswersTheLargestElapsedTime) {
  MakeSdk();
  AdmobManager& admob = Get<AdmobManager>();
  EXPECT_EQ(admob.GetInterstitialShowTimeElapsed(), std::numeric_limits<float>::max());
  EXPECT_EQ(admob.GetInterstitialBy(""), nullptr);
  bool called = false;
  admob.ShowInterstitial("", AdDoneCallback([&](AdShowStatus) { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_THROW(AdmobBanner(&admob, std::nullopt), std::invalid_argument);
}

TEST_F(AdsTest, AdmobPausesOnlyTheBannersThatShow) {
  MakeSdk();
  AdmobManager& admob = Get<AdmobManager>();
  // The emplace starts a fresh list, so the two banners added here are the only ones the pause
  // acts on.
  auto& list = admob.bannerAdList().emplace();
  list.push_back(std::make_unique<AdmobBanner>(&admob, BannerValue("a")));
  list.push_back(std::make_unique<AdmobBanner>(&admob, BannerValue("b")));
  list[0]->SetShowing(true);
  // Pausing hides the banners that show and remembers them; unpausing brings back just those.
  // Banner "b" was never showing, so it must stay hidden, or a pause would end up showing banners
  // nobody asked for.
  admob.PauseBannerAllSize();
  EXPECT_FALSE(list[0]->IsShowing());
  admob.UnpauseBannerAllSize();
  EXPECT_TRUE(list[0]->IsShowing());
  EXPECT_FALSE(list[1]->IsShowing()) << "only the one that showed comes back";
}

// The native banner's view is made a frame after its record, under the SDK's canvas; a record gone by
// then makes none.
TEST_F(AdsTest, ANativeRecordMakesItsViewOnlyWhileItLives) {
  MakeSdk();
  AdsManager& ads = Get<AdsManager>();
  ads.nativeBannerPortraitPrefab = engine::GameObject::Create("NativeBanner");
  engine::GameObject& canvas = *engine::GameObject::Create("SdkCanvas");
  ads.neravCanvas = engine::Ref<engine::Transform>(&canvas.transform());
  Data::AdUnitValue value;
  value.name = "native";
  value.type = AdUnitType::Native;
  auto gone = std::make_unique<AdmobNative>(&Get<AdmobManager>(), value);
  // The record is destroyed before a frame has run, so the view creation it scheduled is still
  // pending. That later step has to notice the record is gone; touching it would be a use after
  // free.
  gone.reset();
  t.RunFrames(2);
  EXPECT_EQ(canvas.transform().childCount(), 0u);
  // This record stays in scope over the two frames, so its view is made and becomes the single
  // child of the canvas.
  const AdmobNative live(&Get<AdmobManager>(), value);
  t.RunFrames(2);
  EXPECT_EQ(canvas.transform().childCount(), 1u);
}

// Both answers arrive before LoadAndShow returns, as no frame runs in between. The device counts
// as offline throughout, so the change from NoInternet to RemoveAd shows that the removal is
// checked ahead of the connection.
TEST_F(AdsTest, AdmobInterstitialRemovedByThePackAnswersRemoveAdEvenOffline) {
  MakeSdk();
  AdmobManager& admob = Get<AdmobManager>();
  Data::AdUnitValue inter;
  inter.type = AdUnitType::Interstitial;
  AdmobInterstitial unit(&admob, inter);
  std::vector<AdShowStatus> answers;
  const AdDoneCallback record([&](AdShowStatus s) { answers.push_back(s); });
  unit.LoadAndShow(5, record);
  EXPECT_EQ(answers, std::vector<AdShowStatus>{AdShowStatus::NoInternet});
  DataSdkManager::SetRemoveAdStatus(true);
  unit.LoadAndShow(5, record);
  EXPECT_EQ(answers.back(), AdShowStatus::RemoveAd);
}

TEST_F(AdsTest, ANativeViewRegistersOnceAndAsksForALoadOnItsFirstFrame) {
  Data::AdUnitValue native;
  native.name = "native";
  native.adUnitId = "n-1";
  native.type = AdUnitType::NativeCustom;
  native.isManualLoad = true;
  native.timeRefresh = 5;
  Settings().ADMOB_AD_UNIT = {native};
  MakeSdk();
  engine::Ref<engine::GameObject> object = engine::GameObject::Create("native view");
  engine::Ref<NativeAdAdmob> view = object->AddComponent<NativeAdAdmob>();
  view->adName = "native";
  t.RunFrames(1);
  EXPECT_TRUE(object->activeSelf()) << "shown at start: it has a unit id";
  EXPECT_EQ(Get<AdmobManager>().nativeAdCustomCount(), 1u);
  // The view already registered itself during the frame above; registering it a second time must
  // not add a second record, so the count stays at 1.
  AdsManager::Native::RegisterNativeAdmobCustom(*view);
  EXPECT_EQ(Get<AdmobManager>().nativeAdCustomCount(), 1u);
  t.RunFrames(1);
  EXPECT_EQ(t.log().Count("NativeAdAdmob:native: Loading native ad"), 1u)
      << "manual units load on the first step";
  t.RunFor(10.5);
  EXPECT_TRUE(t.log().Contains("NativeAdAdmob:native: Native ad is still loading."))
      << "the refresh every 10 s meets the 90-second load guard";
  // The destruction is given one frame before the count is read. A destroyed view has to leave the
  // manager's list, which would otherwise go on counting a view that is gone.
  engine::Destroy(object);
  t.RunFrames(1);
  EXPECT_EQ(Get<AdmobManager>().nativeAdCustomCount(), 0u);
}

// The callback runs inside Init, yet IsInitialized stays false afterwards, so the callback alone
// does not tell that the adapter is ready.
TEST_F(SdkTest, IronSourceCallsBackAtOnceOnlyWhenGivenACallback) {
  MakeSdk();
  IronsourceManager& ironsource = Get<IronsourceManager>();
  bool called = false;
  ironsource.Init(Action([&] { called = true; }));
  EXPECT_TRUE(called);
  EXPECT_FALSE(ironsource.IsInitialized());
}

TEST_F(SdkTest, AdmobBannerSizesScaleByTheScreenHeightAgainstTheirCanvas) {
  MakeSdk();  // the default phone: 1080 x 1920 pixels at 420 dpi
  using Size = AdmobBanner::AdSizeEditor;
  struct Case {
    const Size& size;
    float width, height;
  };
  for (const Case& c : std::vector<Case>{{Size::Banner, 624, 96},
                                         {Size::MediumRectangle, 572.444f, 480},
                                         {Size::IABBanner, 900, 113.333f},
                                         {Size::Leaderboard, 1400, 173.333f},
                                         {Size::Adaptive, 0, 133.333f}}) {
    EXPECT_NEAR(c.size.WidthInPixel(), c.width, 0.01f);
    EXPECT_NEAR(c.size.HeightInPixel(), c.height, 0.01f);
  }
  // Pixels are dp times the screen height over the canvas height. The Banner size has a factor of
  // 2.4 here, so 10 dp is 24 pixels and its 624 by 96 pixels are 260 by 40 dp. The factor belongs
  // to the size object, so other sizes can scale differently on the same screen.
  EXPECT_FLOAT_EQ(Size::Banner.ConvertDpToPixel(10), 24);
  EXPECT_FLOAT_EQ(Size::Banner.ConvertPixelToDp(24), 10);
  EXPECT_FLOAT_EQ(Size(-1, 50, 1280, 800).WidthInPixel(), 1080) << "a negative width is the screen's";
  // These conversions use the screen density instead of a canvas: 50 x 420 / 160 = 131.25, given
  // as 131. Going back, 131 x 160 / 420 is about 49.9 and must come out as 50, so cutting off the
  // fraction would lose a dp on the round trip.
  EXPECT_EQ(AdmobBanner::ConvertDpToPixelInAdWorld(50), 131);
  EXPECT_EQ(AdmobBanner::ConvertPixelToDpInAdWorld(131), 50);
}

// Fifteen percent of 731 dp is about 109 dp, so the 90 dp answered for 800 lies inside the limits,
// while the answer for 0 sits exactly on the lower one.
TEST_F(SdkTest, ThePluginHeightStaysBetweenFiftyAndFifteenPercentOfTheScreen) {
  MakeSdk();  // the default phone: 1080 x 1920 pixels at 420 dpi, 731 dp high
  EXPECT_EQ(NeravVeskPlugin::GetAdmobAdaptiveBannerHeight(0), 50) << "the local plugin answers 50 dp";
  EXPECT_FLOAT_EQ(NeravVeskPlugin::GetAdmobAdaptiveBannerHeight(800), 90);
}

}  // namespace
}  // namespace sdk_tests
