/*
 * Wires the local services together and drives them. The config, scheduler and log are made first,
 * because the services built in the constructor body keep references to them. Each service goes to
 * the base class, which owns it, while a raw pointer keeps its concrete type at hand. A hook in
 * the input phase then runs whatever work is due.
 */
#include "sdk/local/local_services.h"

#include "engine/engine.h"
#include "sdk/services/engine_preferences.h"
#include "sdk/utility/sdk_utils.h"

namespace Nerav {
namespace {

// Installs the service under its interface and keeps a typed handle to it.
template <class Interface, class T>
T* Keep(Services& services, std::unique_ptr<T> service) {
  // Taken before the move, which leaves the smart pointer empty. The handle is valid only while
  // the services keep this object installed.
  T* raw = service.get();
  services.Set(std::unique_ptr<Interface>(std::move(service)));
  return raw;
}

}  // namespace

LocalServices::LocalServices(engine::World& world, const std::filesystem::path& dataFolder,
                             std::unique_ptr<Preferences> prefs)
    : config_(std::make_unique<ServicesConfig>(ServicesConfig::Load(dataFolder / "services.json"))),
      scheduler_(std::make_shared<LocalScheduler>()),
      log_(std::make_unique<AnalyticsLog>(dataFolder)) {
  Set(prefs ? std::move(prefs) : std::make_unique<EnginePreferences>(engine::Engine::Current().prefs()));
  mediation_ = Keep<MediationService>(*this, std::make_unique<LocalMediation>(*scheduler_, *config_));
  analytics_ = Keep<AnalyticsService>(*this, std::make_unique<LocalAnalytics>(*scheduler_, *log_, *config_));
  Keep<RemoteConfigService>(*this, std::make_unique<LocalRemoteConfig>(*scheduler_, *config_));
  attribution_ = Keep<AttributionService>(*this, std::make_unique<LocalAttribution>(*log_));
  social_ = Keep<SocialService>(*this, std::make_unique<LocalSocial>(*scheduler_, *config_));
  billing_ = Keep<BillingService>(*this, std::make_unique<LocalBilling>(*scheduler_, *config_, dataFolder));
  Keep<BannerHeightPlugin>(*this, std::make_unique<LocalBannerHeight>());

  // The world keeps its hooks for its whole life; this one goes quiet once the services are gone.
  std::weak_ptr<LocalScheduler> scheduler = scheduler_;
  // Captures the weak pointer and not this, so the hook does not keep the scheduler alive. The
  // lock holds it for the length of one RunDue.
  world.AddPhaseHook(engine::Phase::Input, [scheduler] {
    if (auto live = scheduler.lock()) live->RunDue(Utilities::SdkUtils::Now());
  });
}

// Ends the scheduler ahead of the other members: queued work that points at the services is
// dropped with it, and the hook finds nothing to lock.
LocalServices::~LocalServices() { scheduler_.reset(); }

}  // namespace Nerav
