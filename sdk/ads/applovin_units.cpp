/*
 * Builds the ad unit records and supplies the parts that the full-screen path relies on. Two fixed
 * FullscreenFormat objects hold the differences between interstitial and rewarded ads, so shared
 * code reads a flag or text from them instead of branching by hand. FullscreenLoad::Settle decides
 * which of several competing outcomes of a load counts, the first one winning. FullscreenCallback
 * then carries that outcome to the caller, whichever of the two callback types the caller gave.
 */
#include "sdk/ads/applovin_units.h"

#include <stdexcept>

#include "sdk/config/keys.h"

namespace Nerav {

// Keeps shared ownership of the settings value and guarantees that it isn't null, so unit() can be
// dereferenced without a check.
UnitValueHolder::UnitValueHolder(std::shared_ptr<const Data::AdUnitValue> unit) : unit_(std::move(unit)) {
  // Tests the member because the parameter has already been moved from and would be null here.
  if (!unit_) throw std::invalid_argument("AdUnitValue cannot be null");
}

// Reads the value through this->unit(), as the plain name is the parameter, emptied by the move.
// The base is built first, so a null value throws before IsShowing is worked out. A unit set to
// show after loading starts with IsShowing true, before any load.
BannerUnit::BannerUnit(std::shared_ptr<const Data::AdUnitValue> unit)
    : UnitValueHolder(std::move(unit)), IsShowing(this->unit().isShowAfterLoaded) {}

// Binds the unit to its format for life; InitAdUnit passes one of the two static formats below.
FullscreenUnit::FullscreenUnit(const FullscreenFormat& k, std::shared_ptr<const Data::AdUnitValue> unit)
    : UnitValueHolder(std::move(unit)), kind(k) {}

// The object is made on the first call and the same one is returned from then on, so references to
// it stay valid until the program ends.
const FullscreenFormat& FullscreenFormat::Interstitial() {
  namespace E = Keys::Event;
  // closeReportsShowOK makes the close of the ad answer the caller. Both removed rewards are left
  // unset, as an interstitial grants none.
  static const FullscreenFormat format{.format = MediationFormat::Interstitial,
                                       .timeoutShow = 6.0f,
                                       .loadOperation = "LoadInterstitial",
                                       .showOperation = "ShowInterstitial",
                                       .loadedOperation = "IsInterstitialLoaded",
                                       .tag = "Interstitial",
                                       .loadingText = "Loading interstitial ad",
                                       .showingText = "Showing interstitial ad",
                                       .notReadyText = "Interstitial ad is not ready yet",
                                       .eventLoad = E::AdIntersLoad,
                                       .eventLoadSuccess = E::AdIntersLoadSuccess,
                                       .eventLoadFailed = E::AdIntersLoadFailed,
                                       .eventShow = E::AdIntersShow,
                                       .eventShowSuccess = E::AdIntersShowSuccess,
                                       .eventShowFailed = E::AdIntersShowFailed,
                                       .loadRefusalsReachCallback = true,
                                       .logsBusyShowing = true,
                                       .showRefusedWhileShowing = false,
                                       .closeReportsShowOK = true,
                                       .removedLoadReward = std::nullopt,
                                       .removedShowReward = std::nullopt};
  return format;
}

const FullscreenFormat& FullscreenFormat::Rewarded() {
  namespace E = Keys::Event;
  // closeReportsShowOK is false because the reward event gives the answer. removedShowReward is
  // set to 0.0, which differs from unset: code must ask whether the optional has a value, not
  // whether the number is zero.
  static const FullscreenFormat format{.format = MediationFormat::Rewarded,
                                       .timeoutShow = 30.0f,
                                       .loadOperation = "LoadRewardedVideo",
                                       .showOperation = "ShowRewardedVideo",
                                       .loadedOperation = "IsRewardedVideoLoaded",
                                       .tag = "Video",
                                       .loadingText = "Loading rewarded ad",
                                       .showingText = "Showing rewarded ad",
                                       .notReadyText = "Rewarded ad is not ready yet",
                                       .eventLoad = E::AdRewardLoad,
                                       .eventLoadSuccess = E::AdRewardLoadSuccess,
                                       .eventLoadFailed = E::AdRewardLoadFailed,
                                       .eventShow = E::AdRewardShow,
                                       .eventShowSuccess = E::AdRewardShowSuccess,
                                       .eventShowFailed = E::AdRewardShowFailed,
                                       .loadRefusalsReachCallback = false,
                                       .logsBusyShowing = false,
                                       .showRefusedWhileShowing = true,
                                       .closeReportsShowOK = false,
                                       .removedLoadReward = 1.0,
                                       .removedShowReward = 0.0};
  return format;
}

// Moves an open load to its final state and returns the state before the call. The first caller
// gets Open and knows the outcome is its own; a later caller gets the state already set and
// changes nothing. If a time-out settles first, the service's answer sees that state and counts as
// late.
FullscreenLoad::State FullscreenLoad::Settle(State to) {
  // The check and the change happen under one lock, so two threads can't both see Open.
  std::lock_guard<std::mutex> guard(lock_);
  const State was = state_;
  if (was == State::Open) state_ = to;
  return was;
}

// Each constructor fills one of the two members and leaves the other empty, so a single call
// reaches a single kind of callback.
FullscreenCallback::FullscreenCallback(AdDoneCallback cb) : done_(std::move(cb)) {}
FullscreenCallback::FullscreenCallback(RewardDoneCallback cb) : reward_(std::move(cb)) {}

// False for a wrapper built from an empty callback too, so callers needn't test before wrapping.
FullscreenCallback::operator bool() const { return static_cast<bool>(done_) || static_cast<bool>(reward_); }

// Calling an empty wrapper does nothing. An interstitial callback gets the status alone and any
// reward is dropped; a rewarded one gets both, with the reward unset for outcomes such as
// ShowFailed. The reward is moved only in the last step, after which it isn't used.
void FullscreenCallback::operator()(AdShowStatus status, std::optional<Data::AdRewarded> reward) const {
  if (done_) done_(status);
  if (reward_) reward_(status, std::move(reward));
}

}  // namespace Nerav
