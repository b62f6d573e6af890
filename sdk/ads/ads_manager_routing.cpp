// Routing of the format classes to the adapter that the settings name. An unnamed network answers
// NoMediation to interstitial and rewarded callbacks, false to the loaded checks and the largest float to
// the elapsed-time queries.
#include <limits>

#include "engine/scene/world.h"
#include "sdk/ads/admob_manager.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/applovin_manager.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/utility/nerav_logger.h"
#include "sdk/widgets/banner_background.h"

namespace Nerav {
namespace {

constexpr float kLargest = std::numeric_limits<float>::max();

// With no instance or no settings the answer is None, which sends the callers down their
// no-network branch.
AdNetwork Mediation() {
  AdsManager* ads = AdsManager::Instance();
  return ads && ads->sdkSettings ? ads->sdkSettings->MEDIATION : AdNetwork::None;
}
// App-open ads have a setting of their own, so they can run on a different network from the other
// formats.
AdNetwork OpenAdNetwork() {
  AdsManager* ads = AdsManager::Instance();
  return ads && ads->sdkSettings ? ads->sdkSettings->OPEN_AD_NETWORK : AdNetwork::None;
}
ApplovinManager* Applovin() {
  AdsManager* ads = AdsManager::Instance();
  return ads ? ads->applovinManager.get() : nullptr;
}
AdmobManager* Admob() {
  AdsManager* ads = AdsManager::Instance();
  return ads ? ads->admobManager.get() : nullptr;
}
// Both tests count: a network that is named but has no adapter is treated like an unnamed one.
// After a true answer the callers use Applovin() without a null check, and ViaAdmob() gives the
// same guarantee for Admob().
bool ViaApplovin() { return Mediation() == AdNetwork::Applovin && Applovin(); }
bool ViaAdmob() { return Mediation() == AdNetwork::Admob && Admob(); }

// The main-thread hand-over: the caller's callback runs in a later frame on the main thread.
AdDoneCallback Hop(AdDoneCallback cb) {
  // An empty callback stays empty instead of becoming a wrapper, so later tests such as "if (cb)"
  // still work and an empty function is never posted.
  if (!cb) return {};
  return {[cb = std::move(cb)](AdShowStatus status) {
    // The posted closure holds its own copy of cb, because the wrapper may be gone by the time the
    // later frame runs it.
    engine::World::Current().mainThread().Post([cb, status] { cb(status); });
  }};
}
RewardDoneCallback Hop(RewardDoneCallback cb) {
  if (!cb) return {};
  return {[cb = std::move(cb)](AdShowStatus status, const std::optional<Data::AdRewarded>& reward) {
    // The reward arrives by reference and is copied into the closure, since the referenced object
    // need not live until the later frame.
    engine::World::Current().mainThread().Post([cb, status, reward] { cb(status, reward); });
  }};
}

void SetBackdropActive(bool active) {
  AdsManager* ads = AdsManager::Instance();
  if (ads && ads->bannerBackground) ads->bannerBackground->gameObject().SetActive(active);
}

void LogNoOpenAdNetwork() { Utilities::NeravLogger::Log("AdsManager: OpenAd AdNetwork has not been set up"); }

}  // namespace

// Only OPEN_AD_NETWORK is consulted here, not MEDIATION. When the named network has no adapter,
// both tests fail and the answer is false, so the curtain routine goes on to call Load, which then
// only logs.
bool AdsManager::OpenAd::IsLoading() {
  if (OpenAdNetwork() == AdNetwork::Applovin && Applovin()) return Applovin()->OpenAdLoading();
  if (OpenAdNetwork() == AdNetwork::Admob && Admob()) return Admob()->OpenAdLoading();
  return false;
}
bool AdsManager::OpenAd::IsLoaded() {
  if (OpenAdNetwork() == AdNetwork::Applovin && Applovin()) return Applovin()->OpenAdLoaded();
  if (OpenAdNetwork() == AdNetwork::Admob && Admob()) return Admob()->OpenAdLoaded();
  return false;
}
void AdsManager::OpenAd::Load(bool isAutoShow) {
  if (OpenAdNetwork() == AdNetwork::Applovin && Applovin()) return Applovin()->LoadOpenAd(isAutoShow);
  if (OpenAdNetwork() == AdNetwork::Admob && Admob()) return Admob()->LoadOpenAd(isAutoShow);
  LogNoOpenAdNetwork();
}
void AdsManager::OpenAd::Show() {
  if (OpenAdNetwork() == AdNetwork::Applovin && Applovin()) return Applovin()->ShowOpenAd();
  if (OpenAdNetwork() == AdNetwork::Admob && Admob()) return Admob()->ShowOpenAd();
  LogNoOpenAdNetwork();
}

// LoadShowOpenAd pairs this with UnpauseShowing so that no banner stays up around the loading
// curtain. Both calls pick the adapter afresh from the settings.
void AdsManager::BannerAllSize::PauseShowing() {
  if (ViaApplovin())
    Applovin()->PauseBannerAllSize();
  else if (ViaAdmob())
    Admob()->PauseBannerAllSize();
}
void AdsManager::BannerAllSize::UnpauseShowing() {
  if (ViaApplovin())
    Applovin()->UnpauseBannerAllSize();
  else if (ViaAdmob())
    Admob()->UnpauseBannerAllSize();
}

void AdsManager::MREC::Load(const std::string& adName) {
  // The AppLovin adapter serves banners and MRECs with the same methods, and the last argument
  // selects the MREC list. Banner passes false in the same place.
  if (ViaApplovin())
    Applovin()->LoadBannerMRec(adName, true);
  else if (ViaAdmob())
    Admob()->LoadMREC(adName, false);
}
void AdsManager::MREC::Show(const std::string& adName) {
  if (ViaApplovin())
    Applovin()->ShowBannerMRec(adName, true);
  else if (ViaAdmob())
    Admob()->ShowMREC(adName);
}
void AdsManager::MREC::Hide(const std::string& adName) {
  if (ViaApplovin())
    Applovin()->HideBannerMRec(adName, true);
  else if (ViaAdmob())
    Admob()->HideMREC(adName);
}
void AdsManager::MREC::HideAll() {
  if (ViaApplovin())
    Applovin()->HideAllBannerMRec(true);
  else if (ViaAdmob())
    Admob()->HideAllMREC();
}

void AdsManager::Banner::Load(const std::string& adName) {
  if (ViaApplovin())
    Applovin()->LoadBannerMRec(adName, false);
  else if (ViaAdmob())
    Admob()->LoadBanner(adName);
}
void AdsManager::Banner::Show(const std::string& adName) {
  if (ViaApplovin()) {
    Applovin()->ShowBannerMRec(adName, false);
  } else if (ViaAdmob()) {
    // The backdrop is switched on only on the AdMob path, and it goes off when banners are
    // removed. On the AppLovin path the view gets a background colour of its own when it is
    // created.
    SetBackdropActive(!DataSdkManager::IsRemoveBanner());
    Admob()->ShowBanner(adName);
  }
}
void AdsManager::Banner::Hide(const std::string& adName) {
  // With no usable adapter the backdrop is left as it is. Past this line exactly one adapter is in
  // use, so the plain else below can only mean AdMob.
  if (!ViaApplovin() && !ViaAdmob()) return;
  SetBackdropActive(false);
  if (ViaApplovin())
    Applovin()->HideBannerMRec(adName, false);
  else
    Admob()->HideBanner(adName);
}
void AdsManager::Banner::HideAll() {
  if (!ViaApplovin() && !ViaAdmob()) return;
  SetBackdropActive(false);
  if (ViaApplovin())
    Applovin()->HideAllBannerMRec(false);
  else
    Admob()->HideAllBanner();
}

bool AdsManager::Interstitial::CheckIsLoaded(const std::string& adName) {
  return ViaApplovin() && Applovin()->IsInterstitialLoaded(adName);
}
void AdsManager::Interstitial::Load(const std::string& adName) {
  // A unit that is already loaded is not requested again: with AppLovin in use the first test
  // fails, and ViaAdmob() then fails too. The arguments false, 0 and {} make this a plain preload
  // with no show, time-out or callback.
  if (ViaApplovin() && !CheckIsLoaded(adName))
    Applovin()->LoadInterstitial(adName, false, 0, {});
  else if (ViaAdmob() && !Admob()->IsInterstitialLoaded(adName))
    Admob()->LoadInterstitial(adName);
}
void AdsManager::Interstitial::Show(const std::string& adName, AdDoneCallback cb) {
  if (ViaApplovin()) return Applovin()->ShowInterstitial(adName, std::move(cb));
  if (ViaAdmob()) return Admob()->ShowInterstitial(adName, Hop(std::move(cb)));
  // Without a network the callback runs inside this call, before Show returns.
  if (cb) cb(AdShowStatus::NoMediation);
}
void AdsManager::Interstitial::LoadAndShow(const std::string& adName, int timeOutLoad, AdDoneCallback cb) {
  if (ViaApplovin()) return Applovin()->LoadInterstitial(adName, true, timeOutLoad, Hop(std::move(cb)));
  if (ViaAdmob()) return Admob()->LoadAndShowInterstitial(adName, timeOutLoad, Hop(std::move(cb)));
  // Here the NoMediation answer goes through Hop and arrives in a later frame, unlike the one from
  // Show. The test in the if covers an empty callback, for which Hop returns an empty one.
  if (AdDoneCallback hop = Hop(std::move(cb))) hop(AdShowStatus::NoMediation);
}
float AdsManager::Interstitial::GetShowTimeElapsed() {
  if (ViaApplovin()) return Applovin()->GetInterstitialShowTimeElapsed();
  if (ViaAdmob()) return Admob()->GetInterstitialShowTimeElapsed();
  // The largest float makes a caller's "enough time has passed" test succeed when no network could
  // have shown an ad.
  return kLargest;
}

bool AdsManager::VideoReward::CheckIsLoaded(const std::string& adName) {
  return ViaApplovin() && Applovin()->IsRewardedVideoLoaded(adName);
}
void AdsManager::VideoReward::Load(const std::string& adName) {
  // Follows the same pattern as Interstitial::Load: a loaded unit falls through both branches, and
  // the arguments ask for a preload only.
  if (ViaApplovin() && !CheckIsLoaded(adName))
    Applovin()->LoadRewardedVideo(adName, false, 0, {});
  else if (ViaAdmob() && !Admob()->IsRewardedVideoLoaded(adName))
    Admob()->LoadRewardedVideo(adName);
}
void AdsManager::VideoReward::Show(const std::string& adName, RewardDoneCallback cb) {
  if (ViaApplovin()) return Applovin()->ShowRewardedVideo(adName, std::move(cb));
  if (ViaAdmob()) return Admob()->ShowRewardedVideo(adName, Hop(std::move(cb)));
  // No reward is attached, so a caller must look at the status before it reads the optional.
  if (cb) cb(AdShowStatus::NoMediation, std::nullopt);
}
void AdsManager::VideoReward::LoadAndShow(const std::string& adName, int timeOutLoad, RewardDoneCallback cb) {
  if (ViaApplovin()) return Applovin()->LoadRewardedVideo(adName, true, timeOutLoad, std::move(cb));
  if (ViaAdmob()) return Admob()->LoadAndShowRewardedVideo(adName, timeOutLoad, Hop(std::move(cb)));
  // Called directly, so the callback runs before LoadAndShow returns. The interstitial counterpart
  // posts this answer instead.
  if (cb) cb(AdShowStatus::NoMediation, std::nullopt);
}
float AdsManager::VideoReward::GetShowTimeElapsed() {
  if (ViaApplovin()) return Applovin()->GetRewardedVideoShowTimeElapsed();
  if (ViaAdmob()) return Admob()->GetRewardedVideoShowTimeElapsed();
  return kLargest;
}

void AdsManager::Native::Load(const std::string& adName) {
  // Native ads are served through AdMob alone. Under other mediation settings the Native load,
  // show and hide calls do nothing and log nothing.
  if (ViaAdmob()) Admob()->LoadNative(adName, false);
}
void AdsManager::Native::Show(const std::string& adName) {
  if (ViaAdmob()) Admob()->ShowNative(adName);
}
void AdsManager::Native::Hide(const std::string& adName) {
  if (ViaAdmob()) Admob()->HideNative(adName);
}
void AdsManager::Native::HideAll() {
  if (ViaAdmob()) Admob()->HideAllNative();
}
void AdsManager::Native::RegisterNativeAdmobCustom(NativeAdAdmob& nativeAd) {
  // Registration depends only on the adapter being there, not on MEDIATION, so a custom native ad
  // is registered even while another network serves the other formats.
  if (Admob()) Admob()->RegisterNativeAdCustom(nativeAd);
}
void AdsManager::Native::UnregisterNativeAdmobCustom(NativeAdAdmob& nativeAd) {
  if (Admob()) Admob()->UnregisterNativeAdCustom(nativeAd);
}

}  // namespace Nerav
