// The service's events for interstitial and rewarded units. Each looks its unit up by id and ignores units
// that are not registered.
#include <fmt/format.h>

#include "sdk/ads/adapter_helpers.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/applovin_manager.h"
#include "sdk/utility/sdk_utils.h"

namespace Nerav {
namespace {

using adapter::HighMode;
using adapter::Seconds;
using Utilities::SdkUtils;
// Gives the callback of the unit's pending load request, or an empty one when the unit has no
// pending load. The result is a copy, so callers test it with its bool operator before they call
// it.
FullscreenCallback LoadCallback(const FullscreenUnit& unit) {
  return unit.PendingLoad ? unit.PendingLoad->OnLoadShowDoneCallBack : FullscreenCallback();
}

}  // namespace

// Clears the loading time, settles the pending request and then decides whether the ad may be
// shown at once. It doesn't report the load itself: with auto-show the callback travels on to
// ShowFullscreen, which takes over answering it.
void ApplovinManager::OnFullscreenLoaded(FullscreenList list, const MediationAdInfo& info) {
  FullscreenUnit* unit = ByUnitId(list.units, info.adUnitId);
  if (!unit) return;
  unit->TimeStartLoading = kNever;
  // Copied before StopCorTimeOut settles the request, so the callback is in hand whatever becomes
  // of the pending load.
  const FullscreenCallback cb = LoadCallback(*unit);
  const bool late = StopCorTimeOut(*unit);
  if (HighMode()) {
    LogAdEvent(std::string(list.kind.eventLoadSuccess),
               Params{{"name", unit->AdName()},
                      {"duration", Seconds(info.latencyMillis)},
                      {"ad_source", info.networkName}},
               /*isParamHasNumber=*/false);
  }
  // A late answer with a callback isn't shown, because the time-out has already answered that
  // caller. Without a callback nobody was answered, so a late ad is still shown: auto-show, late
  // and cb set gives no show; auto-show, late and cb empty gives a show.
  if (unit->IsAutoShow && (!cb || !late)) ShowFullscreen(list, unit->AdName(), cb);
}

// Logs the failure in every mode, unlike the success event, which needs HighMode, and passes
// LoadFailed to the caller of the pending load.
void ApplovinManager::OnFullscreenLoadFailed(FullscreenList list, const std::string& adUnitId,
                                             const MediationError& error) {
  FullscreenUnit* unit = ByUnitId(list.units, adUnitId);
  if (!unit) return;
  unit->TimeStartLoading = kNever;
  const FullscreenCallback cb = LoadCallback(*unit);
  const bool late = StopCorTimeOut(*unit);
  // Joins the connection state and the waterfall details in one parameter, each in its own square
  // brackets.
  const std::string status =
      fmt::format("[{}] [{}]", SdkUtils::GetInternetString(), GetErrWaterfallInfo(&error));
  LogAdEvent(std::string(list.kind.eventLoadFailed),
             Params{{"name", unit->AdName()},
                    {"message", ErrorMessage(error)},
                    {"duration", Seconds(error.latencyMillis)},
                    {"status", status}},
             /*isParamHasNumber=*/false);
  // When the time-out reported first, its caller already has an answer, and a second one here
  // would make it handle the same request twice.
  if (!late && cb) cb(AdShowStatus::LoadFailed);
}

void ApplovinManager::OnFullscreenDisplayed(FullscreenList list, const MediationAdInfo& info) {
  // AdsManager is told before the unit is looked up, so a display counts there even when its id
  // isn't in the registry.
  if (list.kind.format == MediationFormat::Rewarded) {
    AdsManager::OnRewardAdShowSuccess();
  } else {
    AdsManager::OnFullAdShowSuccess();
  }
  FullscreenUnit* unit = ByUnitId(list.units, info.adUnitId);
  if (!unit) return;
  unit->LastTimeShown = SdkUtils::Now();
  if (HighMode()) {
    LogAdEvent(std::string(list.kind.eventShowSuccess),
               Params{{"name", unit->AdName()}, {"ad_source", info.networkName}}, /*isParamHasNumber=*/false);
  }
}

// Ends a show that never reached the screen: it answers the caller with ShowFailed, resets the
// show times and, for an auto-load unit, requests the next ad.
void ApplovinManager::OnFullscreenDisplayFailed(FullscreenList list, const MediationAdInfo& info,
                                                const MediationError& error) {
  AdsManager::SetLastTimeCallShowFullScreenAd(kNever);
  FullscreenUnit* unit = ByUnitId(list.units, info.adUnitId);
  if (!unit) return;
  LogAdEvent(
      std::string(list.kind.eventShowFailed),
      Params{{"name", unit->AdName()}, {"message", ErrorMessage(error)}, {"ad_source", info.networkName}},
      /*isParamHasNumber=*/false);
  const FullscreenCallback cb = unit->OnShowDoneCallBack;
  // A rewarded callback is removed from the unit before it runs. If the callback starts another
  // show, the new callback stored on the unit is then not wiped afterwards.
  if (list.kind.format == MediationFormat::Rewarded) unit->OnShowDoneCallBack = {};
  if (cb) cb(AdShowStatus::ShowFailed);
  unit->LastTimeShown = SdkUtils::Now();
  unit->TimeStartShowing = kNever;
  // Refills the unit quietly: no auto-show, a time-out of 0 and an empty callback. It comes after
  // the show state is reset, so the new load doesn't find the unit still marked as showing.
  if (unit->IsAutoLoad()) LoadFullscreen(list, unit->AdName(), false, 0, {});
}

// An interstitial answers ShowOK on its close; a rewarded one answers only on its reward, so a rewarded ad
// closed early reports nothing.
void ApplovinManager::OnFullscreenHidden(FullscreenList list, const MediationAdInfo& info) {
  AdsManager::SetLastTimeCallShowFullScreenAd(kNever);
  FullscreenUnit* unit = ByUnitId(list.units, info.adUnitId);
  if (!unit) return;
  if (list.kind.closeReportsShowOK && unit->OnShowDoneCallBack)
    unit->OnShowDoneCallBack(AdShowStatus::ShowOK);
  unit->LastTimeShown = SdkUtils::Now();
  // Marks the unit as no longer showing before the reload below. For a rewarded ad that earned its
  // reward, the reward event has already done this.
  unit->TimeStartShowing = kNever;
  if (unit->IsAutoLoad()) LoadFullscreen(list, unit->AdName(), false, 0, {});
}

// Answers a rewarded show with ShowOK and the reward. The grant is stored on the unit and the
// callback is taken off it before the call, so the callback sees finished state and a second
// reward event for the same show finds nothing to call.
void ApplovinManager::OnRewardedAdReceivedRewardEvent(const MediationAdInfo& info, const std::string& label,
                                                      int amount) {
  FullscreenUnit* unit = GetVideoByUnitId(info.adUnitId);
  if (!unit) return;
  const Data::AdRewarded reward(label, amount);
  unit->RewardGranted = reward;
  unit->TimeStartShowing = kNever;
  const FullscreenCallback cb = unit->OnShowDoneCallBack;
  unit->OnShowDoneCallBack = {};
  if (cb) cb(AdShowStatus::ShowOK, reward);
}

}  // namespace Nerav
