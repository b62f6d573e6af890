// AdmobManager: the ads facade's adapter for AdMob. It keeps the unit records, their look-ups, the banner
// pause, the custom native views and the "AdmobMediation" tag of its analytics events. The calls into AdMob
// itself belong to a binding this system does not have: without it the unit lists stay absent, every
// look-up answers null and the advertising operations do nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/ads/admob_units.h"
#include "sdk/analytics/params.h"

namespace Nerav {

class NativeAdAdmob;

class AdmobManager : public engine::Component {
 public:
  template <class T>
  using Units = std::optional<std::vector<std::unique_ptr<T>>>;  // absent until a binding fills it
  using OpenAd = AdmobOpenAd;
  using Banner = AdmobBanner;
  using Interstitial = AdmobInterstitial;
  using RewardedVideo = AdmobRewardedVideo;
  using Native = AdmobNative;

  void Init(const Action& callback);
  bool IsEnable() const { return false; }
  bool IsInitialized() const { return isInitialized_; }

  bool OpenAdLoading() const { return openAd_ && openAd_->IsLoading(); }
  bool OpenAdLoaded() const { return false; }
  void PauseBannerAllSize();
  void UnpauseBannerAllSize();
  float GetInterstitialShowTimeElapsed() const;
  float GetRewardedVideoShowTimeElapsed() const;
  float GetAdaptiveBannerHeight(float /*width*/) const { return 0; }
  void RegisterNativeAdCustom(NativeAdAdmob& view);
  void UnregisterNativeAdCustom(NativeAdAdmob& view);
  size_t nativeAdCustomCount() const { return nativeAdCustomList_.size(); }

  static void LogAdEvent(const std::string& eventName, Params paramValues, bool isParamHasNumber);
  static void LogAdEvent(const std::string& eventName, const std::string& paramName, ParamValue paramValue,
                         bool isParamHasNumber);

  AdmobBanner* GetBannerBy(const std::string& adName, const std::vector<AdUnitSize>& sizes) const;
  AdmobBanner* GetBannerByNot(const std::string& adName, const std::vector<AdUnitSize>& sizes) const;
  std::vector<AdmobBanner*> GetBannersBySize(const std::vector<AdUnitSize>& sizes) const;
  std::vector<AdmobBanner*> GetBannersByNotSize(const std::vector<AdUnitSize>& sizes) const;
  AdmobInterstitial* GetInterstitialBy(const std::string& adName) const;
  AdmobRewardedVideo* GetRewardedVideoBy(const std::string& adName) const;
  AdmobNative* GetNativeBy(const std::string& adName) const;

  // The binding's operations: with no binding they find no unit and do nothing.
  void InitAdUnit() {}
  void WatingBeforeAutoLoadAdUnit(float /*timeWait*/) {}
  void AutoLoadAdUnit() {}
  void LoadOpenAd(bool /*isAutoShow*/) {}
  void ShowOpenAd() {}
  void LoadBanner(const std::string& /*adName*/) {}
  void ShowBanner(const std::string& adName);
  void HideBanner(const std::string& adName);
  void HideAllBanner();
  void LoadMREC(const std::string& /*adName*/, bool /*isAutoShow*/) {}
  void ShowMREC(const std::string& adName) { ShowBanner(adName); }
  void HideMREC(const std::string& adName) { HideBanner(adName); }
  void HideAllMREC() { HideAllBanner(); }
  bool IsInterstitialLoaded(const std::string& /*adName*/) const { return false; }
  void LoadInterstitial(const std::string& /*adName*/) {}
  void ShowInterstitial(const std::string& adName, const AdDoneCallback& callback);
  void LoadAndShowInterstitial(const std::string& adName, int timeOutLoad, AdDoneCallback callback);
  bool IsRewardedVideoLoaded(const std::string& /*adName*/) const { return false; }
  void LoadRewardedVideo(const std::string& /*adName*/) {}
  void ShowRewardedVideo(const std::string& adName, RewardDoneCallback callback);
  void LoadAndShowRewardedVideo(const std::string& adName, int timeOutLoad, RewardDoneCallback callback);
  void LoadNative(const std::string& adName, bool isAutoShow);
  void ShowNative(const std::string& adName);
  void HideNative(const std::string& adName);
  void HideAllNative();

  // For a binding: the unit lists it fills from the settings.
  Units<AdmobBanner>& bannerAdList() { return bannerAdList_; }
  Units<AdmobInterstitial>& interAdList() { return interAdList_; }
  Units<AdmobRewardedVideo>& videoAdList() { return videoAdList_; }
  Units<AdmobNative>& nativeAdList() { return nativeAdList_; }

 private:
  template <class T>
  static T* FirstNamed(const Units<T>& units, const std::string& adName);
  static float Elapsed(float latestShown, bool anyUnit);

  bool isInitialized_ = false;
  std::unique_ptr<AdmobOpenAd> openAd_;
  Units<AdmobBanner> bannerAdList_;
  Units<AdmobInterstitial> interAdList_;
  Units<AdmobRewardedVideo> videoAdList_;
  Units<AdmobNative> nativeAdList_;
  std::vector<engine::Ref<NativeAdAdmob>> nativeAdCustomList_;
  std::vector<AdmobBanner*> pausedBannerList_;
};

}  // namespace Nerav
