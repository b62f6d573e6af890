// The facade's start, counters, banner height and remove-ads rule. Routing is in ads_manager_routing.cpp,
// the app-open ad on return from the background in ads_manager_resume.cpp.
#include "sdk/ads/ads_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "sdk/ads/admob_manager.h"
#include "sdk/ads/applovin_manager.h"
#include "sdk/ads/ironsource_manager.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/config/keys.h"
#include "sdk/config/remote_config.h"
#include "sdk/utility/nerav_logger.h"
#include "sdk/utility/screen_utils.h"
#include "sdk/widgets/banner_background.h"
#include "sdk/widgets/play_loading.h"

namespace Nerav {
namespace {

using Utilities::NeravLogger;

}  // namespace

void AdsManager::Describe(engine::Fields& f) {
  f("sdkSettings", sdkSettings)("admobManager", admobManager)("ironsourceManager", ironsourceManager);
  f("applovinManager", applovinManager)("neravCanvas", neravCanvas)("neravCanvasUI", neravCanvasUI);
  f("nativeBannerLanscapePrefab", nativeBannerLanscapePrefab)("nativeBannerPortraitPrefab",
                                                              nativeBannerPortraitPrefab);
  f("bannerBackground", bannerBackground);
}

void AdsManager::Awake() {
  // A copy that fails to claim the instance leaves before the static flags below, which all copies
  // share, and so cannot reset them.
  if (!ClaimInstance()) return;
  const AdNetwork mediation = sdkSettings ? sdkSettings->MEDIATION : AdNetwork::None;
  const AdNetwork openAd = sdkSettings ? sdkSettings->OPEN_AD_NETWORK : AdNetwork::None;
  isUseAdmob_ = mediation == AdNetwork::Admob || openAd == AdNetwork::Admob;
  isUseIronsource_ = mediation == AdNetwork::Ironsource || openAd == AdNetwork::Ironsource;
  isUseApplovin_ = mediation == AdNetwork::Applovin || openAd == AdNetwork::Applovin;
  // An unused adapter counts as ready from the start. With AppLovin for mediation and AdMob for
  // the open ad, only IRONSOURCE_INT is true and IsInitialized waits for the other two. Without
  // settings, all three are true.
  ADMOB_INIT = !isUseAdmob_;
  IRONSOURCE_INT = !isUseIronsource_;
  APPLOVIN_INIT = !isUseApplovin_;
  lastTimeCallShowFullScreenAd_ = -99999.0f;
}

void AdsManager::Start() {
  if (!sdkSettings || !sdkSettings->PLAY_LOADING_PREFAB) return;
  engine::Ref<engine::GameObject> curtain =
      engine::Instantiate(*sdkSettings->PLAY_LOADING_PREFAB, &transform());
  if (!curtain) return;
  // The reference is taken once, while the curtain is being set up; without settings or a prefab
  // it stays empty.
  playLoading_ = curtain->GetComponentInChildren<PlayLoading>(true);

  curtain->SetActive(false);
}

PlayLoading* AdsManager::playLoading() const { return playLoading_.get(); }

void AdsManager::Init(Action onInitialized) {
  NeravLogger::Log("AdsManager: Initializing");
  // All three flags are reset before the first adapter starts. On a repeated Init, an adapter that
  // answers at once would otherwise find the others still marked ready from the last run.
  ADMOB_INIT = !isUseAdmob_;
  IRONSOURCE_INT = !isUseIronsource_;
  APPLOVIN_INIT = !isUseApplovin_;
  // Added before the adapters start, because one that answers inside its own Init reaches
  // CheckInit at once and would miss a callback added later.
  if (onInitialized) onInitialized_.Add(std::move(onInitialized));
  if (isUseAdmob_ && admobManager) {
    admobManager->Init(Action::Bind(*this, [this] {
      if (!RemoteConfig::IsInitialized()) RemoteConfig::AddOnInitialized(Action([] {}));
      ADMOB_INIT = true;
      CheckInit();
    }));
  }
  if (isUseIronsource_ && ironsourceManager) {
    ironsourceManager->Init(Action::Bind(*this, [this] {
      // The units are set up before the flag is raised, so the OnInitialized callbacks run by
      // CheckInit find that step done.
      ironsourceManager->InitAdUnit();
      IRONSOURCE_INT = true;
      CheckInit();
    }));
  }
  if (isUseApplovin_ && applovinManager) {
    applovinManager->Init(Action::Bind(*this, [this] {
      APPLOVIN_INIT = true;
      CheckInit();
    }));
  }
}

// OnInitialized is kept, so a later passing check runs it again.
void AdsManager::CheckInit() {
  // Adapters may finish in any order, and each calls in after raising its own flag. With two in
  // use, the first call stops here and the second goes on.
  if (!IsInitialized()) return;
  NeravLogger::Log("AdsManager: Initialized");
  onInitialized_.Invoke();
}

bool AdsManager::IsEnable() {
  AdsManager* self = Instance();
  if (!self) return false;
  // IronSource is asked for its own answer, while AppLovin counts as enabled by being assigned.
  // AdMob has no say in the result.
  return (self->ironsourceManager && self->ironsourceManager->IsEnable()) ||
         static_cast<bool>(self->applovinManager);
}

void AdsManager::AddOnInitialized(Action callback) {
  // Without a live instance the callback is dropped, not kept for a later one.
  if (AdsManager* self = Instance()) self->onInitialized_.Add(std::move(callback));
}
void AdsManager::AddOnRewardShowDone(Action callback) {
  if (AdsManager* self = Instance()) self->onRewardShowDone_.Add(std::move(callback));
}

engine::Ref<engine::GameObject> AdsManager::NativeBannerPrefab() {
  AdsManager* self = Instance();
  if (!self) return nullptr;
  // Orientation is read at the time of the call. AdmobNative asks once, when it is constructed, so
  // a later rotation does not change the prefab of its view.
  return Utilities::ScreenUtils::IsLandscape() ? self->nativeBannerLanscapePrefab
                                               : self->nativeBannerPortraitPrefab;
}

engine::Transform* AdsManager::NeravCanvas() { return Instance() ? Instance()->neravCanvas.get() : nullptr; }
engine::Transform* AdsManager::NeravCanvasUI() {
  return Instance() ? Instance()->neravCanvasUI.get() : nullptr;
}
Nerav::BannerBackground* AdsManager::BannerBackground() {
  return Instance() ? Instance()->bannerBackground.get() : nullptr;
}
std::shared_ptr<const engine::Texture> AdsManager::TextureNoAdIcon() {
  return Instance() ? Instance()->textureNoAdIcon : nullptr;
}
ActionList* AdsManager::OnRewardShowDone() { return Instance() ? &Instance()->onRewardShowDone_ : nullptr; }

float AdsManager::LastTimeCallShowFullScreenAd() {
  // The fallback equals the field's starting value and lies far in the past, so time elapsed since
  // it is very long: at 10 it gives 10 + 99999 = 100009.
  return Instance() ? Instance()->lastTimeCallShowFullScreenAd_ : -99999.0f;
}
void AdsManager::SetLastTimeCallShowFullScreenAd(float time) {
  if (AdsManager* self = Instance()) self->lastTimeCallShowFullScreenAd_ = time;
}
bool AdsManager::IsCanShowPopupOpenAd() { return Instance() && Instance()->isCanShowPopupOpenAd_; }
void AdsManager::SetIsCanShowPopupOpenAd(bool value) {
  if (AdsManager* self = Instance()) self->isCanShowPopupOpenAd_ = value;
}

void AdsManager::UpdateAdRemoveStatus() {
  // MREC has no setting of its own here and goes with the banners. This method only hides: when a
  // setting is turned back, nothing is shown again.
  if (DataSdkManager::IsRemoveBanner()) {
    Banner::HideAll();
    MREC::HideAll();
  }
  if (DataSdkManager::IsRemoveNative()) Native::HideAll();
}

float AdsManager::GetBannerHeight(AdUnitSize /*adSize*/, float scaleFactor, bool ignoreSafeY) {
  AdsManager* self = Instance();
  const AdNetwork mediation = self && self->sdkSettings ? self->sdkSettings->MEDIATION : AdNetwork::None;
  float dp = 50;
  // Mediation can be Applovin only when self is live, so self needs no second test. Any network
  // other than AppLovin and AdMob keeps the 50 dp default, and adSize plays no part.
  if (mediation == AdNetwork::Applovin)
    dp = self->applovinManager ? self->applovinManager->GetAdaptiveBannerHeight(-1) : 0;
  if (mediation == AdNetwork::Admob) dp = 0;
  const Utilities::ScreenMetrics screen = Utilities::ScreenMetrics::Current();
  float pixels = static_cast<float>(Utilities::ScreenUtils::ConvertDpToPixel(dp, screen.dpi));
  if (!ignoreSafeY) pixels += screen.safeArea.y;
  // The cap comes after the inset, so the inset counts towards it. If 50 dp makes 150 pixels and
  // the inset is 60, the sum is 210; a screen 1280 high caps it at 192, and a scale factor of 2
  // gives 96. The factor must not be zero.
  pixels = std::min(pixels, 0.15f * static_cast<float>(screen.size.y));
  return pixels / scaleFactor;
}

void AdsManager::OnFullAdShowSuccess() {
  // Each call counts one ad, with no check for repeats, so call it once per ad shown. From 4
  // interstitials and a total of 6, it stores and reports 5 and 7.
  const int32_t interstitials = DataSdkManager::UserPropAdInterstitial() + 1;
  const int32_t total = DataSdkManager::UserPropAdTotal() + 1;
  DataSdkManager::SetUserPropAdInterstitial(interstitials);
  DataSdkManager::SetUserPropAdTotal(total);
  AnalyticsManager::SetUserProperty(std::string(Keys::UserProperty::AdInterstitial),
                                    std::to_string(interstitials));
  AnalyticsManager::SetUserProperty(std::string(Keys::UserProperty::AdTotal), std::to_string(total));
}

void AdsManager::OnRewardAdShowSuccess() {
  const int32_t rewards = DataSdkManager::UserPropAdReward() + 1;
  // The total is shared with OnFullAdShowSuccess, so it grows with both kinds of ad, while the
  // interstitial count stays as it was. The OnRewardShowDone callbacks are not run from here.
  const int32_t total = DataSdkManager::UserPropAdTotal() + 1;
  DataSdkManager::SetUserPropAdReward(rewards);
  DataSdkManager::SetUserPropAdTotal(total);
  AnalyticsManager::SetUserProperty(std::string(Keys::UserProperty::AdReward), std::to_string(rewards));
  AnalyticsManager::SetUserProperty(std::string(Keys::UserProperty::AdTotal), std::to_string(total));
}

}  // namespace Nerav
