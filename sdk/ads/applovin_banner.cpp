// App-open ads and banner and MREC views of the AppLovin adapter.
#include <fmt/format.h>

#include "sdk/ads/adapter_helpers.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/applovin_manager.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/config/keys.h"
#include "sdk/utility/nerav_logger.h"
#include "sdk/utility/sdk_utils.h"

namespace Nerav {
namespace {

using adapter::HighMode;
using adapter::Seconds;
using adapter::Service;
using Utilities::NeravLogger;
using Utilities::SdkUtils;
MediationFormat FormatOf(bool isMRec) { return isMRec ? MediationFormat::MRec : MediationFormat::Banner; }

}  // namespace

// Maps the settings' position to the service's. Banners get only the top and bottom edges: the
// three middle positions are kept for MRECs and fall back to BottomCenter for banners.
MediationBannerPosition ApplovinManager::BannerPosition(AdUnitPosition position, bool isMRec) {
  using P = MediationBannerPosition;
  switch (position) {
    case AdUnitPosition::Top:
      return P::TopCenter;
    case AdUnitPosition::TopLeft:
      return P::TopLeft;
    case AdUnitPosition::TopRight:
      return P::TopRight;
    case AdUnitPosition::BottomLeft:
      return P::BottomLeft;
    case AdUnitPosition::BottomRight:
      return P::BottomRight;
    case AdUnitPosition::Center:
      // Center gives Centered for an MREC and BottomCenter for a banner.
      return isMRec ? P::Centered : P::BottomCenter;
    case AdUnitPosition::LeftCenter:
      return isMRec ? P::CenterLeft : P::BottomCenter;
    case AdUnitPosition::RightCenter:
      return isMRec ? P::CenterRight : P::BottomCenter;
    default:
      return P::BottomCenter;  // Bottom and Custom
  }
}

bool ApplovinManager::OpenAdLoading() const { return openAd_ && openAd_->IsLoading(SdkUtils::Now()); }
// Readiness is asked of the service each time instead of being stored, so it needs no upkeep in
// the event handler.
bool ApplovinManager::OpenAdLoaded() const {
  return openAd_ && Service().IsReady(MediationFormat::AppOpen, openAd_->AdUnitId());
}

void ApplovinManager::InitializeOpenAd() {
  if (openAd_ && openAd_->IsAutoLoad()) LoadOpenAd(openAd_->IsAutoShowAfterLoaded());
}

void ApplovinManager::LoadOpenAd(bool isAutoShow) {
  if (DataSdkManager::IsRemoveOpenAd()) return;
  if (!isInitialized_) return NeravLogger::Log("ApplovinManager:LoadOpenAd: Not initialized");
  if (!openAd_) return NeravLogger::Log("ApplovinManager:LoadOpenAd: Ad unit does not exist");
  const float now = SdkUtils::Now();
  // While a load is running a second call is dropped whole, its isAutoShow included. The flag of
  // the first request stays in force.
  if (openAd_->IsLoading(now)) return;
  openAd_->IsAutoShow = isAutoShow;
  // From here OpenAdLoading() can report a load in progress. The Loaded and LoadFailed events set
  // the time back to kNever, which lets the next load through.
  openAd_->TimeStartLoading = now;
  Service().Load(MediationFormat::AppOpen, openAd_->AdUnitId());
}

void ApplovinManager::ShowOpenAd() {
  if (DataSdkManager::IsRemoveOpenAd()) return;
  if (!isInitialized_) return NeravLogger::Log("ApplovinManager:ShowOpenAd: Not initialized");
  if (!openAd_) return NeravLogger::Log("ApplovinManager:ShowOpenAd: Ad unit does not exist");
  // An ad that is not ready ends the call silently. There is no callback, so callers check
  // OpenAdLoaded() themselves, as the curtain routine does.
  if (!Service().IsReady(MediationFormat::AppOpen, openAd_->AdUnitId())) return;
  // Stamped before the show, because the return from the background compares this time with its
  // 120-second limit.
  AdsManager::SetLastTimeCallShowFullScreenAd(SdkUtils::Now());
  Service().Show(MediationFormat::AppOpen, openAd_->AdUnitId());
}

void ApplovinManager::OnOpenAdEvent(OpenAdEvent event, const MediationAdInfo* info,
                                    const MediationError* error) {
  using E = OpenAdEvent;
  if (event == E::Displayed) AdsManager::OnFullAdShowSuccess();  // counted even without a unit
  // The full-screen time is released once the ad is gone or could not appear. This stands before
  // the unit check, so it happens even without a unit.
  if (event == E::DisplayFailed || event == E::Hidden) AdsManager::SetLastTimeCallShowFullScreenAd(kNever);
  if (!openAd_) return;
  const std::string name = openAd_->AdName();
  // info may be null, in which case the events carry an empty ad_source.
  const std::string source = info ? info->networkName : "";
  if (event == E::Loaded) {
    openAd_->TimeStartLoading = kNever;
    if (HighMode()) {
      LogAdEvent(std::string(Keys::Event::AdOpenAdLoadSuccess),
                 Params{{"name", name}, {"duration", Seconds(info->latencyMillis)}, {"ad_source", source}},
                 /*isParamHasNumber=*/false);
    }
    // Either the request's own flag or the unit's setting leads to a show. ShowOpenAd checks
    // removal and readiness again, so ads removed during the load are not shown.
    if (openAd_->IsAutoShow || openAd_->IsAutoShowAfterLoaded()) ShowOpenAd();
  } else if (event == E::LoadFailed) {
    openAd_->TimeStartLoading = kNever;
    if (HighMode()) {
      const std::string status =
          fmt::format("[{}] [{}]", SdkUtils::GetInternetString(), GetErrWaterfallInfo(error));
      LogAdEvent(std::string(Keys::Event::AdOpenAdLoadFailed),
                 Params{{"name", name},
                        {"message", ErrorMessage(*error)},
                        {"duration", Seconds(error->latencyMillis)},
                        {"status", status}},
                 /*isParamHasNumber=*/false);
    }
  } else if (event == E::Displayed) {
    if (HighMode())
      LogAdEvent(std::string(Keys::Event::AdOpenAdShowSuccess), Params{{"name", name}, {"ad_source", source}},
                 /*isParamHasNumber=*/false);
  } else if (event == E::DisplayFailed) {
    // This event is sent whatever HighMode() says, unlike the others here. It dereferences error,
    // so a DisplayFailed event must come with one.
    LogAdEvent(std::string(Keys::Event::AdOpenAdShowFailed),
               Params{{"name", name}, {"message", ErrorMessage(*error)}, {"ad_source", source}},
               /*isParamHasNumber=*/false);
    // Passing false leaves the replacement waiting for a caller, unless the unit itself is set to
    // show after loading.
    if (openAd_->IsAutoLoad()) LoadOpenAd(false);
  } else if (event == E::Hidden) {
    if (openAd_->IsAutoLoad()) LoadOpenAd(false);
  }
}

void ApplovinManager::InitializeBannerAds(bool isMRec) {
  for (const auto& unit : BannerList(isMRec)) {
    if (!unit->IsAutoLoad()) continue;
    // IsShowing records that the view is wanted, not that it is visible. It is set before the load
    // because OnBannerLoaded reads it to decide whether to show the view.
    unit->IsShowing = unit->IsShowAfterLoaded();
    LoadBannerMRec(unit->AdName(), isMRec);
  }
}

void ApplovinManager::LoadBannerMRec(const std::string& adName, bool isMRec) {
  if (!isInitialized_) return NeravLogger::Log("ApplovinManager:LoadBanner: Not initialized");
  BannerUnit* unit = isMRec ? GetMRecByName(adName) : GetBannerByName(adName);
  if (!unit) return NeravLogger::Log("ApplovinManager:LoadBanner: Ad unit does not exist (" + adName + ")");
  const float now = SdkUtils::Now();
  // Only a load that is running on an already created view is left alone. Once the load has ended,
  // another call goes through and asks the service for the view again.
  if (unit->IsLoading(now) && unit->IsInitialized) return;
  NeravLogger::Log("ApplovinManager:LoadBanner:(" + unit->AdName() + "): Loading Banner");
  unit->TimeStartLoading = now;
  // Must be set by the time OnBannerLoaded calls ShowBannerMRec. Otherwise that call would come
  // back here to load instead of showing the view.
  unit->IsInitialized = true;
  Service().CreateBanner(FormatOf(isMRec), unit->AdUnitId(), BannerPosition(unit->Position(), isMRec));
  // The adaptive size and the background colour are set for banners only.
  if (isMRec) return;
  if (unit->Size() == AdUnitSize::Adaptive)
    Service().SetBannerExtraParameter(unit->AdUnitId(), "adaptive_banner", "true");
  Service().SetBannerBackgroundColor(unit->AdUnitId(), kBannerBackground);
}

void ApplovinManager::ShowBannerMRec(const std::string& adName, bool isMRec) {
  if (!isInitialized_) return NeravLogger::Log("ApplovinManager:ShowBanner: Not initialized");
  BannerUnit* unit = isMRec ? GetMRecByName(adName) : GetBannerByName(adName);
  if (!unit) return NeravLogger::Log("ApplovinManager:ShowBanner: Ad unit does not exist (" + adName + ")");
  if (DataSdkManager::IsRemoveBanner()) {
    // With banners removed, a view still marked as showing is taken down, and hiding it clears the
    // mark. Other views are left untouched.
    if (unit->IsShowing) HideBannerMRec(adName, isMRec);
    return;
  }
  NeravLogger::Log("ApplovinManager:ShowBanner:" + unit->AdName() + ": Show banner ad");
  // Set before the possible load below, so that the wish to show survives until the view has
  // loaded.
  unit->IsShowing = true;
  if (!unit->IsInitialized) return LoadBannerMRec(adName, isMRec);  // shown once the view has loaded
  Service().ShowBanner(FormatOf(isMRec), unit->AdUnitId());
}

void ApplovinManager::HideBannerMRec(const std::string& adName, bool isMRec) {
  if (!isInitialized_) return NeravLogger::Log("ApplovinManager:HideBanner: Not initialized");
  BannerUnit* unit = isMRec ? GetMRecByName(adName) : GetBannerByName(adName);
  if (!unit) return NeravLogger::Log("ApplovinManager:HideBanner: Ad unit does not exist (" + adName + ")");
  NeravLogger::Log("ApplovinManager:Banner:" + unit->AdName() + ": Hide banner ad");
  // Cleared even when no view exists yet, so a load that finishes after the hide does not bring
  // the banner up.
  unit->IsShowing = false;
  if (unit->IsInitialized) Service().HideBanner(FormatOf(isMRec), unit->AdUnitId());
}

void ApplovinManager::HideAllBannerMRec(bool isMRec) {
  std::vector<std::string> names;
  for (const auto& unit : BannerList(isMRec)) names.push_back(unit->AdName());
  for (const std::string& name : names) HideBannerMRec(name, isMRec);
}

// Hides the views marked as showing and remembers their names per format, so that
// UnpauseBannerAllSize brings back just those. With A showing and B hidden, the list holds A and
// only A returns.
void ApplovinManager::PauseBannerAllSize() {
  for (const bool isMRec : {false, true}) {
    auto& units = BannerList(isMRec);
    if (units.empty()) continue;
    std::vector<std::string>& paused = isMRec ? pausedMRecList_ : pausedBannerList_;
    // Pauses do not nest. A second pause before the unpause rebuilds the list from what is showing
    // at that moment, and the views hidden by the first pause are no longer among them.
    paused.clear();
    for (const auto& unit : units) {
      if (!unit->IsShowing) continue;
      // The name is saved before the hide, which clears IsShowing.
      paused.push_back(unit->AdName());
      HideBannerMRec(unit->AdName(), isMRec);
    }
  }
}

void ApplovinManager::UnpauseBannerAllSize() {
  for (const bool isMRec : {false, true}) {
    std::vector<std::string>& paused = isMRec ? pausedMRecList_ : pausedBannerList_;
    // Goes through the normal show path, so banners removed during the pause stay hidden. The list
    // is emptied afterwards, so a repeated unpause shows nothing.
    for (const std::string& name : paused) ShowBannerMRec(name, isMRec);
    paused.clear();
  }
}

void ApplovinManager::OnBannerLoaded(const MediationAdInfo& info) {
  BannerUnit* unit = GetBannerMRecByUnitId(info.adUnitId);
  if (!unit) return;
  unit->TimeStartLoading = kNever;
  if (HighMode()) {
    LogAdEvent(std::string(Keys::Event::AdBannerLoadSuccess),
               Params{{"name", unit->AdName()},
                      {"ad_source", info.networkName},
                      {"duration", Seconds(info.latencyMillis)}},
               /*isParamHasNumber=*/false);
  }
  // The event carries only the ad unit id, so the format is worked out from the unit's size. A
  // unit hidden during its load has IsShowing false and stays hidden.
  if (unit->IsShowing) ShowBannerMRec(unit->AdName(), unit->Size() == AdUnitSize::MREC);
}

void ApplovinManager::OnBannerLoadFailed(const std::string& adUnitId, const MediationError& error) {
  BannerUnit* unit = GetBannerMRecByUnitId(adUnitId);
  if (!unit) return;
  // Ends the loading state so that a new load can start. IsShowing is kept, so a later successful
  // load still shows a view that was asked for.
  unit->TimeStartLoading = kNever;
  const std::string status =
      fmt::format("[{}] [{}]", SdkUtils::GetInternetString(), GetErrWaterfallInfo(&error));
  LogAdEvent(std::string(Keys::Event::AdBannerLoadFailed),
             Params{{"name", unit->AdName()},
                    {"message", ErrorMessage(error)},
                    {"duration", Seconds(error.latencyMillis)},
                    {"status", status}},
             /*isParamHasNumber=*/false);
}

}  // namespace Nerav
