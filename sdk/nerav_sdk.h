// NeravSDK: the root of the services SDK, on the SDK's persistent scene object beside its managers. It
// records the first open of the installation and starts the services in a fixed order: purchases,
// analytics, remote configuration, advertising and the social SDK, holding advertising and attribution back
// while a tracking or consent answer is pending. ATTrackingManager and GoogleCMPManager answer at once on
// this platform: tracking is authorised and consent sufficient.
#pragma once

#include <string>

#include "engine/core/delegate_list.h"
#include "engine/core/enum_names.h"
#include "sdk/utility/callbacks.h"
#include "sdk/utility/single_instance.h"

namespace Nerav {

class AnalyticsManager;
class AdsManager;
class RemoteConfig;
class IAPManager;
class FacebookManager;
class ATTrackingManager;
class GoogleCMPManager;

class NeravSDK : public SingleInstance<NeravSDK> {
 public:
  static constexpr float MIN_REAL_TIME_FROM_START = -99999.0f;

  bool autoInit = true;
  bool autoATT = true;
  bool autoCMP = true;
  bool autoNotification = false;
  engine::Ref<AnalyticsManager> analyticsManager;
  engine::Ref<AdsManager> adsManager;
  engine::Ref<ATTrackingManager> atTrackingManager;
  engine::Ref<GoogleCMPManager> googleCMPManager;
  engine::Ref<RemoteConfig> remoteConfig;
  engine::Ref<IAPManager> iapManager;
  engine::Ref<FacebookManager> facebookManager;

  static bool IsFirstOpen();
  static void InitSDK();
  // The app's version text, as the first open records it.
  static std::string AppVersion();

  void InitUserData();
  void OnRequestATTrackingComplete();
  void OnGoogleCMPComplete(const std::string* errMessage);

  void Awake() override;
  void Start() override;
  void Describe(engine::Fields& f) override;

 private:
  bool isFirstOpen_ = false;
};

ENGINE_ENUM(ATTrackingStatus, int32_t, NOT_SUPPORTED = -1, DENIED = 0, AUTHORIZED = 1, NOT_DETERMINED = 2,
            RESTRICTED = 3)

class ATTrackingManager : public SingleInstance<ATTrackingManager> {
 public:
  using Status = ATTrackingStatus;

  static Status GetAuthorizationTrackingStatus();
  static void AddOnRequestATTrackingComplete(Action callback);
  // Appends the callback and runs the whole list at once; the list is never cleared.
  void RequestATTracking(Action callback = {});

  void Awake() override { ClaimInstance(); }

  // What this platform answers; a platform that asks the user would answer NOT_DETERMINED first.
  static inline Status platformStatus = Status::AUTHORIZED;

 private:
  ActionList onRequestATTrackingComplete_;
};

class GoogleCMPManager : public SingleInstance<GoogleCMPManager> {
 public:
  using ConsentCallback = engine::Delegate<void(const std::string*)>;

  static bool CanRequestAds() { return platformCanRequestAds; }
  static bool IsEnable() { return false; }
  void AddOnComplete(ConsentCallback callback) { onComplete_.Add(std::move(callback)); }
  void GatherConsent(ConsentCallback callback = {});
  void ShowPrivacyOptionsForm(const ConsentCallback& callback);
  bool IsNeedEnablePrivacyButton() const { return false; }

  void Awake() override { ClaimInstance(); }

  static inline bool platformCanRequestAds = true;

 private:
  engine::DelegateList<const std::string*> onComplete_;
};

}  // namespace Nerav
