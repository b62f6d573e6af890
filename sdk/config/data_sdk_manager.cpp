/*
 * Answers configuration questions from three sources: the settings asset of the live instance, the
 * preference store and remote configuration. The static getters reach the asset through
 * Settings(), which can be null, so each of them has an answer for that case, such as false, an
 * empty list or no value. The banner, native, open-ad and interstitial rules share Removed(),
 * while the reward rule stands apart.
 */
#include "sdk/config/data_sdk_manager.h"

#include "engine/assets/fields.h"
#include "sdk/config/keys.h"
#include "sdk/config/remote_config.h"
#include "sdk/services/services.h"

namespace Nerav {
namespace {

Preferences& Prefs() { return Services::Current().prefs(); }

// The pack removes a format when its switch says so, and remote configuration can switch a format off.
bool Removed(bool SdkSettings::*packSwitch, std::string_view remoteKey) {
  const SdkSettings* settings = DataSdkManager::Settings();
  // Three things must hold: the pack flag is set, the asset is there, and the format's own switch,
  // picked by the member pointer, is on. With the flag set but the switch off, the decision falls
  // to remote configuration below.
  const bool byPack = DataSdkManager::IsRemoveAd() && settings && settings->*packSwitch;
  if (byPack) return true;
  thread_local std::string key;  // asked every frame: a buffer that keeps its memory
  key.assign(remoteKey);
  // Remote true means the format is active, hence the negation. The fallback of true keeps a
  // format when remote configuration has no value for it.
  return !RemoteConfig::GetBoolean(key, true);
}

}  // namespace

void DataSdkManager::Describe(engine::Fields& f) { f("sdkSettings", sdkSettings); }

const SdkSettings* DataSdkManager::Settings() {
  const DataSdkManager* self = Instance();
  return self ? self->sdkSettings.get() : nullptr;
}

void DataSdkManager::SetRemoveAdStatus(bool isActive) {
  // Stored as 1 or 0; IsRemoveAd() accepts only 1, so a missing key reads as not removed.
  Prefs().SetInt(Keys::Prefs::RemoveAdPack, isActive ? 1 : 0);
  Prefs().Save();
}

bool DataSdkManager::IsRemoveAd() { return Prefs().GetInt(Keys::Prefs::RemoveAdPack, 0) == 1; }
bool DataSdkManager::IsRemoveBanner() {
  return Removed(&SdkSettings::IS_NOAD_REMOVE_BANNER, Keys::RemoteConfig::AdBannerActive);
}
bool DataSdkManager::IsRemoveNative() {
  return Removed(&SdkSettings::IS_NOAD_REMOVE_NATIVE, Keys::RemoteConfig::AdNativeActive);
}
bool DataSdkManager::IsRemoveOpenAd() {
  return Removed(&SdkSettings::IS_NOAD_REMOVE_OPENAD, Keys::RemoteConfig::AdOpenadActive);
}
bool DataSdkManager::IsRemoveInters() {
  return Removed(&SdkSettings::IS_NOAD_REMOVE_INTERS, Keys::RemoteConfig::AdIntersActive);
}
bool DataSdkManager::IsRemoveReward() {
  // No remote key takes part here: without the pack flag rewarded ads are kept whatever remote
  // configuration says.
  const SdkSettings* settings = Settings();
  return IsRemoveAd() && settings && settings->IS_NOAD_REMOVE_REWARD;
}

bool DataSdkManager::IsOpenAdShowInFirstOpen() {
  const SdkSettings* settings = Settings();
  // The asset supplies only the fallback, so a remote value has the last word; without an asset
  // the fallback is false.
  return RemoteConfig::GetBoolean(std::string(Keys::RemoteConfig::AdOpenAdShowInFirstOpen),
                                  settings && settings->IS_OPENAD_SHOW_IN_FIRST_OPEN);
}

int64_t DataSdkManager::AdmobAdValueDivide() {
  return RemoteConfig::GetLong(std::string(Keys::RemoteConfig::AdmobAdValueDivide), 1000000);
}

int32_t DataSdkManager::SESSION_TIME_OUT() {
  const SdkSettings* settings = Settings();
  const int32_t value = settings ? settings->SESSION_TIME_OUT : 0;
  // Values under 10 count as unset: 0, 9 or a negative number gives 1800, while 10 stays 10. A
  // missing asset gives 0 and so 1800 too.
  return value < 10 ? 1800 : value;
}

bool DataSdkManager::ANALYTICS_LOW_MODE_ACTIVE() {
  return Settings() && Settings()->ANALYTICS_LOW_MODE_ACTIVE;
}
std::string DataSdkManager::APPSFLYER_DEV_KEY() { return Settings() ? Settings()->APPSFLYER_DEV_KEY : ""; }
std::string DataSdkManager::APPSFLYER_APP_ID() { return Settings() ? Settings()->APPSFLYER_APP_ID : ""; }
bool DataSdkManager::APPSFLYER_IS_DEBUG() { return Settings() && Settings()->APPSFLYER_IS_DEBUG; }
bool DataSdkManager::APPSFLYER_GET_CONVERSATION_DATA() {
  return Settings() && Settings()->APPSFLYER_GET_CONVERSATION_DATA;
}
GoogleCmpDebugGeography DataSdkManager::CMP_DEBUG_GEO() {
  return Settings() ? Settings()->CMP_DEBUG_GEO : GoogleCmpDebugGeography::Disabled;
}
std::vector<std::string> DataSdkManager::CMP_TEST_DEVICES() {
  return Settings() ? Settings()->CMP_TEST_DEVICES : std::vector<std::string>{};
}
engine::Ref<engine::GameObject> DataSdkManager::CMP_PRIVACY_BUTTON() {
  return Settings() ? Settings()->CMP_PRIVACY_BUTTON : nullptr;
}
std::vector<Data::IapItem> DataSdkManager::IAP_PRODUCTS() {
  return Settings() ? Settings()->IAP_PRODUCTS : std::vector<Data::IapItem>{};
}

std::vector<Data::AdUnitValue> DataSdkManager::GetAdmobAdUnit(AdUnitType adType, const std::string& adName) {
  std::vector<Data::AdUnitValue> units;
  if (!Settings()) return units;
  for (const Data::AdUnitValue& unit : Settings()->ADMOB_AD_UNIT) {
    // An empty name matches every unit of the type. With banners "a" and "b" and an interstitial
    // "a", (Banner, "") gives both banners and (Banner, "b") just the second, in asset order.
    if (unit.type == adType && (adName.empty() || unit.name == adName)) units.push_back(unit);
  }
  return units;
}

std::optional<Data::AdUnitValue> DataSdkManager::ADMOB_OPENAD_UNIT() {
  std::vector<Data::AdUnitValue> units = GetAdmobAdUnit(AdUnitType::OpenAd, "");
  if (units.empty()) return std::nullopt;
  // The first open-ad unit in the asset wins, so its position in the list matters.
  return units.front();
}

std::vector<Data::AdUnitValue> DataSdkManager::APPLOVIN_AD_UNITS() {
  return Settings() ? Settings()->APPLOVIN_AD_UNIT : std::vector<Data::AdUnitValue>{};
}

std::optional<Data::IapItem> DataSdkManager::GetMemIapProductById(const std::string& productId) {
  if (!Settings()) return std::nullopt;
  for (const Data::IapItem& item : Settings()->IAP_PRODUCTS) {
    if (item.id == productId) return item;
  }
  return std::nullopt;
}

std::optional<Data::IapItem> DataSdkManager::GetMemIapProductByPackId(const std::string& packId) {
  if (!Settings()) return std::nullopt;
  for (const Data::IapItem& item : Settings()->IAP_PRODUCTS) {
    // Compares the result of PackageId(), not the id field that GetMemIapProductById() uses; with
    // duplicates the first match is returned.
    if (item.PackageId() == packId) return item;
  }
  return std::nullopt;
}

int32_t DataSdkManager::UserPropAdInterstitial() {
  return Prefs().GetInt(Keys::Prefs::UserPropAdInterstitial);
}
// The counter setters overwrite the stored number, so a caller that counts has to read, add and
// write back itself.
void DataSdkManager::SetUserPropAdInterstitial(int32_t v) {
  Prefs().SetInt(Keys::Prefs::UserPropAdInterstitial, v);
}
int32_t DataSdkManager::UserPropAdReward() { return Prefs().GetInt(Keys::Prefs::UserPropAdReward); }
void DataSdkManager::SetUserPropAdReward(int32_t v) { Prefs().SetInt(Keys::Prefs::UserPropAdReward, v); }
int32_t DataSdkManager::UserPropAdTotal() { return Prefs().GetInt(Keys::Prefs::UserPropAdTotal); }
void DataSdkManager::SetUserPropAdTotal(int32_t v) { Prefs().SetInt(Keys::Prefs::UserPropAdTotal, v); }

}  // namespace Nerav
