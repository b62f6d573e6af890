// AdsManager: the one door through which the game reaches advertising. Each operation routes to the adapter
// the settings name (AppLovin works; AdMob has empty advertising operations; IronSource only reports ready).
// It starts the adapters, keeps the advertising counters, answers the banner height in canvas units, hides
// what remove-ads removes, and shows an app-open ad behind a loading curtain on return from the background.
#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "sdk/config/sdk_settings.h"
#include "sdk/utility/callbacks.h"
#include "sdk/utility/single_instance.h"

namespace Nerav {

class AdmobManager;
class ApplovinManager;
class IronsourceManager;
class NativeAdAdmob;
class PlayLoading;
class BannerBackground;

class AdsManager : public SingleInstance<AdsManager> {
 public:
  engine::Ref<SdkSettings> sdkSettings;
  engine::Ref<AdmobManager> admobManager;
  engine::Ref<IronsourceManager> ironsourceManager;
  engine::Ref<ApplovinManager> applovinManager;
  engine::Ref<engine::Transform> neravCanvas;
  engine::Ref<engine::Transform> neravCanvasUI;
  engine::Ref<engine::GameObject> nativeBannerLanscapePrefab;
  engine::Ref<engine::GameObject> nativeBannerPortraitPrefab;
  std::shared_ptr<const engine::Texture> textureNoAdIcon;
  engine::Ref<Nerav::BannerBackground> bannerBackground;

  static inline bool ADMOB_INIT = true;
  static inline bool IRONSOURCE_INT = true;
  static inline bool APPLOVIN_INIT = true;

  static bool IsInitialized() { return ADMOB_INIT && IRONSOURCE_INT && APPLOVIN_INIT; }
  static bool IsEnable();
  static void AddOnInitialized(Action callback);
  static void AddOnRewardShowDone(Action callback);
  // The reward-shown callbacks, or none without a live instance.
  static ActionList* OnRewardShowDone();
  static engine::Ref<engine::GameObject> NativeBannerPrefab();
  static engine::Transform* NeravCanvas();
  static engine::Transform* NeravCanvasUI();
  static Nerav::BannerBackground* BannerBackground();
  static std::shared_ptr<const engine::Texture> TextureNoAdIcon();
  static float LastTimeCallShowFullScreenAd();
  static void SetLastTimeCallShowFullScreenAd(float time);
  static bool IsCanShowPopupOpenAd();
  static void SetIsCanShowPopupOpenAd(bool value);
  static void UpdateAdRemoveStatus();
  // The banner area's height in canvas units: dp to pixels, the safe area's bottom inset, capped at 15 % of
  // the screen, over the canvas scale factor.
  static float GetBannerHeight(AdUnitSize adSize, float scaleFactor, bool ignoreSafeY);
  static void OnFullAdShowSuccess();
  static void OnRewardAdShowSuccess();

  struct OpenAd {
    static bool IsLoading();
    static bool IsLoaded();
    static void Load(bool isAutoShow = false);
    static void Show();
  };
  struct BannerAllSize {
    static void PauseShowing();
    static void UnpauseShowing();
  };
  struct MREC {
    static void Load(const std::string& adName = "");
    static void Show(const std::string& adName = "");
    static void Hide(const std::string& adName = "");
    static void HideAll();
  };
  struct Banner {
    static void Load(const std::string& adName = "");
    static void Show(const std::string& adName = "");
    static void Hide(const std::string& adName = "");
    static void HideAll();
  };
  struct Interstitial {
    static bool IsLoaded() { return CheckIsLoaded(""); }
    static bool CheckIsLoaded(const std::string& adName);
    static void Load(const std::string& adName = "");
    static void Show(const std::string& adName = "", AdDoneCallback onDoneCallBack = {});
    static void LoadAndShow(const std::string& adName, int timeOutLoad, AdDoneCallback onDoneCallBack);
    static float GetShowTimeElapsed();
  };
  struct VideoReward {
    static bool IsLoaded() { return CheckIsLoaded(""); }
    static bool CheckIsLoaded(const std::string& adName);
    static void Load(const std::string& adName = "");
    static void Show(const std::string& adName = "", RewardDoneCallback onRewardDoneCallBack = {});
    static void LoadAndShow(const std::string& adName, int timeOutLoad,
                            RewardDoneCallback onRewardDoneCallBack);
    static float GetShowTimeElapsed();
  };
  struct Native {
    static void Load(const std::string& adName);
    static void Show(const std::string& adName);
    static void Hide(const std::string& adName);
    static void HideAll();
    static void RegisterNativeAdmobCustom(NativeAdAdmob& nativeAd);
    static void UnregisterNativeAdmobCustom(NativeAdAdmob& nativeAd);
  };

  void Init(Action onInitialized = {});
  void CheckInit();

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void Describe(engine::Fields& f) override;

  bool isUseAdmob() const { return isUseAdmob_; }
  bool isUseIronsource() const { return isUseIronsource_; }
  bool isUseApplovin() const { return isUseApplovin_; }
  bool isResumeRoutineRunning() const { return isCoroutineLoadShowOpenAdRunning_; }
  PlayLoading* playLoading() const;

 private:
  void OnReturnFromBackground();
  engine::Routine LoadShowOpenAd();

  ActionList onInitialized_;
  ActionList onRewardShowDone_;
  bool isUseAdmob_ = false;
  bool isUseIronsource_ = false;
  bool isUseApplovin_ = false;
  float lastTimeCallShowFullScreenAd_ = -99999.0f;
  engine::Ref<PlayLoading> playLoading_;
  bool isCanShowPopupOpenAd_ = false;
  float pauseBeginTime_ = 0;
  bool isCoroutineLoadShowOpenAdRunning_ = false;
};

}  // namespace Nerav
