/*
 * Finds ad units by name or size and passes show, load and hide requests on to them. The unit
 * lists may be absent as well as empty, and the lookups treat both as nothing found, in which case
 * a request does nothing. The manager also remembers which banners a pause has hidden, measures
 * the time since the last interstitial or rewarded video, keeps the custom native views, and
 * labels ad events before they go to analytics.
 */
#include "sdk/ads/admob_manager.h"

#include <algorithm>
#include <limits>

#include "sdk/ads/native_ad_admob.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/utility/sdk_utils.h"

namespace Nerav {
namespace {

bool In(AdUnitSize size, const std::vector<AdUnitSize>& sizes) {
  return std::find(sizes.begin(), sizes.end(), size) != sizes.end();
}

// Starts from the lowest float so that the first unit's time replaces it. Without units that start
// value comes back, which is why Elapsed is told separately whether there are any.
template <class T>
float LatestShown(const AdmobManager::Units<T>& units) {
  float latest = -std::numeric_limits<float>::max();
  if (units) {
    for (const auto& unit : *units) latest = std::max(latest, unit->LastTimeShown);
  }
  return latest;
}

}  // namespace

void AdmobManager::Init(const Action& callback) {
  // Set before the callback runs, so that code called from it already finds the manager
  // initialised.
  isInitialized_ = true;
  callback();
}

// An empty name means the first unit; a name that matches nothing gives null rather than a
// fallback. The pointer is borrowed: the list keeps the unit.
template <class T>
T* AdmobManager::FirstNamed(const Units<T>& units, const std::string& adName) {
  if (!units || units->empty()) return nullptr;
  if (adName.empty()) return units->front().get();
  for (const auto& unit : *units) {
    if (unit->AdName() == adName) return unit.get();
  }
  return nullptr;
}

AdmobInterstitial* AdmobManager::GetInterstitialBy(const std::string& n) const {
  return FirstNamed(interAdList_, n);
}
AdmobRewardedVideo* AdmobManager::GetRewardedVideoBy(const std::string& n) const {
  return FirstNamed(videoAdList_, n);
}
AdmobNative* AdmobManager::GetNativeBy(const std::string& n) const { return FirstNamed(nativeAdList_, n); }

// Returns the first banner in list order that has one of the sizes and, unless the name is empty,
// that name. An empty size list matches no banner.
AdmobBanner* AdmobManager::GetBannerBy(const std::string& adName,
                                       const std::vector<AdUnitSize>& sizes) const {
  if (!bannerAdList_) return nullptr;
  for (const auto& b : *bannerAdList_) {
    if (In(b->BannerSize(), sizes) && (adName.empty() || b->AdName() == adName)) return b.get();
  }
  return nullptr;
}

// The sizes are the ones to leave out here, so an empty list lets every banner through; HideBanner
// relies on that.
AdmobBanner* AdmobManager::GetBannerByNot(const std::string& adName,
                                          const std::vector<AdUnitSize>& sizes) const {
  if (!bannerAdList_) return nullptr;
  for (const auto& b : *bannerAdList_) {
    if (!In(b->BannerSize(), sizes) && (adName.empty() || b->AdName() == adName)) return b.get();
  }
  return nullptr;
}

std::vector<AdmobBanner*> AdmobManager::GetBannersBySize(const std::vector<AdUnitSize>& sizes) const {
  std::vector<AdmobBanner*> found;
  if (bannerAdList_) {
    for (const auto& b : *bannerAdList_) {
      if (In(b->BannerSize(), sizes)) found.push_back(b.get());
    }
  }
  return found;
}

// As in GetBannerByNot, an empty list excludes nothing and the result is all banners.
std::vector<AdmobBanner*> AdmobManager::GetBannersByNotSize(const std::vector<AdUnitSize>& sizes) const {
  std::vector<AdmobBanner*> found;
  if (bannerAdList_) {
    for (const auto& b : *bannerAdList_) {
      if (!In(b->BannerSize(), sizes)) found.push_back(b.get());
    }
  }
  return found;
}

void AdmobManager::PauseBannerAllSize() {
  if (!bannerAdList_ || bannerAdList_->empty()) return;
  pausedBannerList_.clear();
  for (const auto& banner : *bannerAdList_) {
    // Banners that were already hidden are not remembered, so unpausing does not bring them up.
    if (!banner->IsShowing()) continue;
    // These are plain pointers to units owned by bannerAdList_; the units must stay alive until
    // the banners are unpaused.
    pausedBannerList_.push_back(banner.get());
    banner->HideAd();
  }
}

void AdmobManager::UnpauseBannerAllSize() {
  if (pausedBannerList_.empty()) return;
  for (AdmobBanner* banner : pausedBannerList_) banner->SetShowing(true);  // the binding shows it again
  pausedBannerList_.clear();
}

// With no unit the result is the largest float, so a check for a minimum gap between ads passes.
// Otherwise it is the difference to the current time: last shown at 100 and now 130 gives 30.
// LastTimeShown must therefore come from the same clock as SdkUtils::Now.
float AdmobManager::Elapsed(float latestShown, bool anyUnit) {
  if (!anyUnit) return std::numeric_limits<float>::max();
  return Utilities::SdkUtils::Now() - latestShown;
}

// The latest time over all interstitials counts, whichever unit was shown; rewarded videos are
// measured separately below.
float AdmobManager::GetInterstitialShowTimeElapsed() const {
  return Elapsed(LatestShown(interAdList_), interAdList_ && !interAdList_->empty());
}
float AdmobManager::GetRewardedVideoShowTimeElapsed() const {
  return Elapsed(LatestShown(videoAdList_), videoAdList_ && !videoAdList_->empty());
}

void AdmobManager::RegisterNativeAdCustom(NativeAdAdmob& view) {
  const engine::Ref<NativeAdAdmob> ref(view);
  // Registering a view twice keeps a single entry, but the context is set each time.
  if (std::find(nativeAdCustomList_.begin(), nativeAdCustomList_.end(), ref) == nativeAdCustomList_.end()) {
    nativeAdCustomList_.push_back(ref);
  }
  view.SetContext(engine::Ref<AdmobManager>(this));
}

void AdmobManager::UnregisterNativeAdCustom(NativeAdAdmob& view) {
  const engine::Ref<NativeAdAdmob> ref(view);
  // Matches by handle; a view that was not registered leaves the list as it is.
  std::erase_if(nativeAdCustomList_,
                [&](const engine::Ref<NativeAdAdmob>& r) { return r.handle() == ref.handle(); });
}

void AdmobManager::LogAdEvent(const std::string& eventName, Params paramValues, bool isParamHasNumber) {
  // A platform given by the caller is kept. The parameters were taken by value, so the addition
  // does not show in the caller's own set.
  if (!paramValues.Contains("ad_platform")) paramValues.Set("ad_platform", "AdmobMediation");
  AnalyticsManager::LogAdEvent(eventName, &paramValues, isParamHasNumber);
}

void AdmobManager::LogAdEvent(const std::string& eventName, const std::string& paramName,
                              ParamValue paramValue, bool /*isParamHasNumber*/) {
  Params params;
  params.Set(paramName, std::move(paramValue));
  // Goes through the overload above, so that a single parameter gets the platform label as well.
  LogAdEvent(eventName, std::move(params), /*isParamHasNumber=*/false);
}

void AdmobManager::ShowBanner(const std::string& adName) {
  // The size list limits which banners this call can show; an empty name takes the first banner of
  // these sizes.
  if (AdmobBanner* banner = GetBannerBy(adName, {AdUnitSize::Adaptive, AdUnitSize::Banner, AdUnitSize::MREC,
                                                 AdUnitSize::IABBanner, AdUnitSize::Leaderboard})) {
    banner->SetShowing(true);
  }
}
void AdmobManager::HideBanner(const std::string& adName) {
  if (AdmobBanner* banner = GetBannerByNot(adName, {})) banner->HideAd();
}
void AdmobManager::HideAllBanner() {
  // The empty list excludes no size, so HideAd is called on every banner, showing or not.
  for (AdmobBanner* banner : GetBannersByNotSize({})) banner->HideAd();
}

// When no unit is found the callback is not called, so a caller must not wait for it; the same
// holds for the three methods below.
void AdmobManager::ShowInterstitial(const std::string& adName, const AdDoneCallback& callback) {
  if (AdmobInterstitial* unit = GetInterstitialBy(adName)) unit->ShowAd(callback);
}
void AdmobManager::LoadAndShowInterstitial(const std::string& adName, int timeOutLoad,
                                           AdDoneCallback callback) {
  if (AdmobInterstitial* unit = GetInterstitialBy(adName))
    unit->LoadAndShow(timeOutLoad, std::move(callback));
}
void AdmobManager::ShowRewardedVideo(const std::string& adName, RewardDoneCallback callback) {
  if (AdmobRewardedVideo* unit = GetRewardedVideoBy(adName)) unit->ShowAd(std::move(callback));
}
void AdmobManager::LoadAndShowRewardedVideo(const std::string& adName, int timeOutLoad,
                                            RewardDoneCallback callback) {
  if (AdmobRewardedVideo* unit = GetRewardedVideoBy(adName))
    unit->LoadAndShow(timeOutLoad, std::move(callback));
}
void AdmobManager::LoadNative(const std::string& adName, bool /*isAutoShow*/) {
  if (AdmobNative* unit = GetNativeBy(adName)) unit->LoadAd();
}
// An empty name picks the first native unit, as in LoadNative and HideNative, so the three act on
// the same unit while the list is unchanged.
void AdmobManager::ShowNative(const std::string& adName) {
  if (AdmobNative* unit = GetNativeBy(adName)) unit->ShowAd();
}
void AdmobManager::HideNative(const std::string& adName) {
  if (AdmobNative* unit = GetNativeBy(adName)) unit->HideAd();
}
// Covers the units of nativeAdList_ only; views registered through RegisterNativeAdCustom are in
// another list and are not touched.
void AdmobManager::HideAllNative() {
  if (!nativeAdList_) return;
  for (const auto& unit : *nativeAdList_) unit->HideAd();
}

}  // namespace Nerav
