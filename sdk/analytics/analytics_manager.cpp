/*
 * Routes events, revenue and user properties to the two back ends through static methods that look
 * up the live instance, and do nothing when there is none. Init starts both back ends, whose
 * callbacks each set a static flag and meet in CheckInit, which finishes the start once both flags
 * are true. The scene steps add events of their own: a session start at launch or after a long
 * pause, and a low-memory warning.
 */
#include "sdk/analytics/analytics_manager.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/platform/app_events.h"
#include "engine/scene/world.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/config/keys.h"
#include "sdk/config/remote_config.h"
#include "sdk/nerav_sdk.h"
#include "sdk/services/services.h"
#include "sdk/utility/nerav_logger.h"
#include "sdk/utility/sdk_utils.h"

namespace Nerav {
namespace {

using Utilities::NeravLogger;
using Utilities::SdkUtils;

// Null when no manager is live, so callers test the result before using it.
AnalyticsManager* Live() { return AnalyticsManager::Instance(); }

}  // namespace

void AnalyticsManager::Describe(engine::Fields& f) {
  f("firebaseManager", firebaseManager)("appsflyerManager", appsflyerManager);
}

void AnalyticsManager::Awake() {
  // When the claim is refused the shared flags are left alone, so they keep what the live instance
  // has reached.
  if (!ClaimInstance()) return;
  FIREBASE_INIT = false;  // per run: a new engine starts its services anew
  APPSFLYER_INIT = false;
  isPausedAtLeastOnce_ = false;
  timePaused_ = -99999.0f;
}

void AnalyticsManager::Start() {
  engine::AppEvents::Get().lowMemory.Add(engine::Delegate<void()>(this, &AnalyticsManager::OnLowMemory));
  LogSessionStart();  // the analytics back end holds it until it is ready
}

void AnalyticsManager::OnDestroy() {
  // Built from the same object and method as in Start, so that it matches the delegate added
  // there.
  engine::AppEvents::Get().lowMemory.Remove(engine::Delegate<void()>(this, &AnalyticsManager::OnLowMemory));
}

void AnalyticsManager::LogEvent(const std::string& eventName, const Params* paramValues, bool isLogAll,
                                std::optional<bool> isLogFirebase, std::optional<bool> isLogAppsflyer,
                                bool isParamHasNumber) {
  AnalyticsManager* self = Live();
  if (!self) return;
  // An explicit choice beats isLogAll, and an unset one follows it. With isLogAll false,
  // isLogFirebase true and isLogAppsflyer unset, the first test passes and the second fails, so
  // only Firebase gets the event.
  if (isLogFirebase.value_or(isLogAll) && self->firebaseManager) {
    self->firebaseManager->LogEvent(eventName, paramValues, isParamHasNumber);
  }
  if (isLogAppsflyer.value_or(isLogAll) && self->appsflyerManager) {
    self->appsflyerManager->LogEvent(eventName, paramValues);
  }
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName,
                                ParamValue paramValue, bool isLogAll, std::optional<bool> isLogFirebase,
                                std::optional<bool> isLogAppsflyer, bool isParamHasNumber) {
  Params params;
  // The set lives only until this call returns, so a back end that holds the event back has to
  // copy it.
  params.Set(paramName, std::move(paramValue));
  LogEvent(eventName, &params, isLogAll, isLogFirebase, isLogAppsflyer, isParamHasNumber);
}

void AnalyticsManager::LogAdEvent(const std::string& eventName, const Params* paramValues,
                                  bool isParamHasNumber) {
  // False for isLogAll with AppsFlyer left unset keeps the event to Firebase.
  LogEvent(eventName, paramValues, false, true, std::nullopt, isParamHasNumber);
}

void AnalyticsManager::LogFirebaseEvent(const std::string& eventName, const std::string& paramName,
                                        ParamValue paramValue, bool isParamHasNumber) {
  LogEvent(eventName, paramName, std::move(paramValue), false, true, std::nullopt, isParamHasNumber);
}

void AnalyticsManager::LogFirebaseEvent(const std::string& eventName, const Params* paramValues,
                                        bool isParamHasNumber) {
  LogEvent(eventName, paramValues, false, true, std::nullopt, isParamHasNumber);
}

void AnalyticsManager::LogAdRevenue(double revenue, const std::string& currency, AdNetwork adPlatform,
                                    const std::string& adSource, const std::string& adUnit,
                                    const std::string& adFormat, const std::string& placement,
                                    const std::string& countryCode, bool isLogFirebase, bool isLogAppsflyer) {
  AnalyticsManager* self = Live();
  if (!self) return;
  if (isLogFirebase && self->firebaseManager) {
    self->firebaseManager->LogAdRevenue(revenue, currency, adPlatform, adSource, adUnit, adFormat);
  }
  if (isLogAppsflyer && self->appsflyerManager) {
    self->appsflyerManager->LogAdRevenue(adSource, adPlatform, revenue, currency, adUnit, adFormat, placement,
                                         countryCode);
  }
}

void AnalyticsManager::SetUserProperty(const std::string& key, const std::string& value) {
  if (AnalyticsManager* self = Live(); self && self->firebaseManager) {
    self->firebaseManager->SetUserProperty(key, value);
  }
}

bool AnalyticsManager::IsInitialized() { return Live() && Live()->isInitialized_; }

void AnalyticsManager::AddOnInitialized(Action callback) {
  if (AnalyticsManager* self = Live()) self->onInitialized_.Add(std::move(callback));
}

void AnalyticsManager::Init(bool isStartAppsflyer) {
  NeravLogger::Log("AnalyticsManager: Initializing");
  // Both references are needed to become ready: a missing manager gets no callback here, so its
  // flag is not set and CheckInit keeps waiting.
  if (firebaseManager) {
    firebaseManager->Init(Action::Bind(*this, [this] {
      FIREBASE_INIT = true;
      CheckInit();
    }));
  }
  if (appsflyerManager) {
    // This manager answers before its Init returns, so CheckInit may already complete inside this
    // call if Firebase was ready first.
    appsflyerManager->Init(isStartAppsflyer, Action::Bind(*this, [this] {
                             APPSFLYER_INIT = true;
                             CheckInit();
                           }));
  }
}

void AnalyticsManager::StartAppsflyerSDK() {
  if (appsflyerManager) appsflyerManager->StartSDK();
}

// Works in whichever order the back ends finish, since the first to arrive finds the other flag
// still false and stops. A callback that comes again after both are set repeats the steps below.
void AnalyticsManager::CheckInit() {
  isInitialized_ = FIREBASE_INIT && APPSFLYER_INIT;
  if (!isInitialized_) return;
  NeravLogger::Log("AnalyticsManager: Initialized");
  // Set ahead of the callbacks, so that events logged by a listener come after the user
  // properties.
  SetFirstUserProperties();
  onInitialized_.Invoke();
}

void AnalyticsManager::SetFirstUserProperties() {
  if (!NeravSDK::IsFirstOpen()) return;
  Preferences& prefs = Services::Current().prefs();
  const std::string date = prefs.GetString(Keys::Prefs::UserPropFirstOpenDate);
  const std::string version = prefs.GetString(Keys::Prefs::UserPropFirstOpenVersion);
  // A value that was not stored reads as empty and is skipped, so no blank property is sent.
  if (!date.empty()) SetUserProperty(std::string(Keys::UserProperty::FirstOpenDate), date);
  if (!version.empty()) SetUserProperty(std::string(Keys::UserProperty::FirstOpenVersion), version);
}

void AnalyticsManager::LogSessionStart() {
  const std::string status = std::string("internet_") + (SdkUtils::IsReachable() ? "on" : "off");
  LogEvent(std::string(Keys::Event::AppSessionStart), "status", status, false, true);
}

void AnalyticsManager::OnApplicationPause(bool paused) {
  const float now = SdkUtils::Now();
  if (paused) {
    isPausedAtLeastOnce_ = true;
    timePaused_ = now;
    return;
  }
  // The first test rules out the starting value of -99999, so a resume with no pause before it
  // logs nothing. With a limit of 1800, a pause at 100 and a resume at 2000 give 1900 and log a
  // new session; a resume at 1000 gives 900 and does not.
  if (timePaused_ > 0 && now - timePaused_ > static_cast<float>(DataSdkManager::SESSION_TIME_OUT())) {
    LogSessionStart();
  }
}

void AnalyticsManager::OnLowMemory() {
  Params params;
  // Tells whether the app has been paused at least once in this run, not whether it is paused now.
  params.Set("status", fmt::format("app_pause_{}", isPausedAtLeastOnce_ ? "True" : "False"))
      .Set("duration", SdkUtils::Now());
  LogEvent(std::string(Keys::Event::AppLowMemory), &params, false, true);
  // The default is false, so without a remote value the assets stay loaded.
  if (RemoteConfig::GetBoolean(std::string(Keys::RemoteConfig::AppUnloadUnusedAssetsOnLowMemory), false)) {
    if (engine::Assets::HasCurrent()) engine::Assets::Current().UnloadUnusedAssets();
  }
}

}  // namespace Nerav
