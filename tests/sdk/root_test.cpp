/*
 * Checks how the SDK's root object wakes, what it records at a first open, in which order its
 * services start, and how its timer behaves. Order is read from the captured log: LineOf gives the
 * index of a message's first line, and comparing two indexes compares two moments. Making the
 * object already records the first open, while the services start in later frames, so tests choose
 * with care how many frames to run before a check. Process-wide values such as the tracking status
 * and the time scale are set back within the test that changes them.
 */
#include <gtest/gtest.h>

#include <regex>

#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/config/keys.h"
#include "sdk/config/remote_config.h"
#include "sdk/local/memory_preferences.h"
#include "sdk/nerav_sdk.h"
#include "sdk/purchases/iap_manager.h"
#include "sdk/utility/sdk_timer.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdk_tests {
namespace {

using namespace Nerav;

// A text that was not logged gives lines.size(), which is greater than any real index, so a
// missing line counts as later than every line found.
size_t LineOf(const tests::LogCapture& log, const std::string& text) {
  const auto& lines = log.lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(text) != std::string::npos) return i;
  }
  return lines.size();
}

bool AllStarted() {
  return AdsManager::IsInitialized() && AnalyticsManager::IsInitialized() &&
         RemoteConfig::IsInitCompleted() && IAPManager::IsInitialized();
}

TEST_F(SdkTest, StartsEveryServiceInOnePassInTheFixedOrder) {
  MakeSdk();
  t.RunFrames(1);
  EXPECT_NE(Services().localBilling().CoreState(), ServicesState::Uninitialized) << "purchases start first";
  // All services must be up before the order is read, or some of the lines looked for would not be
  // in the log yet.
  ASSERT_TRUE(RunUntil(AllStarted));
  const auto& log = t.log();
  const size_t analytics = LineOf(log, "AnalyticsManager: Initializing");
  const size_t remote = LineOf(log, "RemoteConfig: Check Init");
  const size_t ads = LineOf(log, "AdsManager: Initializing");
  const size_t social = LineOf(log, "FacebookManager: Initializing");
  EXPECT_LT(analytics, remote);
  EXPECT_LT(remote, ads);
  EXPECT_LT(ads, social);
  // Closes the chain: the last index lies below the size, so this line was found, and with it the
  // three before it.
  EXPECT_LT(social, log.lines().size());
  EXPECT_FALSE(log.Contains("GoogleCMPManager: Gathering consent."));  // nothing pending on this platform
  EXPECT_TRUE(log.Contains("AppsflyerManager: Auto starting SDK"));
  EXPECT_FALSE(Services().localSocial().advertiserIdCollection());
}

TEST_F(SdkTest, FirstOpenIsRecordedOnceWithTheCrossedKeys) {
  auto prefs = std::make_unique<MemoryPreferences>();
  // Taken before the pointer is moved; the move hands over ownership but leaves the object where
  // it is, so the reference stays valid while the services own it.
  MemoryPreferences& store = *prefs;
  UsePreferences(std::move(prefs));
  MakeSdk();
  EXPECT_TRUE(NeravSDK::IsFirstOpen());
  // The values sit crosswise under the keys: the version key holds eight digits beginning with 20,
  // and the date key holds the app version. Go by the content when reading either.
  EXPECT_TRUE(std::regex_match(store.GetString("nv_prop_first_open_version"), std::regex("20[0-9]{6}")));
  EXPECT_EQ(store.GetString("nv_prop_first_open_date"), NeravSDK::AppVersion());
  t.RunFrames(1);
  EXPECT_TRUE(NeravSDK::IsFirstOpen()) << "decided once per process";
}

TEST_F(SdkTest, AnInstallationMissingOneFirstOpenKeyGetsOnlyThatOne) {
  struct Case {
    const char* present;
    const char* presentValue;
    bool firstOpen;
  };
  // The version key alone decides: where it is present the run is no first open, and where only
  // the date key is present it still is one.
  for (const Case& c : {Case{"nv_prop_first_open_version", "20240101", false},
                        Case{"nv_prop_first_open_date", "0.0.1", true}}) {
    MemoryPreferences store;
    store.SetString(c.present, c.presentValue);
    Nerav::Services services;  // over the store alone: the root reads nothing else when it wakes
    // A copy goes to the services, made before the component is added, since the root reads the
    // preferences as it wakes.
    services.Set(std::make_unique<MemoryPreferences>(store));
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("root");
    object->AddComponent<NeravSDK>()->autoInit = false;
    EXPECT_EQ(NeravSDK::IsFirstOpen(), c.firstOpen) << c.present;
    EXPECT_EQ(services.prefs().GetString(c.present), c.presentValue) << "kept as it was";
    // Looks at the key that was absent: a first open means the version key was missing, otherwise
    // the date key.
    EXPECT_FALSE(services.prefs()
                     .GetString(c.firstOpen ? "nv_prop_first_open_version" : "nv_prop_first_open_date")
                     .empty());
    // The root has to be gone before the next case adds another, as a second live root destroys
    // itself, and before the services of this pass go out of scope.
    engine::Destroy(object);
    t.RunFrames(1);
  }
}

TEST_F(SdkTest, ASecondSdkObjectDestroysItselfAndLeavesTheFirstAlone) {
  engine::Ref<engine::GameObject> first = MakeSdk();
  NeravSDK* root = NeravSDK::Instance();
  engine::Ref<engine::GameObject> second =
      engine::Instantiate(*t.assets().LoadTemplate("Templates/NeravSDK"));
  // The reference is already empty when Instantiate returns, with no frame in between.
  EXPECT_FALSE(second);
  EXPECT_TRUE(first);
  EXPECT_EQ(NeravSDK::Instance(), root);
  EXPECT_TRUE(NeravSDK::IsFirstOpen());
}

TEST_F(SdkTest, APendingTrackingAnswerHoldsAdsAndAttributionBackUntilItComes) {
  ATTrackingManager::platformStatus = ATTrackingStatus::NOT_DETERMINED;
  // Puts the process-wide status back however the test ends, so that later tests do not start with
  // a pending answer.
  struct Restore {
    ~Restore() { ATTrackingManager::platformStatus = ATTrackingStatus::AUTHORIZED; }
  } restore;
  MakeSdk();
  // The stand-in answers within the same call, so the held services start right after the answer ...
  t.RunFrames(1);
  const auto& log = t.log();
  EXPECT_LT(LineOf(log, "FacebookManager: Initializing"), LineOf(log, "AdsManager: Initializing"));
  EXPECT_TRUE(log.Contains("AppsflyerManager: Manual starting SDK"));
  // ... and the advertiser-id switch follows half a second of game time later.
  ATTrackingManager::platformStatus = ATTrackingStatus::AUTHORIZED;
  // The two waits lie on either side of the half second: still off after 0.4, on after 0.6.
  t.RunFor(0.4);
  EXPECT_FALSE(Services().localSocial().advertiserIdCollection());
  t.RunFor(0.2);
  EXPECT_TRUE(Services().localSocial().advertiserIdCollection());
}

TEST_F(SdkTest, TimerRunsOnceInGameTimeAndAStoppedDelayNeverRuns) {
  MakeSdk();
  int ran = 0, stopped = 0;
  Timer::Delay(0.5f, [&] { ++ran; });
  const auto handle = Timer::Delay(0.5f, [&] { ++stopped; });
  ASSERT_TRUE(handle);
  Timer::Stop(*handle);
  // Frames go on running at scale 0 but game time stands still, which shows that the delay counts
  // game time and not real time.
  engine::Time::SetTimeScale(0);
  t.RunFor(1);
  EXPECT_EQ(ran, 0) << "no game time has passed";
  engine::Time::SetTimeScale(1);
  // Game time reaches 0.45 here and 0.55 after the next wait, so the 0.5 delay ends between the
  // two checks.
  t.RunFor(0.45);
  EXPECT_EQ(ran, 0);
  t.RunFor(0.1);
  EXPECT_EQ(ran, 1);
  t.RunFor(2);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(stopped, 0);
  Timer::Stop(*handle);  // already ended: nothing happens
}

TEST_F(SdkTest, TimerWithoutALiveInstanceSchedulesNothing) {
  bool ran = false;
  // MakeSdk was not called, so there is no instance to hold the delay: the returned handle is
  // empty and the callback is dropped.
  EXPECT_FALSE(Timer::Delay(0.1f, [&] { ran = true; }));
  t.RunFor(1);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace sdk_tests

namespace sdk_tests {
namespace {

TEST_F(SdkTest, WithoutAutoInitNothingStartsButTheFirstOpenIsRecorded) {
  Services();
  engine::Ref<engine::GameObject> prefab = t.assets().LoadTemplate("Templates/NeravSDK");
  // Set on the template, so that the instance is created with the flag already off.
  prefab->GetComponent<Nerav::NeravSDK>()->autoInit = false;
  engine::Instantiate(*prefab);
  t.RunFor(3);
  EXPECT_FALSE(t.log().Contains("AnalyticsManager: Initializing"));
  EXPECT_FALSE(t.log().Contains("AdsManager: Initializing"));
  // The first open is recorded when the root wakes, so it does not depend on autoInit.
  EXPECT_TRUE(Services().prefs().HasKey("nv_prop_first_open_version"));
}

}  // namespace
}  // namespace sdk_tests
