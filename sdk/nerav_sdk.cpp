/*
 * Starts the SDK's managers and resumes the ones that had to wait for a tracking or consent
 * answer. Start leads to InitSDK, which either starts advertising at once or asks first; the
 * answers then pass through OnRequestATTrackingComplete and OnGoogleCMPComplete, where advertising
 * and attribution begin. Both permission managers run their callbacks inside the request itself,
 * so that chain can finish before InitSDK returns.
 */
#include "sdk/nerav_sdk.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/assets/fields.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/facebook_manager.h"
#include "sdk/config/keys.h"
#include "sdk/config/remote_config.h"
#include "sdk/purchases/iap_manager.h"
#include "sdk/services/services.h"
#include "sdk/utility/nerav_logger.h"
#include "sdk/utility/sdk_timer.h"

namespace Nerav {
namespace {

using Utilities::NeravLogger;

// UTC keeps the text independent of the device's time zone. tm_year counts from 1900 and tm_mon
// from 0, hence the offsets; the padding makes month and day two digits each.
std::string TodayUtc() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  return fmt::format("{:04}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
}

}  // namespace

void NeravSDK::Describe(engine::Fields& f) {
  f("autoInit", autoInit)("autoATT", autoATT)("autoCMP", autoCMP)("autoNotification", autoNotification);
  f("analyticsManager", analyticsManager)("adsManager", adsManager)("atTrackingManager", atTrackingManager);
  f("googleCMPManager", googleCMPManager)("remoteConfig", remoteConfig)("iapManager", iapManager);
  f("facebookManager", facebookManager);
}

std::string NeravSDK::AppVersion() { return TOZZLE_APP_VERSION; }

// Gives false as well when there is no instance.
bool NeravSDK::IsFirstOpen() { return Instance() && Instance()->isFirstOpen_; }

void NeravSDK::Awake() {
  if (!ClaimInstance()) return;
  // Must come before InitUserData, which writes this very key; the other way round, no run would
  // count as the first open.
  isFirstOpen_ = !Services::Current().prefs().HasKey(Keys::Prefs::UserPropFirstOpenDate);
  InitUserData();
}

void NeravSDK::Start() {
  if (autoInit) InitSDK();
}

// The two keys are checked apart: an installation that has one of them gets only the other.
void NeravSDK::InitUserData() {
  Preferences& prefs = Services::Current().prefs();
  if (!prefs.HasKey(Keys::Prefs::UserPropFirstOpenDate))
    prefs.SetString(Keys::Prefs::UserPropFirstOpenDate, TodayUtc());
  if (!prefs.HasKey(Keys::Prefs::UserPropFirstOpenVersion)) {
    prefs.SetString(Keys::Prefs::UserPropFirstOpenVersion, AppVersion());
  }
}

void NeravSDK::InitSDK() {
  NeravSDK* self = Instance();
  if (!self) return;
  // Only an undetermined status is worth waiting for; a refusal is an answer too and does not hold
  // anything back.
  const bool needATT = self->autoATT && ATTrackingManager::GetAuthorizationTrackingStatus() ==
                                            ATTrackingStatus::NOT_DETERMINED;
  const bool needCMP = self->autoCMP && !GoogleCMPManager::CanRequestAds();
  const bool wait = needATT || needCMP;
  if (self->iapManager) self->iapManager->Init();
  // While an answer is pending this passes false, and StartAppsflyerSDK follows later from
  // OnGoogleCMPComplete.
  if (self->analyticsManager) self->analyticsManager->Init(!wait);
  if (self->remoteConfig) self->remoteConfig->Init();
  if (!wait && self->adsManager) self->adsManager->Init();
  if (self->facebookManager) self->facebookManager->Init();
  if (needATT) {
    if (self->atTrackingManager) {
      self->atTrackingManager->RequestATTracking(Action(self, &NeravSDK::OnRequestATTrackingComplete));
    }
    // Consent is not requested here even if needed: OnRequestATTrackingComplete goes on to it, so
    // the two questions come one after the other.
    return;
  }
  if (needCMP && self->googleCMPManager) {
    self->googleCMPManager->GatherConsent(
        GoogleCMPManager::ConsentCallback(self, &NeravSDK::OnGoogleCMPComplete));
  }
}

void NeravSDK::OnRequestATTrackingComplete() {
  if (GoogleCMPManager::CanRequestAds()) {
    // No consent has to be gathered, so the chain goes straight to its last step, with null for no
    // error.
    OnGoogleCMPComplete(nullptr);
  } else if (googleCMPManager) {
    googleCMPManager->GatherConsent(GoogleCMPManager::ConsentCallback(this, &NeravSDK::OnGoogleCMPComplete));
  }
  // The timer holds its own Ref instead of this and tests it when it fires, so a manager that is
  // unset or gone by then is skipped. The status is read at that moment, not now.
  const engine::Ref<FacebookManager> facebook = facebookManager;
  Timer::Delay(0.5f, [facebook] {
    if (facebook)
      facebook->SetIDFA(ATTrackingManager::GetAuthorizationTrackingStatus() == ATTrackingStatus::AUTHORIZED);
  });
}

// A consent error does not stop anything.
void NeravSDK::OnGoogleCMPComplete(const std::string* /*errMessage*/) {
  if (adsManager) adsManager->Init();
  if (analyticsManager) analyticsManager->StartAppsflyerSDK();
}

ATTrackingStatus ATTrackingManager::GetAuthorizationTrackingStatus() { return platformStatus; }

void ATTrackingManager::AddOnRequestATTrackingComplete(Action callback) {
  if (ATTrackingManager* self = Instance()) self->onRequestATTrackingComplete_.Add(std::move(callback));
}

void ATTrackingManager::RequestATTracking(Action callback) {
  // Added before the list runs, so the caller's own callback is part of this same call.
  if (callback) onRequestATTrackingComplete_.Add(std::move(callback));
  if (!onRequestATTrackingComplete_.Empty()) onRequestATTrackingComplete_.Invoke();
}

// The callback stays in the list after the run, so a later call runs it again beside the new one.
void GoogleCMPManager::GatherConsent(ConsentCallback callback) {
  if (callback) onComplete_.Add(std::move(callback));
  NeravLogger::Log("GoogleCMPManager: Gathering consent.");
  NeravLogger::Log("GoogleCMPManager: Editor: Consent Form success");
  if (!onComplete_.Empty()) onComplete_.Invoke(nullptr);
}

// Answers the given callback alone; the listeners in onComplete_ are not run.
void GoogleCMPManager::ShowPrivacyOptionsForm(const ConsentCallback& callback) {
  NeravLogger::Log("GoogleCMPManager: Editor: Consent Form Privacy success");
  callback(nullptr);
}

}  // namespace Nerav
