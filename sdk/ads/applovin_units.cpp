#include "sdk/ads/applovin_units.h"

#include <stdexcept>

#include "sdk/config/keys.h"

namespace Nerav {

UnitValueHolder::UnitValueHolder(std::shared_ptr<const Data::AdUnitValue> unit) : unit_(std::move(unit)) {
  if (!unit_) throw std::invalid_argument("AdUnitValue cannot be null");
}

BannerUnit::BannerUnit(std::shared_ptr<const Data::AdUnitValue> unit)
    : UnitValueHolder(std::move(unit)), IsShowing(this->unit().isShowAfterLoaded) {}

FullscreenUnit::FullscreenUnit(const FullscreenFormat& k, std::shared_ptr<const Data::AdUnitValue> unit)
    : UnitValueHolder(std::move(unit)), kind(k) {}

const FullscreenFormat& FullscreenFormat::Interstitial() {
  namespace E = Keys::Event;
  static const FullscreenFormat format{MediationFormat::Interstitial,
                                       6.0f,
                                       "LoadInterstitial",
                                       "ShowInterstitial",
                                       "IsInterstitialLoaded",
                                       "Interstitial",
                                       "Loading interstitial ad",
                                       "Showing interstitial ad",
                                       "Interstitial ad is not ready yet",
                                       E::AdIntersLoad,
                                       E::AdIntersLoadSuccess,
                                       E::AdIntersLoadFailed,
                                       E::AdIntersShow,
                                       E::AdIntersShowSuccess,
                                       E::AdIntersShowFailed,
                                       true,
                                       true,
                                       false,
                                       true,
                                       std::nullopt,
                                       std::nullopt};
  return format;
}

const FullscreenFormat& FullscreenFormat::Rewarded() {
  namespace E = Keys::Event;
  static const FullscreenFormat format{MediationFormat::Rewarded,
                                       30.0f,
                                       "LoadRewardedVideo",
                                       "ShowRewardedVideo",
                                       "IsRewardedVideoLoaded",
                                       "Video",
                                       "Loading rewarded ad",
                                       "Showing rewarded ad",
                                       "Rewarded ad is not ready yet",
                                       E::AdRewardLoad,
                                       E::AdRewardLoadSuccess,
                                       E::AdRewardLoadFailed,
                                       E::AdRewardShow,
                                       E::AdRewardShowSuccess,
                                       E::AdRewardShowFailed,
                                       false,
                                       false,
                                       true,
                                       false,
                                       1.0,
                                       0.0};
  return format;
}

FullscreenCallback::FullscreenCallback(AdDoneCallback cb) : done_(std::move(cb)) {}
FullscreenCallback::FullscreenCallback(RewardDoneCallback cb) : reward_(std::move(cb)) {}

FullscreenCallback::operator bool() const { return static_cast<bool>(done_) || static_cast<bool>(reward_); }

void FullscreenCallback::operator()(AdShowStatus status, std::optional<Data::AdRewarded> reward) const {
  if (done_) done_(status);
  if (reward_) reward_(status, std::move(reward));
}

}  // namespace Nerav
