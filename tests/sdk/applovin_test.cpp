// The AppLovin adapter's records, time guards, load time-outs and event texts.
#include <gtest/gtest.h>

#include <limits>

#include "sdk/analytics/analytics_manager.h"
#include "tests/sdk/ads_fixture.h"

namespace sdk_tests {
namespace {

using namespace Nerav;

// Builds a settings record for the registry test. The size matters only for banner units, where it
// tells an MREC from the other banners; the remaining types leave it at None.
Data::AdUnitValue Unit(const std::string& name, const std::string& id, AdUnitType type,
                       AdUnitSize size = AdUnitSize::None) {
  Data::AdUnitValue unit;
  unit.name = name;
  unit.adUnitId = id;
  unit.type = type;
  unit.size = size;
  unit.isManualLoad = true;
  return unit;
}

TEST_F(AdsTest, TheRegistryFindsUnitsByExactNameAndByUnitId) {
  Settings().APPLOVIN_AD_UNIT = {Unit("Inter", "i1", AdUnitType::Interstitial),
                                 Unit("second", "i2", AdUnitType::Interstitial),
                                 Unit("strip", "b1", AdUnitType::Banner, AdUnitSize::Adaptive),
                                 Unit("box", "m1", AdUnitType::Banner, AdUnitSize::MREC),
                                 Unit("", "o1", AdUnitType::OpenAd),
                                 Unit("", "o2", AdUnitType::OpenAd),
                                 Unit("n", "n1", AdUnitType::NativeCustom)};
  // The units have to be in the settings before this call, because the registry is built from
  // them. A later change to the list takes effect only after another InitAdUnit.
  MakeSdk();
  ApplovinManager& a = Applovin();
  // An empty name asks for the first interstitial in settings order, so the answer is i1 even
  // though that unit has a name of its own.
  EXPECT_EQ(a.GetInterByName("")->AdUnitId(), "i1");
  EXPECT_EQ(a.GetInterByName("second")->AdUnitId(), "i2");
  EXPECT_EQ(a.GetInterByName("inter"), nullptr) << "names compare with their case";
  EXPECT_EQ(a.GetMRecByName("box")->AdUnitId(), "m1");
  // Banners and MRECs share one unit type and differ only in size, so each lookup by name has to
  // pass over the other's units. The lookup by unit id below covers both.
  EXPECT_EQ(a.GetBannerByName("box"), nullptr);
  EXPECT_EQ(a.GetBannerMRecByUnitId("m1")->AdName(), "box");
  EXPECT_EQ(a.openAd()->AdUnitId(), "o2") << "the last app-open unit wins";
  EXPECT_EQ(a.openAd()->AdName(), "o2") << "an empty name reads as the unit id";
  EXPECT_THROW(OpenAdUnit(nullptr), std::invalid_argument);
}

// Each guard is a start stamp plus a fixed span: 60 s for a load, 6 s for an interstitial show and
// 30 s for a rewarded show. The end is exclusive: with a stamp of 100, a load counts as running at
// 159.9 and is over at 160.
TEST(ApplovinUnits, GuardsCountAsInProgressUntilExactlyTheirTimeOut) {
  auto value = std::make_shared<const Data::AdUnitValue>();
  FullscreenUnit inter(FullscreenFormat::Interstitial(), value);
  FullscreenUnit video(FullscreenFormat::Rewarded(), value);
  inter.TimeStartLoading = 100;
  inter.TimeStartShowing = video.TimeStartShowing = 100;
  EXPECT_TRUE(inter.IsLoading(159.9f));
  EXPECT_FALSE(inter.IsLoading(160));
  EXPECT_TRUE(inter.IsShowing(105.9f));
  EXPECT_FALSE(inter.IsShowing(106));
  EXPECT_TRUE(video.IsShowing(129.9f));
  EXPECT_FALSE(video.IsShowing(130));
}

// Collects the answers of LoadAndShow in the order they arrive. The tests compare the whole list
// and not just the last status, so a request that is answered twice fails as surely as one that is
// never answered.
class TimeOutTest : public AdsTest {
 protected:
  // The file is written before StartAds so that the services come up with this delay. Loading is
  // set to manual so that the requests a test counts are its own. The number goes in as JSON text,
  // for instance 7 as 7.000000.
  void StartWithLatency(double seconds) {
    WriteDataFile("services.json", R"({"latency": {"ads": )" + std::to_string(seconds) + "}}");
    ManualLoadOnly();
    StartAds();
  }
  // The empty name picks the first interstitial and true asks for a show as soon as the load is
  // in. A timeOut of 0 means no time-out at all, not one that ends at once.
  void LoadAndShow(int timeOut) {
    Applovin().LoadInterstitial("", true, timeOut,
                                AdDoneCallback([this](AdShowStatus s) { answers.push_back(s); }));
  }
  std::vector<AdShowStatus> answers;
};

// The time-out is due at 5 s and the load at 7 s. The checks fall at 4.9 s, 5.1 s and 8.1 s:
// before both, between them, and after both.
TEST_F(TimeOutTest, ALateLoadAfterItsTimeOutShowsNothingAndCallsNothing) {
  StartWithLatency(7);
  LoadAndShow(5);
  t.RunFor(4.9);
  EXPECT_TRUE(answers.empty());
  t.RunFor(0.2);
  EXPECT_EQ(answers, std::vector<AdShowStatus>{AdShowStatus::LoadTimeOut});
  t.RunFor(3);
  EXPECT_FALSE(Mediation().showing().has_value()) << "the late load shows nothing";
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(FirebaseEvents("ad_inters_load_success").size(), 1u) << "its event is still sent";
}

TEST_F(TimeOutTest, AnAnswerBeforeTheTimeOutShowsAtOnceAndTheTimeOutNeverReports) {
  StartWithLatency(2);
  LoadAndShow(5);
  ASSERT_TRUE(RunUntil([&] { return Mediation().showing().has_value(); }, 3));
  // The ad opened after about 2 s, so these 5 s carry the clock past the time-out while the ad is
  // still on screen. The list stays empty because a show reports only when the ad is closed.
  t.RunFor(5);
  EXPECT_TRUE(answers.empty());
  Mediation().CloseShowing();
  t.RunFrames(3);
  EXPECT_EQ(answers, std::vector<AdShowStatus>{AdShowStatus::ShowOK});
}

TEST_F(TimeOutTest, AReadyUnitShowsAtOnceWithoutANewLoad) {
  StartWithLatency(1);
  // Only fills the unit: no show is asked for, no time-out is armed and no callback is given.
  Applovin().LoadInterstitial("", false, 0, {});
  ASSERT_TRUE(RunUntil([] { return AdsManager::Interstitial::IsLoaded(); }, 3));
  const size_t loads = FirebaseEvents("ad_inters_load").size();
  LoadAndShow(5);
  // No frame runs between the request and this check, so the show has to start within the call
  // itself.
  EXPECT_TRUE(Mediation().showing().has_value());
  EXPECT_EQ(FirebaseEvents("ad_inters_load").size(), loads);
}

TEST_F(TimeOutTest, ASecondLoadWhileTheFirstIsUnderWayIsBusyUntilSixtySecondsPass) {
  // With an answer 1000 s away, only the unit's own 60 s guard can end the first load. The second
  // request comes at 10 s and is refused; the third comes at 61 s and gets through.
  StartWithLatency(1000);
  Applovin().LoadInterstitial("", false, 0, {});
  t.RunFor(10);
  LoadAndShow(0);
  EXPECT_EQ(answers, std::vector<AdShowStatus>{AdShowStatus::AdBusyLoading});
  t.RunFor(51);
  LoadAndShow(0);
  EXPECT_EQ(answers.size(), 1u) << "61 s after the first request a new load starts";
  EXPECT_EQ(FirebaseEvents("ad_inters_load").size(), 2u);
}

// A load that the service has not answered for 60 seconds gives way to the next request; each request
// still hears exactly once, whether or not the first had a time-out of its own.
TEST_F(TimeOutTest, TwoLoadsOnOneUnitAreEachAnsweredOnce) {
  StartWithLatency(1000);
  // The second request comes at 61 s and its own time-out is due at 66 s. With 62, the first
  // request's timer is still armed when the second takes over the unit; with 0 it has no timer,
  // yet it must still hear LoadTimeOut. Both are checked at 71 s.
  for (const int firstTimeOut : {62, 0}) {
    SCOPED_TRACE(firstTimeOut);
    std::vector<AdShowStatus> first, second;
    Applovin().LoadInterstitial("", true, firstTimeOut,
                                AdDoneCallback([&](AdShowStatus s) { first.push_back(s); }));
    t.RunFor(61);
    Applovin().LoadInterstitial("", true, 5, AdDoneCallback([&](AdShowStatus s) { second.push_back(s); }));
    t.RunFor(10);
    EXPECT_EQ(first, std::vector<AdShowStatus>{AdShowStatus::LoadTimeOut});
    EXPECT_EQ(second, std::vector<AdShowStatus>{AdShowStatus::LoadTimeOut});
    // The second load began 10 s ago, so 60 s more takes it past the 60 s guard. Without this wait
    // the next round's first request would be answered as busy.
    t.RunFor(60);  // the unit is free again
  }
}

// Building the registry again frees no record that an armed time-out or the banner pause still uses.
TEST_F(TimeOutTest, ASecondRegistryBuildKeepsTheArmedTimeOutAndThePausedBanner) {
  StartWithLatency(7);
  Applovin().ShowBannerMRec("", false);
  LoadAndShow(5);
  Applovin().PauseBannerAllSize();
  // Rebuilds the registry while a load is under way, its time-out is armed and the banner is
  // paused, so all three still refer to records from before the rebuild.
  Applovin().InitAdUnit();
  // Stops after the 5 s time-out but before the 7 s load, so the answer can come only from the
  // timer armed before the rebuild.
  t.RunFor(5.1);
  EXPECT_EQ(answers, std::vector<AdShowStatus>{AdShowStatus::LoadTimeOut});
  Applovin().UnpauseBannerAllSize();
  ASSERT_TRUE(RunUntil([&] { return Mediation().banners().at("local-banner").visible; }, 10));
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(TimeOutTest, AFailedLoadWithoutATimeOutAnswersLoadFailed) {
  WriteDataFile("services.json", R"({"noFill": ["Interstitial"], "latency": {"ads": 1}})");
  ManualLoadOnly();
  StartAds();
  // With no time-out armed, the service's failure after 1 s is what answers the request.
  LoadAndShow(0);
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 3));
  EXPECT_EQ(answers, std::vector<AdShowStatus>{AdShowStatus::LoadFailed});
}

TEST_F(TimeOutTest, ARewardedShowWithinThirtySecondsOfAnotherIsBusy) {
  StartWithLatency(0.5);
  Applovin().LoadRewardedVideo("", false, 0, {});
  ASSERT_TRUE(RunUntil([] { return AdsManager::VideoReward::IsLoaded(); }, 3));
  AdsManager::VideoReward::Show("", {});
  // Stays empty until the callback runs, so a missing answer fails the comparison too. The first
  // ad is never closed and no time passes between the two calls, which puts the second well inside
  // the 30 s guard.
  std::optional<AdShowStatus> second;
  AdsManager::VideoReward::Show(
      "", RewardDoneCallback([&](AdShowStatus s, const std::optional<Data::AdRewarded>&) { second = s; }));
  EXPECT_EQ(second, AdShowStatus::AdBusyShowing);
}

TEST_F(AdsTest, ElapsedShowTimeIsLargestWithoutUnitsAndCountsFromNeverBeforeAnyShow) {
  ManualLoadOnly();
  StartAds();
  // A unit that was never shown carries a start stamp of -99999, so the elapsed time is the
  // present time plus 99999. The tolerance is needed because a float near that size moves in steps
  // of about 0.008.
  EXPECT_NEAR(AdsManager::Interstitial::GetShowTimeElapsed(), 99999 + t.clock().Now(), 0.1);
  Settings().APPLOVIN_AD_UNIT.clear();
  Applovin().InitAdUnit();
  EXPECT_EQ(AdsManager::Interstitial::GetShowTimeElapsed(), std::numeric_limits<float>::max());
}

TEST_F(AdsTest, LowAnalyticsModeSendsOnlyTheSixAlwaysEvents) {
  Settings().ANALYTICS_LOW_MODE_ACTIVE = true;
  // Every load is made to fail, so of the events low mode lets through only the failures can
  // appear. The app-open load fails as well, but its event is held back, as are the events for the
  // load requests.
  WriteDataFile("services.json",
                R"({"noFill": ["Banner", "Interstitial", "Rewarded", "AppOpen"], "latency": {"ads": 0.2}})");
  StartAds();
  AdsManager::OpenAd::Load();
  t.RunFor(2);
  // A set, because a failed load may be tried again and only the names matter here.
  std::set<std::string> sent;
  for (const std::string& name : FirebaseEventNames()) {
    if (name.rfind("ad_", 0) == 0) sent.insert(name);
  }
  EXPECT_EQ(sent, (std::set<std::string>{"ad_banner_load_failed", "ad_inters_load_failed",
                                         "ad_reward_load_failed"}));
}

TEST(ApplovinTexts, WaterfallAndMessageTexts) {
  MediationError error{MediationErrorCode::NoFill, "No Fill", 2999, std::nullopt};
  EXPECT_EQ(ApplovinManager::GetErrWaterfallInfo(&error), "");
  EXPECT_EQ(ApplovinManager::GetErrWaterfallInfo(nullptr), "");
  // The second code lies outside the enum, so the text shows its number, -7, where a known code
  // shows its name. Entries are joined by a comma without a space.
  error.waterfall = std::vector<MediationNetworkResponse>{{"First", MediationErrorCode::NoFill},
                                                          {"Second", static_cast<MediationErrorCode>(-7)}};
  EXPECT_EQ(ApplovinManager::GetErrWaterfallInfo(&error), "First NoFill,Second -7");
  error.code = static_cast<MediationErrorCode>(42);
  EXPECT_EQ(ApplovinManager::ErrorMessage(error), "[Error 42] No Fill");
}

TEST_F(AdsTest, ANegativeRevenueIsAnErrorAndReportedNowhere) {
  StartAds();
  // Reports have to be running before the first count; otherwise an absent event could merely mean
  // that analytics was not up yet.
  ASSERT_TRUE(RunUntil([] { return AnalyticsManager::IsInitialized(); }));
  const size_t before = FirebaseEvents("ad_impression").size();
  MediationAdInfo info{"local-inter", "INTER", "Net", "", -0.5, 0};
  Applovin().LogRevenue(&info, info.adUnitId);
  EXPECT_TRUE(
      t.log().Contains("ApplovinManager:LogRevenue: The value of Revenue is error -0.5 [AdUnitId: "
                       "local-inter, AdType: INTER]"));
  EXPECT_EQ(FirebaseEvents("ad_impression").size(), before);
  // Zero is the boundary: only values below it are refused.
  info.revenue = 0;
  Applovin().LogRevenue(&info, info.adUnitId);
  EXPECT_EQ(FirebaseEvents("ad_impression").size(), before + 1) << "a revenue of 0 is reported";
}

TEST_F(AdsTest, EveryFormatsRevenueIsReportedAndNoFormatsClickChangesAnything) {
  StartAds();
  ASSERT_TRUE(RunUntil([] { return AnalyticsManager::IsInitialized(); }));
  const size_t before = FirebaseEvents("ad_impression").size();
  // Counts events of every name, as a click or expansion could otherwise slip through under a name
  // other than ad_impression.
  const size_t eventsBefore = FirebaseEvents().size();
  const std::vector<std::pair<MediationFormat, std::string>> units{
      {MediationFormat::AppOpen, "local-openad"},
      {MediationFormat::Banner, "local-banner"},
      {MediationFormat::MRec, "local-mrec"},
      {MediationFormat::Interstitial, "local-inter"},
      {MediationFormat::Rewarded, "local-reward"}};
  for (const auto& [format, unitId] : units) {
    const MediationAdInfo info{unitId, "FORMAT", "Net", "", 0.01, 0};
    Applovin().OnAdClickedEvent(format, info);
    Applovin().OnAdExpandedEvent(format, info);
    Applovin().OnAdCollapsedEvent(format, info);
  }
  EXPECT_EQ(FirebaseEvents().size(), eventsBefore) << "clicks, expansions and collapses send nothing";
  for (const auto& [format, unitId] : units) {
    Applovin().OnAdRevenuePaidEvent(format, MediationAdInfo{unitId, "FORMAT", "Net", "", 0.01, 0});
  }
  const std::vector<nlohmann::json> reports = FirebaseEvents("ad_impression");
  // Has to be an ASSERT, since the loop below indexes reports by this size. Reports keep the order
  // in which they were raised, so entry before + i belongs to units[i].
  ASSERT_EQ(reports.size(), before + units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    EXPECT_NE(reports[before + i].dump().find(units[i].second), std::string::npos) << units[i].second;
  }
}

}  // namespace
}  // namespace sdk_tests
