/*
 * Exercises the SDK's configuration: preference keys, lenient parsing of text, remote values with
 * their fallbacks, and the settings that decide which ads are removed. The plain tests call
 * functions and records directly, while the fixture tests put the services file and preferences in
 * place before MakeSdk, since the SDK starts from them. A remote value is looked up live first,
 * then in the copy cached in the preferences, then among the shipped defaults. Values are kept as
 * text and converted when read, so the same text can stand as a string, fall back as a number and
 * read false as a switch.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "sdk/config/data_sdk_manager.h"
#include "sdk/config/keys.h"
#include "sdk/config/number_utils.h"
#include "sdk/config/remote_config.h"
#include "sdk/local/memory_preferences.h"
#include "sdk/utility/text_utils.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdk_tests {
namespace {

using namespace Nerav;

TEST(Keys, PriceKeysTurnDotsIntoUnderscoresAndFirstOpenKeysAreCrossed) {
  EXPECT_EQ(Keys::Prefs::ConvertKeyIapPrice("com.tozzle.game.coin1"), "nv_iap_price_com_tozzle_game_coin1");
  EXPECT_EQ(Keys::Prefs::ConvertKeyRemote("ad_inters_step"), "nv_rc_ad_inters_step");
  // Each of the two constants holds the key built from the other's property. They have to change
  // as a pair: altering just one would leave both pointing at the same stored entry.
  EXPECT_EQ(Keys::Prefs::UserPropFirstOpenDate,
            Keys::Prefs::ConvertKeyUserProp(Keys::UserProperty::FirstOpenVersion));
  EXPECT_EQ(Keys::Prefs::UserPropFirstOpenVersion,
            Keys::Prefs::ConvertKeyUserProp(Keys::UserProperty::FirstOpenDate));
}

TEST(Records, RefreshNeverBelowTenAndBlankStoreIdsFallBack) {
  // Ten is the floor: 0 and 5 are raised to it, while 10 and 11 pass unchanged.
  for (const auto& [stored, expected] :
       std::vector<std::pair<int, int>>{{0, 10}, {5, 10}, {10, 10}, {11, 11}}) {
    Data::AdUnitValue unit;
    unit.timeRefresh = stored;
    EXPECT_EQ(unit.TimeRefresh(), expected) << stored;
  }
  Data::IapItem item;
  item.id = "generic";
  item.price = "$1";
  // An id made only of blanks counts as not set, so the generic id is used. No store price is set
  // at all, and the generic price answers in the same way.
  item.googleId = "   ";
  EXPECT_EQ(item.PackageId(), "generic");
  EXPECT_EQ(item.PackagePrice(), "$1");
  item.googleId = "store.id";
  EXPECT_EQ(item.PackageId(), "store.id");
}

// Every reader of the SDK trims the same white space off a value's ends: ASCII blanks and the Unicode spaces.
TEST(SdkText, ReadersTrimTheSameWhiteSpace) {
  // Both spaces take several bytes in UTF-8, so trimming has to remove whole sequences and not
  // single bytes. The blank inside "a b" must survive.
  const std::string nbsp = "\xc2\xa0", emSpace = "\xe2\x80\x83";
  EXPECT_EQ(Utilities::TrimWhiteSpace(" \t" + nbsp + "a b" + emSpace + "\n"), "a b");
  EXPECT_EQ(NumberUtils::ConvertStringToLong(nbsp + "42" + emSpace, -7), 42);
  EXPECT_DOUBLE_EQ(NumberUtils::ConvertStringToDouble(emSpace + "$1.5" + nbsp, 0), 1.5);
  Data::IapItem item;
  item.id = "generic";
  item.googleId = nbsp + " ";
  EXPECT_EQ(item.PackageId(), "generic") << "a blank store id";
}

TEST(NumberUtils, ParsesLenientlyAndFallsBack) {
  struct Case {
    const char* text;
    int64_t expected;
  };
  // The fallback is -7, which no text here spells, so it cannot be mistaken for a parsed value. A
  // result must be whole: 12.0 gives 12 and 1e3 gives 1000, but 12.5 falls back and is not
  // rounded. Brackets and a trailing minus both mean a negative number.
  for (const Case& c :
       {Case{"1,000", 1000}, Case{"12.0", 12}, Case{"12.5", -7}, Case{" 42 ", 42}, Case{"(5)", -5},
        Case{"5-", -5}, Case{"1e3", 1000}, Case{"$7", 7}, Case{"abc", -7}, Case{"", -7}}) {
    EXPECT_EQ(NumberUtils::ConvertStringToLong(c.text, -7), c.expected) << c.text;
  }
  EXPECT_DOUBLE_EQ(NumberUtils::ConvertStringToDouble("1,234.5", 0), 1234.5);
  EXPECT_DOUBLE_EQ(NumberUtils::ConvertStringToDouble("nope", 2.5), 2.5);
  // The fallback passed is the opposite of the expected answer, here and in the loop below, so a
  // pass proves that the word itself was recognised. The empty text counts as a known word for
  // false; it does not give the fallback.
  for (const char* yes : {"YES", "on", "1", "True", "t"})
    EXPECT_TRUE(NumberUtils::ConvertStringToBool(yes, false)) << yes;
  for (const char* no : {"Off", "0", "no", "", "F"})
    EXPECT_FALSE(NumberUtils::ConvertStringToBool(no, true)) << no;
  EXPECT_TRUE(NumberUtils::ConvertStringToBool("maybe", true));
  EXPECT_FALSE(NumberUtils::ConvertStringToBool("maybe", false));
}

class RemoteConfigTest : public SdkTest {
 protected:
  // Waits for the end of start-up, which a failed fetch reaches too; IsInitCompleted is the one
  // that tells whether fresh values came in. A failing ASSERT leaves only this helper, and the
  // calling test runs on.
  void Start() {
    MakeSdk();
    ASSERT_TRUE(RunUntil([] { return RemoteConfig::IsInitialized(); }));
  }
};

TEST_F(RemoteConfigTest, ReadsLiveThenCachedThenDefault) {
  WriteDataFile("services.json", R"({"remote": {"ad_inters_step": "1,000", "ad_banner_active": "Off",
                                                "flag": "maybe", "empty": ""}})");
  auto prefs = std::make_unique<MemoryPreferences>();
  // Taken before the pointer is moved away, so that the test can look into the store after handing
  // over its ownership.
  MemoryPreferences& store = *prefs;
  UsePreferences(std::move(prefs));
  MakeSdk();
  EXPECT_EQ(RemoteConfig::GetLong("ad_inters_step"), 2) << "the shipped default before any fetch";
  ASSERT_TRUE(RunUntil([] { return RemoteConfig::IsInitCompleted(); }));
  EXPECT_EQ(RemoteConfig::GetLong("ad_inters_step"), 1000);
  // The services file has no such key, so the shipped default answers even after a successful
  // fetch.
  EXPECT_EQ(RemoteConfig::GetLong("ad_inters_level_start"), 5);
  EXPECT_FALSE(RemoteConfig::GetBoolean("ad_banner_active", true));
  EXPECT_TRUE(RemoteConfig::GetBoolean("flag", true)) << "an unknown word gives the fallback";
  EXPECT_EQ(RemoteConfig::GetString("empty", std::string("given")), "") << "a live empty text stands";
  EXPECT_EQ(RemoteConfig::GetLong("empty", 9), 9) << "but numbers fall back";
  EXPECT_TRUE(DataSdkManager::IsRemoveBanner()) << "the remote switch turns banners off";
  // The cache keeps the text as it was received, comma included; turning it into 1000 is left to
  // each read.
  EXPECT_EQ(store.GetString("nv_rc_ad_inters_step"), "1,000");
  EXPECT_EQ(store.GetString("nv_rc_ad_inters_time_interval"), "90") << "defaults are cached too";
}

TEST_F(RemoteConfigTest, ACachedValueAnswersBeforeTheNextFetch) {
  auto prefs = std::make_unique<MemoryPreferences>();
  prefs->SetString("nv_rc_ad_banner_active", "false");
  prefs->SetString("nv_rc_ad_inters_step", "");
  UsePreferences(std::move(prefs));
  MakeSdk();
  // No frame has run since MakeSdk, so no fetch has finished and the answer comes from the cached
  // text. The true passed in is only a fallback and loses to it.
  EXPECT_FALSE(RemoteConfig::GetBoolean("ad_banner_active", true));
  EXPECT_EQ(RemoteConfig::GetLong("ad_inters_step"), 2) << "an empty cached number falls back";
  // An empty entry is still an entry. As a switch its text converts to false, so the fallback of
  // true is not used, whereas the same entry read as a number goes on to the shipped default.
  EXPECT_FALSE(RemoteConfig::GetBoolean("ad_inters_step", true)) << "an empty cached switch reads false";
}

TEST_F(RemoteConfigTest, AFailedFetchEndsStartUpWithoutFreshValuesAndLateCallbacksNeverRun) {
  WriteDataFile("services.json", R"({"offline": true, "remote": {"ad_inters_step": "9"}})");
  Start();
  EXPECT_FALSE(RemoteConfig::IsInitCompleted());
  EXPECT_TRUE(t.log().Contains("RemoteConfig: Fetch Failure"));
  // Offline, the 9 in the services file never arrives, so the shipped 2 stands.
  EXPECT_EQ(RemoteConfig::GetLong("ad_inters_step"), 2);
  bool late = false;
  // Registered after start-up has already ended in failure, so it is neither called at once nor
  // later.
  RemoteConfig::AddOnInitialized(Action([&] { late = true; }));
  t.RunFor(2);
  EXPECT_FALSE(late);
}

TEST_F(SdkTest, RemoveAdsRulesFollowThePackTheSwitchesAndRemoteConfiguration) {
  MakeSdk();
  EXPECT_FALSE(DataSdkManager::IsRemoveAd());
  EXPECT_FALSE(DataSdkManager::IsRemoveBanner()) << "no pack, no remote value: the remote default is true";
  DataSdkManager::SetRemoveAdStatus(true);
  EXPECT_TRUE(DataSdkManager::IsRemoveInters());
  EXPECT_TRUE(DataSdkManager::IsRemoveBanner());
  EXPECT_FALSE(DataSdkManager::IsRemoveReward()) << "the shipped pack keeps rewarded ads";
  // The settings are read on each call, so a switch changed after MakeSdk counts at once. The pack
  // is still owned here, but with its banner switch off and the remote value true, banners come
  // back.
  Settings().IS_NOAD_REMOVE_BANNER = false;
  EXPECT_FALSE(DataSdkManager::IsRemoveBanner());
  Settings().IS_NOAD_REMOVE_REWARD = true;
  EXPECT_TRUE(DataSdkManager::IsRemoveReward());
}

TEST_F(SdkTest, SessionTimeOutBelowTenFallsBackToHalfAnHour) {
  MakeSdk();
  // The values are seconds. The limit is inclusive: 10 stands, while 9 and negative values give
  // 1800.
  for (const auto& [stored, expected] :
       std::vector<std::pair<int, int>>{{9, 1800}, {10, 10}, {-3, 1800}, {90, 90}}) {
    Settings().SESSION_TIME_OUT = stored;
    EXPECT_EQ(DataSdkManager::SESSION_TIME_OUT(), expected) << stored;
  }
}

TEST_F(SdkTest, BothSettingsAssetsLoadFromTheirShippedFilesAndThePrivacyGettersAnswerTheSettings) {
  for (const std::string& file :
       {SdkSettings::SettingsFullPath(), RemoteConfigDefaultSettings::SettingsFullPath()})
    EXPECT_TRUE(std::filesystem::exists(tests::RepositoryAssets() / file)) << file;
  engine::Ref<SdkSettings> settings = SdkSettings::Load();
  ASSERT_TRUE(settings);
  // Load hands out the same object that the tests change through Settings(), not a fresh copy.
  EXPECT_EQ(settings.get(), &Settings()) << "the one shipped asset";
  engine::Ref<RemoteConfigDefaultSettings> defaults = RemoteConfigDefaultSettings::Load();
  ASSERT_TRUE(defaults);
  EXPECT_FALSE(defaults->remoteDefaults.empty());
  // Before the SDK exists the getter answers with an empty list and does not fail, which is why
  // this check comes ahead of MakeSdk.
  EXPECT_TRUE(DataSdkManager::CMP_TEST_DEVICES().empty()) << "no instance yet";
  Settings().CMP_TEST_DEVICES = {"device-1"};
  MakeSdk();
  EXPECT_EQ(DataSdkManager::CMP_TEST_DEVICES(), std::vector<std::string>{"device-1"});
  EXPECT_FALSE(DataSdkManager::CMP_PRIVACY_BUTTON());
}

TEST_F(SdkTest, ShippedSettingsRouteAppLovinAndListEveryProduct) {
  MakeSdk();
  EXPECT_EQ(Settings().MEDIATION, AdNetwork::Applovin);
  EXPECT_EQ(Settings().OPEN_AD_NETWORK, AdNetwork::Applovin);
  EXPECT_EQ(DataSdkManager::IAP_PRODUCTS().size(), 11u);
  for (const Data::IapItem& item : DataSdkManager::IAP_PRODUCTS()) {
    EXPECT_FALSE(item.PackagePrice().empty()) << item.id;
  }
  std::map<AdUnitType, int> units;
  for (const Data::AdUnitValue& unit : DataSdkManager::APPLOVIN_AD_UNITS()) {
    // A type not seen yet starts at 0, so a type missing from the settings fails its count below.
    ++units[unit.type];
    if (unit.type == AdUnitType::OpenAd) {
      EXPECT_FALSE(unit.isShowAfterLoaded);
    }
  }
  EXPECT_EQ(units[AdUnitType::Banner], 2) << "a banner and an MREC";
  EXPECT_EQ(units[AdUnitType::Interstitial], 1);
  EXPECT_EQ(units[AdUnitType::Video], 1);
  EXPECT_EQ(units[AdUnitType::OpenAd], 1);
  for (const auto& [key, value] :
       std::vector<std::pair<const char*, int64_t>>{{"ad_inters_level_start", 5},
                                                    {"ad_inters_step", 2},
                                                    {"ad_inters_time_interval", 90},
                                                    {"ad_inters_time_reduce_reward", 60},
                                                    {"ad_inters_time_play_to_show", 60},
                                                    {"ad_inters_time_first_open_to_show", 180}}) {
    // No fetch has run, so these are the shipped defaults.
    EXPECT_EQ(RemoteConfig::GetLong(key), value) << key;
  }
}

}  // namespace
}  // namespace sdk_tests
