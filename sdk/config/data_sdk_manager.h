// DataSdkManager: answers what the SDK asks of its settings asset and of its own preference keys: the
// remove-ads flag and the per-format removal rules, the session time-out, ad-unit and catalogue look-ups and
// the advertising counters. Every read goes to the store and to remote configuration afresh.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/config/sdk_settings.h"
#include "sdk/utility/single_instance.h"

namespace Nerav {

class DataSdkManager : public SingleInstance<DataSdkManager> {
 public:
  engine::Ref<SdkSettings> sdkSettings;

  void Awake() override { ClaimInstance(); }
  void Describe(engine::Fields& f) override;

  static void SetRemoveAdStatus(bool isActive);
  static bool IsRemoveAd();
  static bool IsRemoveBanner();
  static bool IsRemoveNative();
  static bool IsRemoveOpenAd();
  static bool IsRemoveInters();
  static bool IsRemoveReward();
  static bool IsOpenAdShowInFirstOpen();
  static int64_t AdmobAdValueDivide();
  static int32_t SESSION_TIME_OUT();
  static bool ANALYTICS_LOW_MODE_ACTIVE();
  static bool ANALYTICS_HIGH_MODE_ACTIVE() { return !ANALYTICS_LOW_MODE_ACTIVE(); }
  static std::string APPSFLYER_DEV_KEY();
  static std::string APPSFLYER_APP_ID();
  static bool APPSFLYER_IS_DEBUG();
  static bool APPSFLYER_GET_CONVERSATION_DATA();
  static GoogleCmpDebugGeography CMP_DEBUG_GEO();
  static std::vector<std::string> CMP_TEST_DEVICES();
  static engine::Ref<engine::GameObject> CMP_PRIVACY_BUTTON();
  static std::vector<Data::IapItem> IAP_PRODUCTS();

  static std::vector<Data::AdUnitValue> GetAdmobAdUnit(AdUnitType adType, const std::string& adName);
  static std::vector<Data::AdUnitValue> ADMOB_BANNER_UNIT() { return GetAdmobAdUnit(AdUnitType::Banner, ""); }
  static std::vector<Data::AdUnitValue> ADMOB_INTERS_UNIT() {
    return GetAdmobAdUnit(AdUnitType::Interstitial, "");
  }
  static std::vector<Data::AdUnitValue> ADMOB_REWARD_UNIT() { return GetAdmobAdUnit(AdUnitType::Video, ""); }
  static std::vector<Data::AdUnitValue> ADMOB_NATIVE_UNIT() { return GetAdmobAdUnit(AdUnitType::Native, ""); }
  static std::optional<Data::AdUnitValue> ADMOB_OPENAD_UNIT();
  static std::vector<Data::AdUnitValue> APPLOVIN_AD_UNITS();
  static std::optional<Data::IapItem> GetMemIapProductById(const std::string& productId);
  static std::optional<Data::IapItem> GetMemIapProductByPackId(const std::string& packId);

  static int32_t UserPropAdInterstitial();
  static void SetUserPropAdInterstitial(int32_t value);
  static int32_t UserPropAdReward();
  static void SetUserPropAdReward(int32_t value);
  static int32_t UserPropAdTotal();
  static void SetUserPropAdTotal(int32_t value);

  // The settings of the live instance, or null.
  static const SdkSettings* Settings();
};

}  // namespace Nerav
