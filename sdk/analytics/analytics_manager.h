// AnalyticsManager: the one door for analytics. It decides per call which back end gets an event (the
// analytics back end, the attribution back end, or both), starts both, sets the first-open user properties
// once both have started, and logs the session start (at launch and after a long absence) and the
// low-memory warning. It keeps no queue of its own: each back end holds events until it is ready.
#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/appsflyer_manager.h"
#include "sdk/analytics/firebase_manager.h"
#include "sdk/analytics/params.h"
#include "sdk/utility/callbacks.h"
#include "sdk/utility/single_instance.h"

namespace Nerav {

class AnalyticsManager : public SingleInstance<AnalyticsManager> {
 public:
  engine::Ref<FirebaseManager> firebaseManager;
  engine::Ref<AppsflyerManager> appsflyerManager;

  static inline bool FIREBASE_INIT = false;
  static inline bool APPSFLYER_INIT = false;

  // Firebase gets the event when isLogFirebase is true, or unset while isLogAll is true; AppsFlyer likewise.
  static void LogEvent(const std::string& eventName, const Params* paramValues = nullptr,
                       bool isLogAll = true, std::optional<bool> isLogFirebase = {},
                       std::optional<bool> isLogAppsflyer = {}, bool isParamHasNumber = false);
  static void LogEvent(const std::string& eventName, const std::string& paramName, ParamValue paramValue,
                       bool isLogAll = true, std::optional<bool> isLogFirebase = {},
                       std::optional<bool> isLogAppsflyer = {}, bool isParamHasNumber = false);
  static void LogAdEvent(const std::string& eventName, const Params* paramValues, bool isParamHasNumber);
  static void LogFirebaseEvent(const std::string& eventName, const std::string& paramName,
                               ParamValue paramValue, bool isParamHasNumber);
  static void LogFirebaseEvent(const std::string& eventName, const Params* paramValues,
                               bool isParamHasNumber);
  static void LogAdRevenue(double revenue, const std::string& currency, AdNetwork adPlatform,
                           const std::string& adSource, const std::string& adUnit,
                           const std::string& adFormat, const std::string& placement,
                           const std::string& countryCode, bool isLogFirebase, bool isLogAppsflyer);
  static void SetUserProperty(const std::string& key, const std::string& value);
  static bool IsInitialized();
  static void AddOnInitialized(Action callback);
  static bool IsEnable() { return true; }

  void Init(bool isStartAppsflyer);
  void StartAppsflyerSDK();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void Describe(engine::Fields& f) override;

  // Called by the engine's low-memory notification: logs the warning and, when the remote switch says so,
  // has the engine let go of the assets that nothing uses.
  void OnLowMemory();

 private:
  void CheckInit();
  void SetFirstUserProperties();
  static void LogSessionStart();

  bool isInitialized_ = false;
  ActionList onInitialized_;
  bool isPausedAtLeastOnce_ = false;
  float timePaused_ = -99999.0f;
};

}  // namespace Nerav
