/*
 * Checks how events, user properties and ad revenue travel from the analytics facade to its two
 * back ends, Firebase and AppsFlyer. The tests start the SDK on local services, log something and
 * read back analytics.jsonl, where each line names the provider, the event and its parameters.
 * Much depends on timing: some tests log before the back ends are ready, others wait for readiness
 * through StartAnalytics. The remaining tests cover failed starts, sessions, low memory warnings
 * and the text helpers.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/platform/app_events.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/config/remote_config.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdk_tests {
namespace {

using namespace Nerav;
using nlohmann::json;

// The lines of analytics.jsonl, parsed.
std::vector<json> AnalyticsLines(const std::filesystem::path& folder) {
  std::vector<json> lines;
  std::ifstream in(folder / "analytics.jsonl");
  // Each line is a JSON document of its own. A broken or half-written line makes parse throw,
  // which fails the test instead of passing over the event.
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

// Both names must match, since an event routed to both back ends is written once for each. The
// order in the file is kept, so the first and last elements are the oldest and the newest.
std::vector<json> EventsOf(const std::vector<json>& lines, const std::string& provider,
                           const std::string& event) {
  std::vector<json> found;
  for (const json& l : lines) {
    if (l["provider"] == provider && l["event"] == event) found.push_back(l);
  }
  return found;
}

class AnalyticsTest : public SdkTest {
 protected:
  // A failed ASSERT in here leaves only this helper, not the test that called it, so later
  // failures in the same test may just follow from a start that never finished.
  void StartAnalytics() {
    MakeSdk();
    ASSERT_TRUE(RunUntil([] { return AnalyticsManager::IsInitialized(); }));
  }
  FirebaseManager& Firebase() { return Get<FirebaseManager>(); }
  AppsflyerManager& Appsflyer() { return Get<AppsflyerManager>(); }
};

TEST_F(AnalyticsTest, RoutesEachEventByItsFlags) {
  StartAnalytics();
  struct Case {
    const char* event;
    bool isLogAll;
    std::optional<bool> firebase, appsflyer;
    bool toFirebase, toAppsflyer;
  };
  // A flag given for a back end decides for that back end; without one, the general flag does. So
  // "all_but_firebase" has the general flag on and Firebase off and reaches AppsFlyer alone, while
  // "only_appsflyer" has it off and is let through by its own flag.
  const Case cases[] = {
      {"all", true, {}, {}, true, true},
      {"all_but_firebase", true, false, {}, false, true},
      {"only_appsflyer", false, {}, true, false, true},
      {"nobody", false, {}, {}, false, false},
      {"only_firebase", false, true, false, true, false},
  };
  for (const Case& c : cases)
    AnalyticsManager::LogEvent(c.event, nullptr, c.isLogAll, c.firebase, c.appsflyer);
  Params params{{"level_id", std::string("0003")}};
  AnalyticsManager::LogAdEvent("ad_event", &params, false);
  AnalyticsManager::LogFirebaseEvent("firebase_event", "k", 1, false);
  const std::vector<json> lines = AnalyticsLines(t.dataFolder());
  for (const Case& c : cases) {
    EXPECT_EQ(EventsOf(lines, "firebase", c.event).size(), c.toFirebase ? 1u : 0u) << c.event;
    EXPECT_EQ(EventsOf(lines, "appsflyer", c.event).size(), c.toAppsflyer ? 1u : 0u) << c.event;
  }
  for (const char* firebaseOnly : {"ad_event", "firebase_event"}) {
    EXPECT_EQ(EventsOf(lines, "firebase", firebaseOnly).size(), 1u);
    EXPECT_TRUE(EventsOf(lines, "appsflyer", firebaseOnly).empty());
  }
}

TEST_F(AnalyticsTest, FirebaseTypesNumbersOnlyWhenAskedAndTrimsLongTexts) {
  StartAnalytics();
  Params params;
  params.Set("int", 5).Set("float", 1.5f).Set("network", AdNetwork::Applovin);
  // The last argument decides whether numbers stay numbers. With it the integer arrives as 5,
  // without it as the text "5". The value 1.5 has an exact binary form, so comparing it for
  // equality holds.
  Firebase().LogEvent("typed", &params, true);
  Firebase().LogEvent("texts", &params, false);
  const std::vector<json> lines = AnalyticsLines(t.dataFolder());
  const json typed = EventsOf(lines, "firebase", "typed").at(0)["params"];
  EXPECT_EQ(typed["int"], 5);
  EXPECT_EQ(typed["float"], 1.5);
  EXPECT_EQ(typed["network"], "Applovin") << "an enumeration goes as its name";
  const json texts = EventsOf(lines, "firebase", "texts").at(0)["params"];
  EXPECT_EQ(texts["int"], "5");
  EXPECT_EQ(texts["float"], "1.5");
}

// Up to 100 characters pass unchanged, but a longer text is cut to 99, not 100: 101 letters lose
// two. Outer blanks go before the count, so 10 blanks and 91 letters come out as the 91 letters,
// uncut.
TEST(TrimParamValue, CountsCharactersAndNeverCutsInsideOne) {
  const std::string hundred(100, 'a');
  EXPECT_EQ(FirebaseManager::TrimParamValue(hundred), hundred);
  EXPECT_EQ(FirebaseManager::TrimParamValue(hundred + "b"), std::string(99, 'a'));
  EXPECT_EQ(FirebaseManager::TrimParamValue(std::string(10, ' ') + std::string(91, 'c')),
            std::string(91, 'c'));
  // 100 two-byte characters are 100 characters: sent whole, though they take 200 bytes.
  std::string accents;
  for (int i = 0; i < 100; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(FirebaseManager::TrimParamValue(accents), accents);
  // 101 of them lose the last two whole characters, never half of one.
  const std::string trimmed = FirebaseManager::TrimParamValue(accents + "\xC3\xA9");
  EXPECT_EQ(trimmed, accents.substr(0, size_t{99} * 2));
  // Each of these characters takes four bytes, so 101 of them are cut to 99 characters, or 396
  // bytes. A cut by bytes would leave a broken character at the end.
  std::string emoji;
  for (int i = 0; i < 101; ++i) emoji += "\xF0\x9F\x9A\x97";
  EXPECT_EQ(FirebaseManager::TrimParamValue(emoji).size(), 99u * 4);
}

TEST_F(AnalyticsTest, BackEndsHoldAHundredEventsUntilReadyThenSendThemInOrder) {
  MakeSdk();  // its first frame has not run, so neither back end has been started
  // One event more than the queue holds. When it is full the new event is dropped and the oldest
  // are kept, so "early_100" is the one that gets lost.
  for (int i = 0; i < 101; ++i) AnalyticsManager::LogEvent("early_" + std::to_string(i));
  EXPECT_EQ(Firebase().queuedCount(), 100u);
  EXPECT_EQ(Appsflyer().queuedCount(), 100u);
  EXPECT_TRUE(t.log().Contains("FirebaseManager:LogEvent: QueuedEvents has reached the limit of 100"));
  EXPECT_TRUE(t.log().Contains("AppsflyerManager: QueuedEvents has reached the limit of 100"));
  ASSERT_TRUE(RunUntil([] { return AnalyticsManager::IsInitialized(); }));
  AnalyticsManager::LogEvent("late");
  std::vector<std::string> appsflyer;
  for (const json& l : AnalyticsLines(t.dataFolder())) {
    if (l["provider"] == "appsflyer") appsflyer.push_back(l["event"]);
  }
  // The 100 queued events and the late one make 101. Index 99 being "early_99" and the last being
  // "late" shows that the queue is emptied before newer events are sent.
  ASSERT_EQ(appsflyer.size(), 101u);
  EXPECT_EQ(appsflyer.front(), "early_0");
  EXPECT_EQ(appsflyer[99], "early_99");
  EXPECT_EQ(appsflyer.back(), "late");
}

// Unlike events, user properties are not queued: one set too early is logged as failed and never
// sent later. Code that needs a property to arrive has to set it after the start has finished.
TEST_F(AnalyticsTest, UserPropertiesBeforeReadinessAreLost) {
  MakeSdk();
  AnalyticsManager::SetUserProperty("early", "1");
  ASSERT_TRUE(RunUntil([] { return AnalyticsManager::IsInitialized(); }));
  AnalyticsManager::SetUserProperty("late", "2");
  const std::vector<json> properties =
      EventsOf(AnalyticsLines(t.dataFolder()), "firebase", "set_user_property");
  std::vector<std::string> names;
  names.reserve(properties.size());
  for (const json& p : properties) names.push_back(p["params"]["name"]);
  EXPECT_EQ(std::count(names.begin(), names.end(), "early"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "late"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "first_open_date"), 1) << "set once on the first open";
  EXPECT_TRUE(t.log().Contains("FirebaseManager:SetUserProperty: {\"early\": \"1\"} failed"));
}

TEST_F(AnalyticsTest, AFailedFirebaseStartStillEndsTheStartAndRemoteConfigFallsBack) {
  // With the service failing, IsInitialized still turns true, because it means that the start has
  // ended, not that it worked. RemoteConfig keeps the two apart: IsInitialized says it is
  // finished, IsInitCompleted says it succeeded. Anything waiting for readiness therefore cannot
  // hang on a failed start.
  WriteDataFile("services.json", R"({"fail": ["analytics"]})");
  StartAnalytics();
  EXPECT_TRUE(
      t.log().Contains("FirebaseManager: Could not resolve all Firebase dependencies: UnavailableOther"));
  ASSERT_TRUE(RunUntil([] { return RemoteConfig::IsInitialized(); }));
  EXPECT_FALSE(RemoteConfig::IsInitCompleted());
  EXPECT_TRUE(t.log().Contains("RemoteConfig: Init failed: Firebase initialization did not complete"));
  EXPECT_EQ(RemoteConfig::GetLong("ad_inters_step"), 2) << "the shipped default";
}

TEST_F(AnalyticsTest, ASessionStartsAgainOnlyAfterMoreThanTheTimeOut) {
  // Set before the start, so that the session tracking works with 60 s from the beginning.
  Settings().SESSION_TIME_OUT = 60;
  StartAnalytics();
  // Reads the file anew on each call, so a count includes what has been written since the previous
  // one.
  auto sessions = [&] {
    return EventsOf(AnalyticsLines(t.dataFolder()), "firebase", "app_sesion_start").size();
  };
  const size_t atLaunch = sessions();
  EXPECT_EQ(atLaunch, 1u);
  for (const double away : {60.0, 61.0}) {
    t.engine().SetBackground(true);
    t.clock().Advance(away);
    t.engine().SetBackground(false);
    t.RunFrames(1);
  }
  EXPECT_EQ(sessions(), 2u) << "60 s away is not more than the time-out; 61 s is";
}

TEST_F(AnalyticsTest, LowMemoryReportsWhetherTheAppWasEverPaused) {
  StartAnalytics();
  engine::AppEvents::Get().lowMemory.Invoke();
  const std::vector<json> warnings = EventsOf(AnalyticsLines(t.dataFolder()), "firebase", "app_low_memory");
  ASSERT_EQ(warnings.size(), 1u);
  // The app was not sent to the background in this test, so the flag is False; it is joined to its
  // name in one text value.
  EXPECT_EQ(warnings[0]["params"]["status"], "app_pause_False");
}

// The remote switch on (true) or off: a low-memory warning lets go of a sound that nothing plays any more,
// and only with the switch on; a sound still held stays either way.
class LowMemoryTest : public AnalyticsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LowMemoryTest, UnloadsTheAssetsNothingUsesOnlyWhenTheRemoteSwitchSaysSo) {
  const bool unload = GetParam();
  // The doubled braces are how fmt writes a plain brace. The switch travels as the text "true" or
  // "false", not as a JSON boolean.
  WriteDataFile("services.json",
                fmt::format(R"({{"remote": {{"app_unload_unused_assets_on_low_memory": "{}"}}}})",
                            unload ? "true" : "false"));
  StartAnalytics();
  // The remote value has to have arrived before the warning is raised, or the default would decide
  // in both runs.
  ASSERT_TRUE(RunUntil([] { return RemoteConfig::IsInitCompleted(); }));
  const engine::Asset<engine::AudioClip> held = t.assets().Load<engine::AudioClip>("Sounds/ui_click");
  // The weak pointer watches the sound without keeping it alive, and the temporary asset is gone
  // after this statement. That it has not expired below means the asset store still holds it, so
  // its expiry after the warning can only come from the store letting go.
  const std::weak_ptr<const engine::AudioClip> dropped =
      t.assets().Load<engine::AudioClip>("Sounds/coin_add").ptr;
  ASSERT_TRUE(held && !dropped.expired());
  engine::AppEvents::Get().lowMemory.Invoke();
  EXPECT_EQ(dropped.expired(), unload);
  // The same pointer shows that the held sound stayed in the store; had it been unloaded, this
  // would load a second copy beside the one in use.
  EXPECT_EQ(t.assets().Load<engine::AudioClip>("Sounds/ui_click").ptr, held.ptr);
}

INSTANTIATE_TEST_SUITE_P(Switch, LowMemoryTest, ::testing::Bool());

TEST_F(AnalyticsTest, AppsflyerRevenueCarriesTheMediationCodeAndOnlyGivenExtras) {
  StartAnalytics();
  Appsflyer().LogAdRevenue("LocalTestAds", AdNetwork::None, 0.5, "USD", "unit", "INTER", "", "");
  Appsflyer().LogAdRevenue("LocalTestAds", AdNetwork::Applovin, 0.5, "USD", "unit", "INTER", "level", "US");
  const std::vector<json> reports = EventsOf(AnalyticsLines(t.dataFolder()), "appsflyer", "ad_revenue");
  ASSERT_EQ(reports.size(), 2u);
  // The mediation is sent as a number that depends on the network, 12 for None and 3 for Applovin.
  // An empty placement or country is left out of the parameters altogether instead of being sent
  // as empty text.
  EXPECT_EQ(reports[0]["params"]["mediationNetwork"], 12);
  EXPECT_FALSE(reports[0]["params"].contains("country"));
  EXPECT_FALSE(reports[0]["params"].contains("placement"));
  EXPECT_EQ(reports[1]["params"]["mediationNetwork"], 3);
  EXPECT_EQ(reports[1]["params"]["country"], "US");
}

TEST_F(AnalyticsTest, StartingAppsflyerTwiceRunsNoCallbackAndTheDeveloperKeyIsNeverWritten) {
  StartAnalytics();
  int started = 0;
  // A second start logs and drops its callback, so code that continues from the callback would
  // never go on.
  Appsflyer().StartSDK(Action([&] { ++started; }));
  EXPECT_EQ(started, 0);
  EXPECT_TRUE(t.log().Contains("AppsflyerManager: AppsflyerSDK already started"));
  const std::string key = DataSdkManager::APPSFLYER_DEV_KEY();
  // The searches below mean something only for a key that is not empty. The next check confirms
  // that the service did receive the key, so its absence from the log and the file is not due to
  // its never being used.
  ASSERT_FALSE(key.empty());
  EXPECT_TRUE(Services().localAttribution().hasDevKey());
  EXPECT_EQ(t.log().Count(key), 0u);
  std::ifstream in(t.dataFolder() / "analytics.jsonl");
  // The file is searched as one raw text and not by parsed fields, so the key would be found in
  // whatever field or event it had slipped into.
  const std::string everything((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(everything.find(key), std::string::npos);
}

// The quotes keep the number 5 and the text "5" apart in the log. Without parameters the result is
// the bare event name, with no empty braces after it.
TEST(EventUtils, NumbersGoBareAndTextsQuoted) {
  Params params;
  params.Set("count", 5).Set("digits", std::string("5"));
  EXPECT_EQ(EventUtils::ConvertEventToString("e", &params), R"(e {"count": 5, "digits": "5"})");
  EXPECT_EQ(EventUtils::ConvertEventToString("e", nullptr), "e");
}

}  // namespace
}  // namespace sdk_tests
