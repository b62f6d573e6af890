// The ads facade: routing by the settings, the banner height and the app-open ad on return.
#include <gtest/gtest.h>

#include <limits>

#include "sdk/ads/ironsource_manager.h"
#include "sdk/purchases/iap_manager.h"
#include "sdk/widgets/banner_background.h"
#include "sdk/widgets/play_loading.h"
#include "tests/sdk/ads_fixture.h"

namespace sdk_tests {
namespace {

using namespace Nerav;

// Lets a test choose size, density and bottom inset freely, where the default phone offers one
// fixed set.
class FakeScreen final : public engine::Screen {
 public:
  FakeScreen(glm::ivec2 size, float dpi, float safeBottom)
      : size_(size), dpi_(dpi), safeBottom_(safeBottom) {}
  glm::ivec2 size() const override { return size_; }
  float dpi() const override { return dpi_; }
  // The rectangle is x, y, width and height measured from the bottom. The inset both raises the
  // start and shortens the height, so the area still ends at the top of the screen: 1000 x 2000
  // with an inset of 20 gives {0, 20, 1000, 1980}.
  glm::vec4 safeArea() const override {
    return {0, safeBottom_, static_cast<float>(size_.x), static_cast<float>(size_.y) - safeBottom_};
  }

 private:
  glm::ivec2 size_;
  float dpi_;
  float safeBottom_;
};

TEST_F(AdsTest, WithoutANetworkEveryAnswerIsNoMediationAndReadyAtOnce) {
  Settings().MEDIATION = AdNetwork::None;
  Settings().OPEN_AD_NETWORK = AdNetwork::None;
  MakeSdk();
  EXPECT_TRUE(AdsManager::IsInitialized());
  std::vector<AdShowStatus> answers;
  AdsManager::Interstitial::Show("", AdDoneCallback([&](AdShowStatus s) { answers.push_back(s); }));
  EXPECT_EQ(answers, std::vector<AdShowStatus>{AdShowStatus::NoMediation}) << "before Show returns";
  // The flag turns true only if the callback ran, the status was NoMediation and the reward was
  // absent, so a single check after Show covers all three.
  bool nullReward = false;
  AdsManager::VideoReward::Show(
      "", RewardDoneCallback([&](AdShowStatus s, const std::optional<Data::AdRewarded>& r) {
        nullReward = s == AdShowStatus::NoMediation && !r;
      }));
  EXPECT_TRUE(nullReward);
  // Show answers inside the call, LoadAndShow later from a frame. The count is thus still 1 right
  // after this call and becomes 2 once frames have run; code that follows LoadAndShow cannot rely
  // on having the answer.
  AdsManager::Interstitial::LoadAndShow("", 5, AdDoneCallback([&](AdShowStatus s) { answers.push_back(s); }));
  EXPECT_EQ(answers.size(), 1u) << "LoadAndShow hands its answer to the main thread";
  t.RunFrames(2);
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_FALSE(AdsManager::Interstitial::IsLoaded());
  EXPECT_EQ(AdsManager::VideoReward::GetShowTimeElapsed(), std::numeric_limits<float>::max());
}

TEST_F(AdsTest, TheFacadesReferencesAndRewardListAreItsOwnAndNoneWithoutAnInstance) {
  // These lookups have to come before MakeSdk: they show that the static accessors answer null
  // while no manager exists, instead of failing.
  EXPECT_EQ(AdsManager::OnRewardShowDone(), nullptr);
  EXPECT_EQ(AdsManager::NeravCanvasUI(), nullptr);
  EXPECT_EQ(AdsManager::TextureNoAdIcon(), nullptr);
  MakeSdk();
  AdsManager& ads = Get<AdsManager>();
  ads.textureNoAdIcon = std::make_shared<const engine::Texture>(2, 2);
  EXPECT_EQ(AdsManager::NeravCanvasUI(), ads.neravCanvasUI.get());
  EXPECT_EQ(AdsManager::BannerBackground(), ads.bannerBackground.get());
  EXPECT_EQ(AdsManager::TextureNoAdIcon(), ads.textureNoAdIcon);
  int runs = 0;
  // Adding an action creates the list on the facade and stores the action without running it.
  AdsManager::AddOnRewardShowDone(Action([&] { ++runs; }));
  ASSERT_NE(AdsManager::OnRewardShowDone(), nullptr);
  EXPECT_EQ(AdsManager::OnRewardShowDone()->Count(), 1u);
  EXPECT_EQ(runs, 0) << "nothing runs the list";
}

// Being initialized does not mean an ad can be shown: the facade reports ready, and Show still
// answers NoMediation at once.
TEST_F(AdsTest, IronSourceReportsReadyAndShowsNothing) {
  Settings().MEDIATION = AdNetwork::Ironsource;
  Settings().OPEN_AD_NETWORK = AdNetwork::None;
  MakeSdk();
  ASSERT_TRUE(RunUntil([] { return AdsManager::IsInitialized(); }, 1));
  EXPECT_TRUE(t.log().Contains("IronsourceManager: Initializing"));
  std::optional<AdShowStatus> answer;
  AdsManager::Interstitial::Show("", AdDoneCallback([&](AdShowStatus s) { answer = s; }));
  EXPECT_EQ(answer, AdShowStatus::NoMediation);
}

// The app-open network is set apart from the mediation for the other formats. Turning it off makes
// Load log and return without starting anything, while interstitials keep loading through the
// mediation.
TEST_F(AdsTest, AppOpenCallsWithoutTheirNetworkOnlyLog) {
  Settings().OPEN_AD_NETWORK = AdNetwork::None;
  StartAds();
  AdsManager::OpenAd::Load();
  EXPECT_TRUE(t.log().Contains("AdsManager: OpenAd AdNetwork has not been set up"));
  EXPECT_FALSE(AdsManager::OpenAd::IsLoading());
  ASSERT_TRUE(RunUntil([] { return AdsManager::Interstitial::IsLoaded(); }, 5)) << "interstitials still work";
}

TEST_F(AdsTest, BannerHeightIsDpInPixelsWithTheSafeInsetCappedAtFifteenPercent) {
  struct Case {
    AdNetwork mediation;
    glm::ivec2 screen;
    float dpi, safeBottom, scale;
    bool ignoreSafeY;
    float expected;
  };
  MakeSdk();
  // A height of 50 dp at 160 dpi is 50 pixels. On a screen 300 pixels high the cap of 15 percent
  // brings it to 45. At 320 dpi it is 100 pixels, plus an inset of 20, divided by the scale of 2:
  // 60. The Admob case expects 0, so its ignored inset of 30 must not show up. At 420 dpi, 50 dp
  // is 131.25 pixels, given as 131.
  for (const Case& c : {Case{AdNetwork::None, {1000, 2000}, 160, 0, 1, false, 50},
                        Case{AdNetwork::None, {1000, 300}, 160, 0, 1, false, 45},
                        Case{AdNetwork::None, {1000, 2000}, 320, 20, 2, false, 60},
                        Case{AdNetwork::Admob, {1000, 2000}, 160, 30, 1, true, 0},
                        Case{AdNetwork::Applovin, {1080, 1920}, 420, 0, 1, false, 131}}) {
    Settings().MEDIATION = c.mediation;
    // The screen and the mediation change after the SDK has started, so the height has to be
    // worked out on each call and not remembered from the start.
    t.engine().platform().screen = std::make_unique<FakeScreen>(c.screen, c.dpi, c.safeBottom);
    EXPECT_FLOAT_EQ(AdsManager::GetBannerHeight(AdUnitSize::Adaptive, c.scale, c.ignoreSafeY), c.expected)
        << engine::EnumName(c.mediation) << " " << c.screen.y;
  }
}

class ResumeTest : public AdsTest {
 protected:
  // The service settings and the manual loading are in place before the SDK starts, so that units
  // do not load by themselves at the start. The return then has to wait for an app-open ad, with
  // the latency given here deciding how long.
  void Start(const std::string& services = R"({"latency": {"ads": 0.5}})") {
    WriteDataFile("services.json", services);
    ManualLoadOnly();
    StartAds();
    AdsManager::SetIsCanShowPopupOpenAd(true);
  }
  // The clock moves while the app is in the background and no frames run, so the return sees the
  // whole absence in one step.
  void AwayFor(double seconds) {
    t.engine().SetBackground(true);
    t.clock().Advance(seconds);
    t.engine().SetBackground(false);
  }
  AdsManager& Ads() { return Get<AdsManager>(); }
};

TEST_F(ResumeTest, ReturningAfterMoreThanTheIntervalOffersAnAppOpenAd) {
  Start();
  AwayFor(15);
  EXPECT_FALSE(Ads().isResumeRoutineRunning()) << "15 s is not more than the interval";
  AwayFor(20);
  // A return that qualifies starts one routine: it raises the curtain, waits for the ad, shows it
  // and, once the ad is closed, lowers the curtain and ends. The checks below follow these stages
  // in order, and the curtain must be inactive again when the routine is over.
  EXPECT_TRUE(Ads().isResumeRoutineRunning());
  EXPECT_TRUE(Ads().playLoading()->gameObject().activeSelf());
  ASSERT_TRUE(RunUntil([&] { return Mediation().showing().has_value(); }, 4));
  EXPECT_EQ(Mediation().showing()->format, MediationFormat::AppOpen);
  Mediation().CloseShowing();
  ASSERT_TRUE(RunUntil([&] { return !Ads().isResumeRoutineRunning(); }, 3));
  EXPECT_FALSE(Ads().playLoading()->gameObject().activeSelf());
  EXPECT_EQ(DataSdkManager::UserPropAdInterstitial(), 1) << "app-open shows count as full-screen shows";
}

TEST_F(ResumeTest, APurchaseDialogOrARecentFullScreenAdBlocksOnlyThatReturn) {
  Start();
  IAPManager::SetIsBuyingProduct(true);
  AwayFor(20);
  EXPECT_FALSE(Ads().isResumeRoutineRunning());
  EXPECT_FALSE(IAPManager::IsBuyingProduct()) << "every return clears the purchase flag";
  // The show time is set to now, so at the next return the ad is 20 s old. At the return after
  // that it would be 40 s old, still under the limit of 120 s; the routine starts then only
  // because the blocked return cleared the time.
  AdsManager::SetLastTimeCallShowFullScreenAd(static_cast<float>(t.clock().Now()));
  AwayFor(20);
  EXPECT_FALSE(Ads().isResumeRoutineRunning()) << "an interstitial shown less than 120 s ago";
  AwayFor(20);
  EXPECT_TRUE(Ads().isResumeRoutineRunning()) << "the return cleared the show time";
}

TEST_F(ResumeTest, AnAdLoadedInTheThirdSecondShowsHalfASecondAfterTheCurtainReachesNinetyPercent) {
  Start(R"({"latency": {"ads": 2.5}})");
  AwayFor(20);
  PlayLoading& curtain = *Ads().playLoading();
  ASSERT_TRUE(RunUntil([&] { return curtain.fill() >= 0.9f; }, 4, 60));
  const double ninety = t.clock().Now();
  EXPECT_NEAR(ninety, t.clock().Now(), 0);
  EXPECT_FLOAT_EQ(curtain.fill(), 0.9f);
  // Measured from 90 percent, the ad shows after 0.5 s, the curtain is full after 1.5 s and hidden
  // after 1.75 s. The ad is never closed here, so the curtain finishes behind it without waiting
  // for the close.
  ASSERT_TRUE(RunUntil([&] { return Mediation().showing().has_value(); }, 1, 60));
  EXPECT_NEAR(t.clock().Now() - ninety, 0.5, 0.05);
  ASSERT_TRUE(RunUntil([&] { return curtain.fill() == 1.0f; }, 2, 60));
  EXPECT_NEAR(t.clock().Now() - ninety, 1.5, 0.05);
  ASSERT_TRUE(RunUntil([&] { return !curtain.gameObject().activeSelf(); }, 1, 60));
  EXPECT_NEAR(t.clock().Now() - ninety, 1.75, 0.05);
}

TEST_F(ResumeTest, TheCurtainGivesUpAfterEightSecondsWithoutAnAd) {
  Start(R"({"noFill": ["AppOpen"], "latency": {"ads": 0.3}})");
  // The banner has to be visible before the app goes away; otherwise the checks that it hides
  // under the curtain and comes back would prove nothing.
  AdsManager::Banner::Show();
  ASSERT_TRUE(RunUntil([&] { return Mediation().banners().at("local-banner").visible; }, 2));
  // AwayFor moves the clock by 20 s before it reports the return, so this is the moment of the
  // return, worked out in advance.
  const double returned = t.clock().Now() + 20;
  AwayFor(20);
  EXPECT_FALSE(Mediation().banners().at("local-banner").visible) << "banners pause under the curtain";
  ASSERT_TRUE(RunUntil([&] { return !Ads().isResumeRoutineRunning(); }, 12));
  // The routine ends 8.75 s after the return: 8 s of waiting, then the two closing delays of 0.5 s
  // and 0.25 s.
  EXPECT_NEAR(t.clock().Now() - returned, 8 + 0.5 + 0.25, 0.1);
  EXPECT_FALSE(Mediation().showing().has_value());
  EXPECT_TRUE(Mediation().banners().at("local-banner").visible) << "and come back";
}

}  // namespace
}  // namespace sdk_tests
