/*
 * Runs a native ad view from its scene steps. Initialization finds the unit, registers the view
 * and sets its visibility; Update then drives a refresh clock that calls LoadAd while the view is
 * meant to show. isShowing_ gates that clock, and a time guard in LoadAd spaces the requests out.
 */
#include "sdk/ads/native_ad_admob.h"

#include <limits>

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "sdk/ads/admob_manager.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/config/keys.h"
#include "sdk/utility/nerav_logger.h"
#include "sdk/utility/sdk_utils.h"

namespace Nerav {
namespace {
using Utilities::NeravLogger;
}

void NativeAdBanner::Describe(engine::Fields& f) {
  f("adIcon", adIcon)("adHeadline", adHeadline)("adDescription", adDescription)("adChoiceIcon", adChoiceIcon);
  f("buttonCTA", buttonCTA)("advertiser", advertiser);
}

void NativeAdAdmob::Describe(engine::Fields& f) {
  f("TIMEOUT_LOAD", TIMEOUT_LOAD)("adName", adName)("adIconTexture", adIconTexture)("adHeadline", adHeadline);
  f("adDescription", adDescription)("adChoiceIcon", adChoiceIcon)("adButtonCTA", adButtonCTA);
  f("adAdvertiserText", adAdvertiserText)("isShowOnStart", isShowOnStart);
}

bool NativeAdAdmob::IsShow() const { return gameObject().activeInHierarchy(); }

void NativeAdAdmob::Initialization() {
  if (isInitialized_) return;
  // Far enough back that the first load is not refused: with Now at 5 the age is 100004 seconds,
  // past the default guard of 90.
  timeStartLoading_ = -99999.0f;
  isLoaded_ = false;
  countTimeRefresh_ = std::numeric_limits<float>::max();  // the first refresh step loads at once
  const std::vector<Data::AdUnitValue> units =
      DataSdkManager::GetAdmobAdUnit(AdUnitType::NativeCustom, adName);
  // The first match wins when several units share the name. With none, the unit id reads as empty
  // and the refresh interval falls back to 18.
  if (!units.empty()) adUnitValue_ = units.front();
  AdsManager::Native::RegisterNativeAdmobCustom(*this);
  // A ShowAd made before this step has already set isShowing_, and that choice is kept.
  if (!isShowing_) isShowing_ = isShowOnStart && !AdUnitId().empty() && !DataSdkManager::IsRemoveNative();
  isInitialized_ = true;  // before the object may go inactive, which ends this step's caller's frame work
  gameObject().SetActive(isShowing_);
  if (adUnitValue_ && !adUnitValue_->isManualLoad && isShowOnStart) LoadAd();
}

void NativeAdAdmob::LoadAd() {
  if (DataSdkManager::IsRemoveNative()) return HideAd();
  // Initialization may itself call LoadAd; the time guard below then turns this outer call away.
  if (!isInitialized_) Initialization();
  const float now = Utilities::SdkUtils::Now();
  // A refresh shorter than the guard does not load more often: with 18 and 90 seconds, ticks are
  // refused until 90 seconds after the last accepted request.
  if (now - timeStartLoading_ < TIMEOUT_LOAD) {
    NeravLogger::Log("NativeAdAdmob:" + adName +
                     ": Native ad is still loading. Do not create additional ad load request");
    return;
  }
  timeStartLoading_ = now;
  NeravLogger::Log("NativeAdAdmob:" + adName + ": Loading native ad");
  if (DataSdkManager::ANALYTICS_HIGH_MODE_ACTIVE() && context_) {
    AdmobManager::LogAdEvent(std::string(Keys::Event::AdNativeLoad), "name", adName,
                             /*isParamHasNumber=*/false);
  }
}

void NativeAdAdmob::Update() {
  // While hidden the clock stands still; it is not reset.
  if (!isShowing_) return;
  if (isLoaded_) {
    countTimeRefresh_ = 0;
    FillNativeAd();
  } else if (countTimeRefresh_ > static_cast<float>(TimeRefresh())) {
    countTimeRefresh_ = 0;
    LoadAd();
  }
  countTimeRefresh_ += engine::Time::deltaTime();
}

void NativeAdAdmob::FillNativeAd() {
  if (DataSdkManager::IsRemoveNative()) HideAd();
}

void NativeAdAdmob::ShowAd() {
  NeravLogger::Log("NativeAdAdmob:" + adName + ": Show native ad");
  if (DataSdkManager::IsRemoveNative()) {
    NeravLogger::Log("NativeAdAdmob:" + adName + ": Can not show. Remove native ad is active");
    HideAd();
    return;
  }
  isShowing_ = true;
  gameObject().SetActive(true);
}

void NativeAdAdmob::HideAd() {
  NeravLogger::Log("NativeAdAdmob:" + adName + ": Hide native ad");
  isShowing_ = false;
  // The flag is cleared even on a late hide, but the object is left alone once this component is
  // destroyed.
  if (!IsDestroyed()) gameObject().SetActive(false);
}

void NativeAdAdmob::OnDestroy() {
  NeravLogger::Log("NativeAdAdmob:" + adName + ": Destroying native ad");
  AdsManager::Native::UnregisterNativeAdmobCustom(*this);
  isDestroyed_ = true;
}

}  // namespace Nerav
