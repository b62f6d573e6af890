// Services: the outside services the SDK talks to, one narrow interface each. The app installs one set
// (the local stand-ins, or real bindings) before the SDK's scene object is made; the newest set made is
// current, and the previous one comes back when it goes.
//
//   Nerav::LocalServices services(world, dataFolder);   // installs itself
//   Nerav::Services::Current().mediation().Load(...);
#pragma once

#include <memory>

#include "sdk/services/analytics_service.h"
#include "sdk/services/attribution_service.h"
#include "sdk/services/billing_service.h"
#include "sdk/services/mediation_service.h"
#include "sdk/services/preferences.h"

namespace Nerav {

class Services {
 public:
  Services();
  virtual ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  static Services& Current();
  static bool HasCurrent();

  Preferences& prefs() const { return *prefs_; }
  MediationService& mediation() const { return *mediation_; }
  AnalyticsService& analytics() const { return *analytics_; }
  RemoteConfigService& remoteConfig() const { return *remoteConfig_; }
  AttributionService& attribution() const { return *attribution_; }
  SocialService& social() const { return *social_; }
  BillingService& billing() const { return *billing_; }
  BannerHeightPlugin& bannerHeight() const { return *bannerHeight_; }

  void Set(std::unique_ptr<Preferences> s) { prefs_ = std::move(s); }
  void Set(std::unique_ptr<MediationService> s) { mediation_ = std::move(s); }
  void Set(std::unique_ptr<AnalyticsService> s) { analytics_ = std::move(s); }
  void Set(std::unique_ptr<RemoteConfigService> s) { remoteConfig_ = std::move(s); }
  void Set(std::unique_ptr<AttributionService> s) { attribution_ = std::move(s); }
  void Set(std::unique_ptr<SocialService> s) { social_ = std::move(s); }
  void Set(std::unique_ptr<BillingService> s) { billing_ = std::move(s); }
  void Set(std::unique_ptr<BannerHeightPlugin> s) { bannerHeight_ = std::move(s); }

 private:
  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<MediationService> mediation_;
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<RemoteConfigService> remoteConfig_;
  std::unique_ptr<AttributionService> attribution_;
  std::unique_ptr<SocialService> social_;
  std::unique_ptr<BillingService> billing_;
  std::unique_ptr<BannerHeightPlugin> bannerHeight_;
  Services* previous_ = nullptr;
};

}  // namespace Nerav
