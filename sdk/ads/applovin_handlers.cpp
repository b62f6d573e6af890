// The service's events, each handed to the handler of its format. Banner, interstitial and rewarded handlers
// look their unit up by id and ignore units that are not registered; the app-open handlers use the one
// app-open unit.
#include "sdk/ads/applovin_manager.h"

namespace Nerav {

namespace {
// Groups the two view formats, since banners and MRECs share their handlers. The switches below
// use it in their default branch to drop formats that have no handler here.
bool IsBanner(MediationFormat format) {
  return format == MediationFormat::Banner || format == MediationFormat::MRec;
}
}  // namespace

// Picks the handler by format alone; finding the unit is left to that handler. A format that is
// neither full-screen nor a banner view falls through without effect.
void ApplovinManager::OnAdLoadedEvent(MediationFormat format, const MediationAdInfo& info) {
  switch (format) {
    case MediationFormat::AppOpen:
      return OnOpenAdLoadedEvent(info);
    case MediationFormat::Interstitial:
      return OnInterstitialLoadedEvent(info);
    case MediationFormat::Rewarded:
      return OnRewardedAdLoadedEvent(info);
    default:
      // The format isn't passed on, so banner and MREC loads arrive at the same handler.
      if (IsBanner(format)) OnBannerAdLoadedEvent(info);
  }
}

// A failed load has no ad to describe, so the unit id travels by itself in place of the ad
// information.
void ApplovinManager::OnAdLoadFailedEvent(MediationFormat format, const std::string& adUnitId,
                                          const MediationError& error) {
  switch (format) {
    case MediationFormat::AppOpen:
      return OnOpenAdLoadFailedEvent(adUnitId, error);
    case MediationFormat::Interstitial:
      return OnInterstitialLoadFailedEvent(adUnitId, error);
    case MediationFormat::Rewarded:
      return OnRewardedAdLoadFailedEvent(adUnitId, error);
    default:
      if (IsBanner(format)) OnBannerAdLoadFailedEvent(adUnitId, error);
  }
}

// Display events matter only to the three full-screen formats. A banner or MREC matches none of
// the tests and the event is dropped, which is why there is no IsBanner branch here as there is
// for loads.
void ApplovinManager::OnAdDisplayedEvent(MediationFormat format, const MediationAdInfo& info) {
  if (format == MediationFormat::AppOpen) return OnOpenAdDisplayedEvent(info);
  if (format == MediationFormat::Interstitial) return OnInterstitialDisplayedEvent(info);
  if (format == MediationFormat::Rewarded) OnRewardedAdDisplayedEvent(info);
}

// Carries both the ad information, which names the unit, and the error, which gives the reason.
// Banner views are ignored, as for a successful display.
void ApplovinManager::OnAdDisplayFailedEvent(MediationFormat format, const MediationAdInfo& info,
                                             const MediationError& error) {
  if (format == MediationFormat::AppOpen) return OnOpenAdDisplayFailedEvent(info, error);
  if (format == MediationFormat::Interstitial) return OnInterstitialAdFailedToDisplayEvent(info, error);
  if (format == MediationFormat::Rewarded) OnRewardedAdFailedToDisplayEvent(info, error);
}

// Keeps the route for clicks complete although the handlers it reaches have empty bodies. A format
// that has to react to clicks needs a change in its own handler only.
void ApplovinManager::OnAdClickedEvent(MediationFormat format, const MediationAdInfo& info) {
  switch (format) {
    case MediationFormat::AppOpen:
      return OnOpenAdClickedEvent(info);
    case MediationFormat::Interstitial:
      return OnInterstitialClickedEvent(info);
    case MediationFormat::Rewarded:
      return OnRewardedAdClickedEvent(info);
    default:
      if (IsBanner(format)) OnBannerAdClickedEvent(info);
  }
}

// For a full-screen ad this is the end of the show, and the handler behind it may start the next
// load. Banner views are ignored here; HideBannerMRec is a separate path.
void ApplovinManager::OnAdHiddenEvent(MediationFormat format, const MediationAdInfo& info) {
  if (format == MediationFormat::AppOpen) return OnOpenAdHiddenEvent(info);
  if (format == MediationFormat::Interstitial) return OnInterstitialHiddenEvent(info);
  if (format == MediationFormat::Rewarded) OnRewardedAdHiddenEvent(info);
}

// Revenue is taken from banner views as well as full-screen ads, so unlike the display events this
// switch has a banner branch. Each branch ends in LogRevenue with the same arguments, so the
// format makes no difference to what is logged.
void ApplovinManager::OnAdRevenuePaidEvent(MediationFormat format, const MediationAdInfo& info) {
  switch (format) {
    case MediationFormat::AppOpen:
      return OnOpenAdRevenuePaidEvent(info);
    case MediationFormat::Interstitial:
      return OnInterstitialAdRevenuePaidEvent(info);
    case MediationFormat::Rewarded:
      return OnRewardedAdRevenuePaidEvent(info);
    default:
      if (IsBanner(format)) OnBannerAdRevenuePaidEvent(info);
  }
}

// Only banner views expand and collapse.
void ApplovinManager::OnAdExpandedEvent(MediationFormat format, const MediationAdInfo& info) {
  if (IsBanner(format)) OnBannerAdExpandedEvent(info);
}
void ApplovinManager::OnAdCollapsedEvent(MediationFormat format, const MediationAdInfo& info) {
  if (IsBanner(format)) OnBannerAdCollapsedEvent(info);
}

// The five app-open handlers turn their event into one OnOpenAdEvent call. Its pointers refer to
// the arguments of the current call, so they mustn't be kept after it returns.
void ApplovinManager::OnOpenAdLoadedEvent(const MediationAdInfo& info) {
  OnOpenAdEvent(OpenAdEvent::Loaded, &info, nullptr);
}
// The id is left unused because there is a single app-open unit to apply the failure to. The
// information pointer is null here, so OnOpenAdEvent may read it only for the other events.
void ApplovinManager::OnOpenAdLoadFailedEvent(const std::string& /*adUnitId*/, const MediationError& error) {
  OnOpenAdEvent(OpenAdEvent::LoadFailed, nullptr, &error);
}
void ApplovinManager::OnOpenAdDisplayedEvent(const MediationAdInfo& info) {
  OnOpenAdEvent(OpenAdEvent::Displayed, &info, nullptr);
}
// The one app-open event for which both pointers are set.
void ApplovinManager::OnOpenAdDisplayFailedEvent(const MediationAdInfo& info, const MediationError& error) {
  OnOpenAdEvent(OpenAdEvent::DisplayFailed, &info, &error);
}
void ApplovinManager::OnOpenAdHiddenEvent(const MediationAdInfo& info) {
  OnOpenAdEvent(OpenAdEvent::Hidden, &info, nullptr);
}

void ApplovinManager::OnBannerAdLoadedEvent(const MediationAdInfo& info) { OnBannerLoaded(info); }
// The id is all that tells which view failed, and it may belong to either the banner or the MREC
// list.
void ApplovinManager::OnBannerAdLoadFailedEvent(const std::string& adUnitId, const MediationError& error) {
  OnBannerLoadFailed(adUnitId, error);
}

// Inters() pairs the interstitial settings with the interstitial list, so the shared full-screen
// code searches only interstitials and uses their event names.
void ApplovinManager::OnInterstitialLoadedEvent(const MediationAdInfo& info) {
  OnFullscreenLoaded(Inters(), info);
}
void ApplovinManager::OnInterstitialLoadFailedEvent(const std::string& adUnitId,
                                                    const MediationError& error) {
  OnFullscreenLoadFailed(Inters(), adUnitId, error);
}
void ApplovinManager::OnInterstitialDisplayedEvent(const MediationAdInfo& info) {
  OnFullscreenDisplayed(Inters(), info);
}
// Reaches the shared failure path with interstitial settings, under which the unit's show callback
// stays in place after it is called.
void ApplovinManager::OnInterstitialAdFailedToDisplayEvent(const MediationAdInfo& info,
                                                           const MediationError& error) {
  OnFullscreenDisplayFailed(Inters(), info, error);
}
// With the interstitial settings, closing the ad is what answers the caller with ShowOK.
void ApplovinManager::OnInterstitialHiddenEvent(const MediationAdInfo& info) {
  OnFullscreenHidden(Inters(), info);
}

// The same shared code as for interstitials, given the rewarded settings and list through
// Videos(). An interstitial's id isn't found in that list, so an event sent down the wrong path
// changes no unit.
void ApplovinManager::OnRewardedAdLoadedEvent(const MediationAdInfo& info) {
  OnFullscreenLoaded(Videos(), info);
}
void ApplovinManager::OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const MediationError& error) {
  OnFullscreenLoadFailed(Videos(), adUnitId, error);
}
void ApplovinManager::OnRewardedAdDisplayedEvent(const MediationAdInfo& info) {
  OnFullscreenDisplayed(Videos(), info);
}
// With the rewarded settings, the shared code clears the unit's show callback before calling it.
void ApplovinManager::OnRewardedAdFailedToDisplayEvent(const MediationAdInfo& info,
                                                       const MediationError& error) {
  OnFullscreenDisplayFailed(Videos(), info, error);
}
// Closing a rewarded ad resets its times and may reload it, but the answer to the caller comes
// from OnRewardedAdReceivedRewardEvent.
void ApplovinManager::OnRewardedAdHiddenEvent(const MediationAdInfo& info) {
  OnFullscreenHidden(Videos(), info);
}

}  // namespace Nerav
