// ApplovinManager: the adapter for the AppLovin MAX mediation service, the working advertising path. It
// builds one unit record per ad unit of the settings, starts the service, loads and shows app-open,
// interstitial and rewarded ads, keeps banner and MREC views, and reports analytics events and revenue.
// The service's events come through a MediationDoor, which hands them to the main thread in order, so every
// handler below runs on the main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/applovin_units.h"
#include "sdk/analytics/params.h"
#include "sdk/utility/callbacks.h"
#include "sdk/utility/single_instance.h"

namespace Nerav {

// Declared only, since the header just holds a shared_ptr to it; the code that creates or calls
// the door includes its full header.
class MediationDoor;

// Owns the ad units and drives them in two directions: calls from the game load and show by name,
// and events from the service find the unit by id and finish what the call began. Interstitial and
// rewarded ads share one implementation, steered by a FullscreenFormat. The unit lists have no
// lock, so they rely on staying on the main thread.
class ApplovinManager : public engine::Component {
 public:
  using Banner = BannerUnit;
  using OpenAd = OpenAdUnit;
  using Interstitial = FullscreenUnit;
  using RewardedVideo = FullscreenUnit;

  // Core (applovin_manager.cpp).
  bool IsInitialized() const { return isInitialized_; }
  // Constant, so it says nothing about readiness; IsInitialized tells whether the service has
  // started.
  bool IsEnable() const { return true; }
  // The list runs in OnSdkInitializedEvent, before the formats start loading.
  void AddOnInitialized(Action callback) { onInitialized_.Add(std::move(callback)); }
  void Init(Action onInitialized = {});
  // Called from Awake, so the look-ups can find units before Init has started the service.
  void InitAdUnit();
  float GetAdaptiveBannerHeight(float width) const;
  // The look-ups by name treat an empty name as the first unit of the list and give null for an
  // unknown one. The manager keeps ownership, and the pointer is valid only until the registry is
  // rebuilt.
  BannerUnit* GetBannerByName(const std::string& adName) const;
  BannerUnit* GetMRecByName(const std::string& adName) const;
  FullscreenUnit* GetInterByName(const std::string& adName) const;
  FullscreenUnit* GetVideoByName(const std::string& adName) const;
  // The look-ups by id want an exact match; an empty id doesn't fall back to the first unit.
  BannerUnit* GetBannerByUnitId(const std::string& adUnitId) const;
  BannerUnit* GetMRecByUnitId(const std::string& adUnitId) const;
  FullscreenUnit* GetInterByUnitId(const std::string& adUnitId) const;
  FullscreenUnit* GetVideoByUnitId(const std::string& adUnitId) const;
  BannerUnit* GetBannerMRecByUnitId(const std::string& adUnitId) const;
  // Null until the settings have supplied an app-open unit, so callers must check it.
  OpenAdUnit* openAd() const { return openAd_.get(); }

  // Interstitial and rewarded (applovin_fullscreen.cpp).
  bool IsInterstitialLoaded(const std::string& adName) { return IsFullscreenLoaded(Inters(), adName); }
  // Wraps the interstitial callback in a FullscreenCallback, the common form that lets one load
  // path serve both formats. A wrapped empty callback still tests as false.
  void LoadInterstitial(const std::string& adName, bool isAutoShow, int timeOutLoad, AdDoneCallback cb) {
    LoadFullscreen(Inters(), adName, isAutoShow, timeOutLoad, FullscreenCallback(std::move(cb)));
  }
  void ShowInterstitial(const std::string& adName, AdDoneCallback cb) {
    ShowFullscreen(Inters(), adName, FullscreenCallback(std::move(cb)));
  }
  // A load with auto-show set. The show is started from OnFullscreenLoaded, unless the time-out
  // has already answered the callback.
  void LoadAndShowInterstitial(const std::string& adName, int timeOutLoad, AdDoneCallback cb) {
    LoadInterstitial(adName, true, timeOutLoad, std::move(cb));
  }
  float GetInterstitialShowTimeElapsed() const { return ShowTimeElapsed(interAdList_); }
  bool IsRewardedVideoLoaded(const std::string& adName) { return IsFullscreenLoaded(Videos(), adName); }
  // The rewarded callback type also receives the reward, so the matching FullscreenCallback
  // constructor is chosen by the type of cb.
  void LoadRewardedVideo(const std::string& adName, bool isAutoShow, int timeOutLoad, RewardDoneCallback cb) {
    LoadFullscreen(Videos(), adName, isAutoShow, timeOutLoad, FullscreenCallback(std::move(cb)));
  }
  void ShowRewardedVideo(const std::string& adName, RewardDoneCallback cb) {
    ShowFullscreen(Videos(), adName, FullscreenCallback(std::move(cb)));
  }
  // The callback is handed from the load to the show. It hears LoadFailed if the load fails in
  // time; after a show it hears ShowOK with the reward once that is earned.
  void LoadAndShowRewardedVideo(const std::string& adName, int timeOutLoad, RewardDoneCallback cb) {
    LoadRewardedVideo(adName, true, timeOutLoad, std::move(cb));
  }
  float GetRewardedVideoShowTimeElapsed() const { return ShowTimeElapsed(videoAdList_); }
  // Settles the unit's latest load request for the service's answer: true when its time-out had reported
  // already (the answer is late); otherwise the armed time-out is stopped.
  bool StopCorTimeOut(FullscreenUnit& unit);
  // Named forms of the shared call. Both unit names are aliases of FullscreenUnit, so the compiler
  // won't catch a unit of the other format.
  bool StopCorInterTimeOut(Interstitial& unit) { return StopCorTimeOut(unit); }
  bool StopCorVideoTimeOut(RewardedVideo& unit) { return StopCorTimeOut(unit); }
  // Format starts, run once the service reports itself initialised: load every auto-load unit.
  void InitializeInterstitialAds() { InitializeFullscreenAds(Inters()); }
  void InitializeRewardedAds() { InitializeFullscreenAds(Videos()); }
  void QueueMainThreadExecution(std::function<void()> action);

  // App-open, banner and MREC (applovin_banner.cpp).
  bool OpenAdLoading() const;
  bool OpenAdLoaded() const;
  void LoadOpenAd(bool isAutoShow);
  void ShowOpenAd();
  // The banner calls take isMRec to choose between two separate lists, so the same name may exist
  // once as a banner and once as an MREC. The wrappers below only fix that flag.
  void LoadBannerMRec(const std::string& adName, bool isMRec);
  void ShowBannerMRec(const std::string& adName, bool isMRec);
  void HideBannerMRec(const std::string& adName, bool isMRec);
  void HideAllBannerMRec(bool isMRec);
  void PauseBannerAllSize();
  void UnpauseBannerAllSize();
  void InitializeOpenAd();
  void InitializeBannerAd() { InitializeBannerAds(false); }
  void InitializeMRecAds() { InitializeBannerAds(true); }
  void LoadBanner(const std::string& adName) { LoadBannerMRec(adName, false); }
  void ShowBanner(const std::string& adName) { ShowBannerMRec(adName, false); }
  void HideBanner(const std::string& adName) { HideBannerMRec(adName, false); }
  void HideAllBanner() { HideAllBannerMRec(false); }
  void LoadMRec(const std::string& adName) { LoadBannerMRec(adName, true); }
  void ShowMRec(const std::string& adName) { ShowBannerMRec(adName, true); }
  void HideMRec(const std::string& adName) { HideBannerMRec(adName, true); }
  void HideAllMRec() { HideAllBannerMRec(true); }
  static MediationBannerPosition BannerPosition(AdUnitPosition position, bool isMRec);
  static constexpr engine::Color kBannerBackground{0.4619935f, 0.4681932f, 0.4867924f, 1.0f};

  // Analytics events and revenue (applovin_events.cpp).
  static void LogAdEvent(const std::string& eventName, Params paramValues, bool isParamHasNumber);
  static void LogAdEvent(const std::string& eventName, const std::string& paramName, ParamValue paramValue,
                         bool isParamHasNumber);
  static std::string GetErrWaterfallInfo(const MediationError* error);
  static std::string ErrorMessage(const MediationError& error);
  // The id is passed beside the information, which may be given by pointer; the handlers below
  // pass the id from that same information.
  void LogRevenue(const MediationAdInfo* info, const std::string& adUnitId);

  // The service's events, on the main thread (through the door), each handed to its format's handler below
  // (applovin_handlers.cpp).
  void OnSdkInitializedEvent();
  void OnAdLoadedEvent(MediationFormat format, const MediationAdInfo& info);
  // Takes the unit id where the other events take ad information, as a failed load has no ad
  // behind it.
  void OnAdLoadFailedEvent(MediationFormat format, const std::string& adUnitId, const MediationError& error);
  void OnAdDisplayedEvent(MediationFormat format, const MediationAdInfo& info);
  void OnAdDisplayFailedEvent(MediationFormat format, const MediationAdInfo& info,
                              const MediationError& error);
  void OnAdClickedEvent(MediationFormat format, const MediationAdInfo& info);
  void OnAdHiddenEvent(MediationFormat format, const MediationAdInfo& info);
  void OnAdRevenuePaidEvent(MediationFormat format, const MediationAdInfo& info);
  void OnAdExpandedEvent(MediationFormat format, const MediationAdInfo& info);
  void OnAdCollapsedEvent(MediationFormat format, const MediationAdInfo& info);

  // Per format. The ad information names the unit by id; clicks, and a banner's expansion and collapse,
  // change nothing.
  void OnOpenAdLoadedEvent(const MediationAdInfo& info);
  void OnOpenAdLoadFailedEvent(const std::string& adUnitId, const MediationError& error);
  void OnOpenAdDisplayedEvent(const MediationAdInfo& info);
  void OnOpenAdDisplayFailedEvent(const MediationAdInfo& info, const MediationError& error);
  void OnOpenAdHiddenEvent(const MediationAdInfo& info);
  void OnOpenAdClickedEvent(const MediationAdInfo& /*info*/) {}
  // Revenue goes straight to LogRevenue without a unit look-up, so it doesn't depend on the
  // registry holding the id.
  void OnOpenAdRevenuePaidEvent(const MediationAdInfo& info) { LogRevenue(&info, info.adUnitId); }
  void OnBannerAdLoadedEvent(const MediationAdInfo& info);
  void OnBannerAdLoadFailedEvent(const std::string& adUnitId, const MediationError& error);
  void OnBannerAdClickedEvent(const MediationAdInfo& /*info*/) {}
  void OnBannerAdRevenuePaidEvent(const MediationAdInfo& info) { LogRevenue(&info, info.adUnitId); }
  void OnBannerAdExpandedEvent(const MediationAdInfo& /*info*/) {}
  void OnBannerAdCollapsedEvent(const MediationAdInfo& /*info*/) {}
  void OnInterstitialLoadedEvent(const MediationAdInfo& info);
  void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const MediationError& error);
  void OnInterstitialDisplayedEvent(const MediationAdInfo& info);
  void OnInterstitialAdFailedToDisplayEvent(const MediationAdInfo& info, const MediationError& error);
  void OnInterstitialClickedEvent(const MediationAdInfo& /*info*/) {}
  void OnInterstitialHiddenEvent(const MediationAdInfo& info);
  void OnInterstitialAdRevenuePaidEvent(const MediationAdInfo& info) { LogRevenue(&info, info.adUnitId); }
  void OnRewardedAdLoadedEvent(const MediationAdInfo& info);
  void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const MediationError& error);
  void OnRewardedAdDisplayedEvent(const MediationAdInfo& info);
  void OnRewardedAdFailedToDisplayEvent(const MediationAdInfo& info, const MediationError& error);
  void OnRewardedAdClickedEvent(const MediationAdInfo& /*info*/) {}
  void OnRewardedAdHiddenEvent(const MediationAdInfo& info);
  // Comes apart from the close event and is what answers a rewarded show with ShowOK. The label
  // and amount become the AdRewarded stored on the unit and given to the callback.
  void OnRewardedAdReceivedRewardEvent(const MediationAdInfo& info, const std::string& label, int amount);
  void OnRewardedAdRevenuePaidEvent(const MediationAdInfo& info) { LogRevenue(&info, info.adUnitId); }

  // Builds the registry only; the service isn't touched until Init.
  void Awake() override;
  // Shuts the door, if Init ever made one.
  void OnDestroy() override;

 private:
  using UnitList = std::vector<std::unique_ptr<FullscreenUnit>>;
  // Keeps a format's settings together with its units, so shared code can't mix the rules of one
  // format with the list of the other. It holds two references and is cheap to pass by value, but
  // mustn't outlive the manager.
  struct FullscreenList {
    const FullscreenFormat& kind;
    UnitList& units;
  };
  // Built afresh for each call. The settings are a static object and the list is the member
  // itself, so changes made through the result reach the registry.
  FullscreenList Inters() { return {FullscreenFormat::Interstitial(), interAdList_}; }
  FullscreenList Videos() { return {FullscreenFormat::Rewarded(), videoAdList_}; }

  bool IsFullscreenLoaded(FullscreenList list, const std::string& adName);
  void LoadFullscreen(FullscreenList list, const std::string& adName, bool isAutoShow, int timeOutLoad,
                      FullscreenCallback cb);
  void ShowFullscreen(FullscreenList list, const std::string& adName, FullscreenCallback cb);
  // Works on the shared load record rather than on the unit, as does GiveWay, so the request can
  // outlast its place as the unit's pending load.
  void ArmTimeOut(const std::shared_ptr<FullscreenLoad>& load, int timeOutLoad);
  void GiveWay(const std::shared_ptr<FullscreenLoad>& load);
  // These five take an event whose format is already known. The list argument decides the settings
  // and the units searched, and an id not found there leaves every unit as it was.
  void OnFullscreenLoaded(FullscreenList list, const MediationAdInfo& info);
  void OnFullscreenLoadFailed(FullscreenList list, const std::string& adUnitId, const MediationError& error);
  void OnFullscreenDisplayed(FullscreenList list, const MediationAdInfo& info);
  void OnFullscreenDisplayFailed(FullscreenList list, const MediationAdInfo& info,
                                 const MediationError& error);
  void OnFullscreenHidden(FullscreenList list, const MediationAdInfo& info);
  void InitializeFullscreenAds(FullscreenList list);
  static float ShowTimeElapsed(const UnitList& units);
  // Thin wrappers over the searches in applovin_manager.cpp, static because the list passed in is
  // all they need. They let the other source files use those searches.
  static FullscreenUnit* ByName(const UnitList& units, const std::string& adName);
  static FullscreenUnit* ByUnitId(const UnitList& units, const std::string& adUnitId);

  void InitializeBannerAds(bool isMRec);
  // Says which of the two pointers of OnOpenAdEvent are set: info is null for LoadFailed, and
  // error is set only for LoadFailed and DisplayFailed.
  enum class OpenAdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Hidden };
  void OnOpenAdEvent(OpenAdEvent event, const MediationAdInfo* info, const MediationError* error);
  void OnBannerLoaded(const MediationAdInfo& info);
  void OnBannerLoadFailed(const std::string& adUnitId, const MediationError& error);
  // Returns the member list itself, not a copy, so InitAdUnit can add units through it.
  std::vector<std::unique_ptr<BannerUnit>>& BannerList(bool isMRec) {
    return isMRec ? mrecAdList_ : bannerAdList_;
  }

  // The banners and MRECs the pause hid, by name, as shows and hides go: a rebuilt registry leaves no
  // record behind here.
  std::vector<std::string> pausedBannerList_;
  std::vector<std::string> pausedMRecList_;
  // Turns true when the service reports its start, not when Init is called; between the two the
  // start is still under way.
  bool isInitialized_ = false;
  ActionList onInitialized_;
  // Replaced whenever the settings name another app-open unit, so the last one stays. Null if
  // there has been none.
  std::unique_ptr<OpenAdUnit> openAd_;
  // Units stand in settings order, which matters because an empty name picks the first.
  std::vector<std::unique_ptr<BannerUnit>> bannerAdList_;
  std::vector<std::unique_ptr<BannerUnit>> mrecAdList_;
  UnitList interAdList_;
  UnitList videoAdList_;
  // Created by the first Init, reused by later ones and shut in OnDestroy. It is shared with the
  // service as its listener.
  std::shared_ptr<MediationDoor> door_;
};

}  // namespace Nerav
