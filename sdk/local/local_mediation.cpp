/*
 * Plays an ad service over a small state machine. Load puts a format and ad unit in ready_ after
 * the latency, Show moves it to showing_, and CloseShowing clears that and settles any reward.
 * Banners live apart in banners_, with loaded and visible tracked separately. State changes either
 * in the call itself or inside the raised event, and which of the two decides what a caller sees
 * in the meantime. Listener events all pass through Raise.
 */
#include "sdk/local/local_mediation.h"

#include <algorithm>

#include "sdk/utility/screen_utils.h"

namespace Nerav {
namespace {

const char* FormatText(MediationFormat format) {
  switch (format) {
    case MediationFormat::AppOpen:
      return "APPOPEN";
    case MediationFormat::Banner:
      return "BANNER";
    case MediationFormat::MRec:
      return "MREC";
    case MediationFormat::Interstitial:
      return "INTER";
    default:
      return "REWARDED";
  }
}

// Latency comes in seconds and is reported in whole milliseconds, so 0.5 becomes 500. One network
// is listed as having answered without an ad, whereas Offline lists none.
MediationError NoFill(double latency) {
  return {MediationErrorCode::NoFill, "No Fill", static_cast<int64_t>(latency * 1000),
          std::vector<MediationNetworkResponse>{{"LocalTestAds", MediationErrorCode::NoFill}}};
}

MediationError Offline(double latency) {
  return {MediationErrorCode::NoNetwork, "No network connection", static_cast<int64_t>(latency * 1000),
          std::nullopt};
}

}  // namespace

LocalMediation::LocalMediation(LocalScheduler& scheduler, const ServicesConfig& config)
    : scheduler_(scheduler), config_(config) {}

double LocalMediation::RevenueOf(MediationFormat format) {
  switch (format) {
    case MediationFormat::AppOpen:
      return 0.004;
    case MediationFormat::Banner:
      return 0.0005;
    case MediationFormat::MRec:
      return 0.001;
    case MediationFormat::Interstitial:
      return 0.006;
    // Rewarded lands here, as it does in FormatText; a new format would be treated as rewarded in
    // both until it gets its own case.
    default:
      return 0.012;
  }
}

MediationAdInfo LocalMediation::Info(MediationFormat format, const std::string& adUnitId) const {
  return {adUnitId, FormatText(format), "LocalTestAds",
          "",       RevenueOf(format),  static_cast<int64_t>(config_.adsLatency * 1000)};
}

// Events leave through the scheduler, never inside the call that caused them, as a real service's do.
template <class F>
void LocalMediation::Raise(double delay, F event) {
  // The listener is looked up when the event runs, so one set after the call still receives it.
  // With no listener the event body is skipped whole, along with any state it would set, such as
  // the entry in ready_.
  scheduler_.After(delay, [this, event = std::move(event)] {
    if (listener_) event(*listener_);
  });
}

bool LocalMediation::FailLoad(MediationFormat format, const std::string& adUnitId) {
  const double latency = config_.adsLatency;
  // Being offline fails every format and wins over a no-fill setting. On true the failure is
  // already queued, so the caller must return without raising a success.
  if (!config_.offline && !config_.noFill.count(format)) return false;
  const MediationError error = config_.offline ? Offline(latency) : NoFill(latency);
  Raise(latency,
        [format, adUnitId, error](MediationListener& l) { l.OnAdLoadFailed(format, adUnitId, error); });
  return true;
}

void LocalMediation::Initialize() {
  // Uses its own short delay of 0.1 seconds, not the configured ad latency.
  Raise(0.1, [this](MediationListener& l) {
    initialized_ = true;
    l.OnSdkInitialized();
  });
}

void LocalMediation::Load(MediationFormat format, const std::string& adUnitId) {
  // Recorded before the outcome is known, so failed loads appear among the requests too.
  requests_.Add({.call = Call::Load, .format = format, .adUnitId = adUnitId});
  if (FailLoad(format, adUnitId)) return;
  Raise(config_.adsLatency, [this, format, adUnitId](MediationListener& l) {
    // Marked ready before the listener is told, so it can call Show from inside OnAdLoaded. Being
    // a set, ready_ holds one entry however often the same unit is loaded, and one Show uses it
    // up.
    ready_.insert({format, adUnitId});
    l.OnAdLoaded(format, Info(format, adUnitId));
  });
}

bool LocalMediation::IsReady(MediationFormat format, const std::string& adUnitId) const {
  return ready_.count({format, adUnitId}) > 0;
}

void LocalMediation::Show(MediationFormat format, const std::string& adUnitId) {
  requests_.Add({.call = Call::Show, .format = format, .adUnitId = adUnitId});
  const MediationAdInfo info = Info(format, adUnitId);
  // A failed show leaves ready_ as it was, so a loaded ad can be tried again. An ad already on
  // screen decides the error code; the other causes, a configured display failure included, report
  // not ready.
  if (!IsReady(format, adUnitId) || showing_ || config_.Fails("adDisplay")) {
    const MediationError error{
        showing_ ? MediationErrorCode::FullscreenAdAlreadyShowing : MediationErrorCode::FullscreenAdNotReady,
        "The test ad could not be displayed", 0, std::nullopt};
    return Raise(0,
                 [format, info, error](MediationListener& l) { l.OnAdDisplayFailed(format, info, error); });
  }
  // The ad is spent and the screen taken at once, not in the event: a second Show before the next
  // scheduler run already finds showing_ set and fails.
  ready_.erase({format, adUnitId});
  showing_ = ShowingAd{format, adUnitId, scheduler_.now()};
  Raise(0, [format, info](MediationListener& l) {
    l.OnAdDisplayed(format, info);
    l.OnAdRevenuePaid(format, info);
  });
}

double LocalMediation::RewardSecondsLeft() const {
  if (!showing_ || showing_->format != MediationFormat::Rewarded) return 0;
  // Shown at 10.0 with the clock at 11.2, 3.0 - 1.2 leaves 1.8 seconds; at 13.5 the result would
  // be -0.5 and is held at 0. The clock moves only when the scheduler runs.
  return std::max(0.0, kRewardSeconds - (scheduler_.now() - showing_->shownAt));
}

void LocalMediation::CloseShowing() {
  if (!showing_) return;
  const ShowingAd ad = *showing_;
  // Worked out before the reset, because RewardSecondsLeft returns 0 with nothing showing and
  // every rewarded ad would then count as earned.
  const bool earned = ad.format == MediationFormat::Rewarded && RewardSecondsLeft() <= 0;
  showing_.reset();
  const MediationAdInfo info = Info(ad.format, ad.adUnitId);
  Raise(0, [ad, info, earned](MediationListener& l) {
    // The reward comes before the hidden event, so a listener that settles up in OnAdHidden
    // already knows of it. Closed early, the ad raises only OnAdHidden.
    if (earned) l.OnRewardReceived(info, "coins", 1);
    l.OnAdHidden(ad.format, info);
  });
}

void LocalMediation::CreateBanner(MediationFormat format, const std::string& adUnitId,
                                  MediationBannerPosition position) {
  requests_.Add({.call = Call::CreateBanner, .format = format, .adUnitId = adUnitId});
  // Creating a unit again replaces its view and clears both flags. The entry exists even if the
  // load then fails, with loaded left false.
  banners_[adUnitId] = BannerView{format, position, false, false};
  if (FailLoad(format, adUnitId)) return;
  Raise(config_.adsLatency, [this, format, adUnitId](MediationListener& l) {
    banners_[adUnitId].loaded = true;
    const MediationAdInfo info = Info(format, adUnitId);
    l.OnAdLoaded(format, info);
    // Banner revenue is paid once per successful load, whether or not the banner is visible.
    l.OnAdRevenuePaid(format, info);
  });
}

void LocalMediation::ShowBanner(MediationFormat format, const std::string& adUnitId) {
  requests_.Add({.call = Call::ShowBanner, .format = format, .adUnitId = adUnitId});
  auto it = banners_.find(adUnitId);
  // Works before the load is done, as visible does not depend on loaded. A unit that was never
  // created is recorded as a request and otherwise ignored.
  if (it != banners_.end()) it->second.visible = true;
}

void LocalMediation::HideBanner(MediationFormat format, const std::string& adUnitId) {
  requests_.Add({.call = Call::HideBanner, .format = format, .adUnitId = adUnitId});
  auto it = banners_.find(adUnitId);
  // The view stays in banners_ with loaded unchanged, so ShowBanner can bring it back without a
  // new load.
  if (it != banners_.end()) it->second.visible = false;
}

// 50 dp on a phone, 90 dp on a tablet, as the service's adaptive banners are.
float LocalMediation::AdaptiveBannerHeight(float /*width*/) const {
  return Utilities::ScreenUtils::IsTablet() ? 90.0f : 50.0f;
}

}  // namespace Nerav
