// LocalServices: the set of local stand-ins the shipped game and the tests run on. It reads services.json
// from the data folder, answers through a scheduler ticked at the start of every frame, writes analytics to
// analytics.jsonl and keeps open purchases on disk. Nothing leaves the machine. It installs itself as the
// current services on construction.
//
//   Nerav::LocalServices services(engine.world(), engine.platform().folders.data);
#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/world.h"
#include "sdk/local/analytics_log.h"
#include "sdk/local/local_analytics.h"
#include "sdk/local/local_billing.h"
#include "sdk/local/local_mediation.h"
#include "sdk/local/local_scheduler.h"
#include "sdk/local/services_config.h"
#include "sdk/services/services.h"

namespace Nerav {

class LocalServices final : public Services {
 public:
  // Without a preferences store of its own, the SDK keeps its preferences in the running engine's store.
  LocalServices(engine::World& world, const std::filesystem::path& dataFolder,
                std::unique_ptr<Preferences> prefs = nullptr);
  ~LocalServices() override;

  const ServicesConfig& config() const { return *config_; }
  LocalScheduler& scheduler() { return *scheduler_; }
  LocalMediation& localMediation() { return *mediation_; }
  LocalBilling& localBilling() { return *billing_; }
  LocalAnalytics& localAnalytics() { return *analytics_; }
  LocalAttribution& localAttribution() { return *attribution_; }
  LocalSocial& localSocial() { return *social_; }
  AnalyticsLog& analyticsLog() { return *log_; }

 private:
  std::unique_ptr<ServicesConfig> config_;
  std::shared_ptr<LocalScheduler> scheduler_;
  std::unique_ptr<AnalyticsLog> log_;
  LocalMediation* mediation_ = nullptr;
  LocalBilling* billing_ = nullptr;
  LocalAnalytics* analytics_ = nullptr;
  LocalAttribution* attribution_ = nullptr;
  LocalSocial* social_ = nullptr;
};

}  // namespace Nerav
