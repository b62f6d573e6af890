// The AdMob adapter's unit records. Loading and showing belong to an AdMob binding, which this system does
// not have: without it nothing loads, so every "is loaded" answers false.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "sdk/config/sdk_data.h"
#include "sdk/utility/callbacks.h"

namespace Nerav {

class AdmobManager;
class NativeAdBanner;

using LocalTime = std::chrono::system_clock::time_point;
// A moment that may be "never"; time since never is longer than any span.
using MaybeTime = std::optional<LocalTime>;
inline bool WithinSince(const MaybeTime& since, std::chrono::seconds span) {
  return since && std::chrono::system_clock::now() - *since < span;
}

class AdmobUnit {
 public:
  AdmobUnit(AdmobManager* context, std::optional<Data::AdUnitValue> unit, bool required = true);
  const std::string& AdName() const;
  bool IsAutoLoad() const { return unit_ && !unit_->isManualLoad; }
  bool IsLoaded() const { return false; }  // the binding's answer

 protected:
  engine::Ref<AdmobManager> context_;  // the adapter that owns this record
  std::optional<Data::AdUnitValue> unit_;
};

class AdmobOpenAd : public AdmobUnit {
 public:
  static constexpr std::chrono::hours TIME_EXPIRED{4};
  static constexpr std::chrono::seconds TIMEOUT_LOAD{90};
  AdmobOpenAd(AdmobManager* context, std::optional<Data::AdUnitValue> unit);
  bool IsLoading() const { return WithinSince(timeStartLoading_, TIMEOUT_LOAD); }
  // The binding's load and show.
  void LoadAd(bool /*isAutoShow*/) {}
  void ShowAd() {}

 private:
  LocalTime expireTime_;
  MaybeTime timeStartLoading_;
};

class AdmobBanner : public AdmobUnit {
 public:
  // A banner size as measured on its reference canvas, converted against the current screen height.
  class AdSizeEditor {
   public:
    AdSizeEditor(float width, float height, float canvasWidth, float canvasHeight)
        : width_(width), height_(height), canvasWidth_(canvasWidth), canvasHeight_(canvasHeight) {}
    static const AdSizeEditor Banner, MediumRectangle, IABBanner, Leaderboard, Adaptive;
    // The screen's width for a negative width.
    float WidthInPixel() const;
    float HeightInPixel() const;
    float ConvertDpToPixel(float p) const;
    float ConvertPixelToDp(float p) const;
    float canvasWidth() const { return canvasWidth_; }

   private:
    float width_, height_, canvasWidth_, canvasHeight_;
  };

  static constexpr std::chrono::seconds TIMEOUT_LOAD{60};
  AdmobBanner(AdmobManager* context, std::optional<Data::AdUnitValue> unit);
  AdUnitSize BannerSize() const { return unit_->size; }
  bool IsShowAfterLoaded() const { return unit_->isShowAfterLoaded; }
  bool IsShowing() const { return isShowing_; }
  void SetShowing(bool showing) { isShowing_ = showing; }  // the binding's show sets it
  void HideAd() { isShowing_ = false; }
  void DestroyAd() { isShowing_ = false; }
  static int ConvertPixelToDpInAdWorld(float size);
  static int ConvertDpToPixelInAdWorld(float size);
  // The binding's view, load, show and measured size (0 without it).
  void CreateBannerView() {}
  void LoadAd() {}
  void ShowAd() {}
  float GetBannerWidthInPixel() const { return 0; }
  float GetBannerHeightInPixel() const { return 0; }

 private:
  Data::AdUnitValue adUnitValueBackup_;
  MaybeTime timeStartLoading_;
  bool isShowing_ = false;
};

class AdmobInterstitial : public AdmobUnit {
 public:
  static constexpr std::chrono::seconds TIMEOUT_LOAD{90};
  AdmobInterstitial(AdmobManager* context, std::optional<Data::AdUnitValue> unit)
      : AdmobUnit(context, std::move(unit)) {}
  // The binding's load (which reports through the callback) and release.
  void LoadAd(bool /*isAutoShow*/, int /*timeOutLoad*/, const AdDoneCallback& /*callback*/) {}
  void DestroyAd() {}
  void ShowAd(const AdDoneCallback& callback);
  void LoadAndShow(int timeOutLoad, AdDoneCallback callback);
  float LastTimeShown = -99999.0f;

 private:
  AdDoneCallback onShowDoneCallBack_;
  std::mutex lockObject_;
};

class AdmobRewardedVideo : public AdmobUnit {
 public:
  static constexpr std::chrono::seconds TIMEOUT_LOAD{120};
  static constexpr std::chrono::seconds TIMEOUT_SHOW{45};
  AdmobRewardedVideo(AdmobManager* context, std::optional<Data::AdUnitValue> unit)
      : AdmobUnit(context, std::move(unit)) {}
  // The binding's load (which reports through the callback) and release.
  void LoadAd(bool /*isAutoShow*/, int /*timeOutLoad*/, const RewardDoneCallback& /*callback*/) {}
  void DestroyAd() {}
  void ShowAd(RewardDoneCallback callback) { onRewardDoneCallBack_ = std::move(callback); }
  void LoadAndShow(int timeOutLoad, RewardDoneCallback callback);
  float LastTimeShown = -99999.0f;

 private:
  RewardDoneCallback onRewardDoneCallBack_;
  std::mutex lockObject_;
};

class AdmobNative : public AdmobUnit {
 public:
  static constexpr std::chrono::seconds TIMEOUT_LOAD{90};
  AdmobNative(AdmobManager* context, std::optional<Data::AdUnitValue> unit);
  AdmobNative(const AdmobNative&) = delete;
  AdmobNative& operator=(const AdmobNative&) = delete;
  int TimeRefresh() const { return unit_ ? unit_->TimeRefresh() : 10; }
  void LoadAd();
  void ShowAd();
  void HideAd();
  void DestroyAd();
  void SwitchDisplayAd(bool isShow);
  bool isShowing() const { return isShowing_; }
  // The binding's ad loader and content.
  void CreateAdLoader() {}
  void FillNativeAd() {}

 private:
  void CreateNativeObject();

  engine::Ref<NativeAdBanner> nativeObject_;
  MaybeTime timeStartLoading_;
  MaybeTime lastTimeShow_;
  bool isLoaded_ = false;
  bool isShowing_ = false;
  bool isDestroyed_ = false;
  // Lives exactly as long as the record: the queued step that makes the view holds it weakly.
  std::shared_ptr<AdmobNative*> self_ = std::make_shared<AdmobNative*>(this);
};

}  // namespace Nerav
