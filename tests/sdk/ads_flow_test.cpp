// Whole advertising flows on the local mediation service: load, show, close, events and revenue.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/sdk/ads_fixture.h"

namespace sdk_tests {
namespace {

using namespace Nerav;

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(AdsTest, AnInterstitialLoadsShowsClosesAndLoadsAgain) {
  StartAds();
  ASSERT_TRUE(RunUntil([] { return AdsManager::Interstitial::IsLoaded(); }, 5));
  std::vector<AdShowStatus> answers;
  // The answer belongs to the close, not to the start of the show, so the list stays empty until
  // CloseShowing has been called and a later frame delivers it.
  AdsManager::Interstitial::Show("", AdDoneCallback([&](AdShowStatus s) { answers.push_back(s); }));
  ASSERT_TRUE(Mediation().showing().has_value());
  EXPECT_GT(AdsManager::LastTimeCallShowFullScreenAd(), 0);
  t.RunFrames(2);
  Mediation().CloseShowing();
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 1));
  EXPECT_EQ(answers, std::vector<AdShowStatus>{AdShowStatus::ShowOK});
  // Closing puts the show time back to a large negative value, so the time measured from it is
  // long and no recent full-screen ad seems to exist. Without this reset, a return to the app
  // would go on being treated as too close to an ad.
  EXPECT_EQ(AdsManager::LastTimeCallShowFullScreenAd(), -99999.0f);
  EXPECT_EQ(DataSdkManager::UserPropAdInterstitial(), 1);
  EXPECT_EQ(DataSdkManager::UserPropAdTotal(), 1);
  const std::vector<std::string> names = FirebaseEventNames();
  for (const char* event : {"ad_inters_load", "ad_inters_load_success", "ad_inters_show",
                            "ad_inters_show_success", "ad_impression"}) {
    EXPECT_TRUE(Has(names, event)) << event;
  }
  // The platform name depends on the event: the impression carries "Applovin", while the load
  // event below carries "MaxMediation". Reports that join the two have to allow for both names.
  const nlohmann::json impression = FirebaseEvents("ad_impression").back()["params"];
  EXPECT_EQ(impression["ad_platform"], "Applovin");
  EXPECT_EQ(impression["currency"], "USD");
  EXPECT_GT(impression["value"].get<double>(), 0);
  EXPECT_EQ(FirebaseEvents("ad_inters_load_success")[0]["params"]["ad_platform"], "MaxMediation");
  ASSERT_TRUE(RunUntil([] { return AdsManager::Interstitial::IsLoaded(); }, 5))
      << "the unit loads itself again";
}

TEST_F(AdsTest, ARewardedAdClosedEarlyEarnsNothingAndAfterThreeSecondsEarnsItsReward) {
  StartAds();
  ASSERT_TRUE(RunUntil([] { return AdsManager::VideoReward::IsLoaded(); }, 5));
  std::vector<std::pair<AdShowStatus, std::optional<Data::AdRewarded>>> answers;
  // One callback records both shows. The first entry is checked only after the second show, so a
  // late answer from the show closed early would be caught as well.
  const RewardDoneCallback record(
      [&](AdShowStatus s, const std::optional<Data::AdRewarded>& r) { answers.emplace_back(s, r); });
  AdsManager::VideoReward::Show("", record);
  t.RunFor(1);
  // One second of the three needed has passed, so about two remain. Closing now gives no answer,
  // and game code must not block on the callback, but the show time is reset all the same.
  EXPECT_GT(Mediation().RewardSecondsLeft(), 1.5);
  Mediation().CloseShowing();
  t.RunFor(1);
  EXPECT_TRUE(answers.empty()) << "closed before the reward: no answer at all";
  EXPECT_EQ(AdsManager::LastTimeCallShowFullScreenAd(), -99999.0f);

  ASSERT_TRUE(RunUntil([] { return AdsManager::VideoReward::IsLoaded(); }, 5));
  AdsManager::VideoReward::Show("", record);
  t.RunFor(3.1);
  EXPECT_EQ(Mediation().RewardSecondsLeft(), 0);
  Mediation().CloseShowing();
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 1));
  EXPECT_EQ(answers[0].first, AdShowStatus::ShowOK);
  ASSERT_TRUE(answers[0].second.has_value());
  EXPECT_EQ(answers[0].second->Amount, 1);
  // The counter stands at 2 because it counts shows, including the one that earned nothing.
  EXPECT_EQ(DataSdkManager::UserPropAdReward(), 2);
}

TEST_F(AdsTest, ShowingANotLoadedInterstitialAnswersNotAvailable) {
  WriteDataFile("services.json", R"({"noFill": ["Interstitial"]})");
  StartAds();
  // Gives the load time to start and fail, so that Show finds no ad and the failure event has been
  // written. Show then answers before it returns and does not wait for another load.
  t.RunFor(3);
  std::vector<AdShowStatus> answers;
  AdsManager::Interstitial::Show("", AdDoneCallback([&](AdShowStatus s) { answers.push_back(s); }));
  EXPECT_EQ(answers, std::vector<AdShowStatus>{AdShowStatus::AdNotAvailable});
  const std::vector<nlohmann::json> failures = FirebaseEvents("ad_inters_load_failed");
  ASSERT_FALSE(failures.empty());
  EXPECT_EQ(failures[0]["params"]["message"], "[Error NoFill] No Fill");
  EXPECT_EQ(failures[0]["params"]["status"], "[NoConnection] [LocalTestAds NoFill]");
  // The duration is sent as text, so it is compared with "1" and not with a number.
  EXPECT_EQ(failures[0]["params"]["duration"], "1");
}

TEST_F(AdsTest, RemoveAdsAnswersForTheFormatsItRemoves) {
  StartAds();
  DataSdkManager::SetRemoveAdStatus(true);
  std::vector<AdShowStatus> inter;
  AdsManager::Interstitial::Show("", AdDoneCallback([&](AdShowStatus s) { inter.push_back(s); }));
  EXPECT_EQ(inter, std::vector<AdShowStatus>{AdShowStatus::RemoveAd});
  // Rewarded ads are removed only with this extra setting, which is read at the time of the show,
  // as it changes after the start. The callback then reports ShowOK with an amount of 0 and no ad
  // appears, so a caller has to read the amount and not just the status.
  Settings().IS_NOAD_REMOVE_REWARD = true;
  std::optional<Data::AdRewarded> reward;
  AdsManager::VideoReward::Show(
      "", RewardDoneCallback([&](AdShowStatus s, const std::optional<Data::AdRewarded>& r) {
        EXPECT_EQ(s, AdShowStatus::ShowOK);
        reward = r;
      }));
  ASSERT_TRUE(reward.has_value());
  EXPECT_EQ(reward->Amount, 0) << "a show removed by the pack rewards nothing";
  EXPECT_FALSE(Mediation().showing().has_value());
}

// Whether a banner is wanted and whether banners are paused are kept apart: unpausing shows the
// banner again without a new Show call. Removal is stronger than both. UpdateAdRemoveStatus hides
// the banner that is on screen, and a later Show can no longer bring it back.
TEST_F(AdsTest, BannersFollowTheWantedStateAndThePause) {
  StartAds();
  AdsManager::Banner::Show();
  ASSERT_TRUE(RunUntil([&] { return Mediation().banners().at("local-banner").visible; }, 5));
  AdsManager::BannerAllSize::PauseShowing();
  EXPECT_FALSE(Mediation().banners().at("local-banner").visible);
  AdsManager::BannerAllSize::UnpauseShowing();
  EXPECT_TRUE(Mediation().banners().at("local-banner").visible);
  DataSdkManager::SetRemoveAdStatus(true);
  AdsManager::UpdateAdRemoveStatus();
  EXPECT_FALSE(Mediation().banners().at("local-banner").visible);
  AdsManager::Banner::Show();
  EXPECT_FALSE(Mediation().banners().at("local-banner").visible) << "removed banners stay hidden";
}

TEST_F(AdsTest, AnMrecIsCreatedAtItsOwnPositionWithoutTheBannerColour) {
  StartAds();
  AdsManager::MREC::Show("mrec");
  // The MREC appears in the service some time after Show, so the test waits for its key first;
  // at() throws on a missing key. The banner was never asked for here, yet it can be looked up
  // below, so it is created during the start.
  ASSERT_TRUE(RunUntil([&] { return Mediation().banners().count("local-mrec") > 0; }, 1));
  EXPECT_EQ(Mediation().banners().at("local-mrec").format, MediationFormat::MRec);
  EXPECT_EQ(Mediation().banners().at("local-mrec").position, MediationBannerPosition::Centered);
  EXPECT_EQ(Mediation().banners().at("local-banner").position, MediationBannerPosition::BottomCenter);
}

TEST_F(AdsTest, TheBannerAndMrecForwardersActOnlyOnTheirOwnList) {
  StartAds();
  ApplovinManager& applovin = Applovin();
  // Unit names are looked up in one list per format. The MREC's name is unknown to the banner
  // call, which logs and does nothing, and the hide calls further down are separated in the same
  // way.
  applovin.ShowBanner("mrec");
  EXPECT_TRUE(t.log().Contains("ApplovinManager:ShowBanner: Ad unit does not exist (mrec)"));
  applovin.ShowMRec("mrec");
  ASSERT_TRUE(RunUntil([&] { return Mediation().banners().count("local-mrec") > 0; }, 1));
  ASSERT_TRUE(RunUntil([&] { return Mediation().banners().at("local-mrec").visible; }, 5));
  applovin.HideAllBanner();
  EXPECT_TRUE(Mediation().banners().at("local-mrec").visible) << "hiding banners leaves the MREC";
  applovin.HideAllMRec();
  EXPECT_FALSE(Mediation().banners().at("local-mrec").visible);
}

}  // namespace
}  // namespace sdk_tests
