// The local analytics, remote-configuration, attribution and social services: nothing leaves the machine.
// Events go to analytics.jsonl; remote values come from services.json; answers come after the configured
// latencies through the scheduler.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/local/analytics_log.h"
#include "sdk/local/local_scheduler.h"
#include "sdk/local/recent.h"
#include "sdk/local/services_config.h"
#include "sdk/services/analytics_service.h"
#include "sdk/services/attribution_service.h"

namespace Nerav {

// Holds the scheduler, log and config by reference and owns none of them, so all three must
// outlive it. The crash flag and the events kept in memory are its own state.
class LocalAnalytics final : public AnalyticsService {
 public:
  // One logged event with its name and parameters held by value, so an entry in events() stays
  // readable after the LogEvent call that made it has returned.
  struct LoggedEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };
  static constexpr size_t kEventsKept = 512;

  LocalAnalytics(LocalScheduler& scheduler, AnalyticsLog& log, const ServicesConfig& config);
  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  // Only stores the choice, which crashReportsFatal() reads back. It is false until someone sets
  // it.
  void SetCrashReportsFatal(bool fatal) override { crashReportsFatal_ = fatal; }
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  bool crashReportsFatal() const { return crashReportsFatal_; }
  // The latest events, oldest first, as they were logged.
  const std::deque<LoggedEvent>& events() const { return events_.items(); }

 private:
  LocalScheduler& scheduler_;
  AnalyticsLog& log_;
  const ServicesConfig& config_;
  bool crashReportsFatal_ = false;
  Recent<LoggedEvent> events_{kEventsKept};
};

// Keeps three separate maps: defaults, fetched values and active values. AllValues() copies
// active_ alone, so what sits only in defaults_ or fetched_ does not show there, and changing the
// returned map does not change the service.
class LocalRemoteConfig final : public RemoteConfigService {
 public:
  LocalRemoteConfig(LocalScheduler& scheduler, const ServicesConfig& config);
  void SetDefaults(const std::map<std::string, std::string>& defaults, std::function<void()> done) override;
  void Fetch(std::function<void(TaskStatus)> done) override;
  std::optional<LastFetchStatus> FetchInfo() const override { return fetchStatus_; }
  void Activate(std::function<void()> done) override;
  std::optional<std::string> Value(const std::string& key) const override;
  std::map<std::string, std::string> AllValues() const override { return active_; }

 private:
  LocalScheduler& scheduler_;
  const ServicesConfig& config_;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  // Starts as Pending rather than empty, so FetchInfo() has a status to give even before the first
  // Fetch.
  std::optional<LastFetchStatus> fetchStatus_ = LastFetchStatus::Pending;
};

// Takes the log but no scheduler, since none of its calls has a callback to answer later. The log
// is borrowed and must outlive the service.
class LocalAttribution final : public AttributionService {
 public:
  explicit LocalAttribution(AnalyticsLog& log) : log_(log) {}
  void SetDebugLog(bool debug) override { debug_ = debug; }
  void Init(const std::string& devKey, const std::string& appId, AttributionReceiver* receiver) override;
  void EnableTcfDataCollection(bool enable) override { tcf_ = enable; }
  void Start() override { started_ = true; }
  // Kept apart from started_: starting ad revenue does not make started() true, and Start() does
  // not set this flag.
  void StartAdRevenue() override { adRevenueStarted_ = true; }
  // Can switch debug on but not off: after SetDebugLog(true), a call with false gives true ||
  // false, which stays true. SetDebugLog overwrites the shared flag, so its false also clears what
  // this call switched on.
  void SetAdRevenueDebugLog(bool debug) override { debug_ = debug_ || debug; }
  void SendEvent(const std::string& name, const TextValues& values) override;
  void LogAdRevenue(const std::string& monetizationNetwork, int mediationCode, double revenue,
                    const std::string& currency, const TextValues& extras) override;
  void Log(const std::string& tag, const std::string& text) override;

  bool started() const { return started_; }
  // Tells whether a key was given without handing the key itself out.
  bool hasDevKey() const { return !devKey_.empty(); }

 private:
  AnalyticsLog& log_;
  std::string devKey_;  // kept for the service's own use, never written anywhere
  std::string appId_;
  bool debug_ = false;
  bool tcf_ = false;
  bool started_ = false;
  bool adRevenueStarted_ = false;
};

// Borrows the scheduler and config, which must outlive it. ActivateApp and
// SetAdvertiserIdCollection only set flags and do not look at initialized_, so they may come
// before or after Init. Advertiser id collection is off until asked for.
class LocalSocial final : public SocialService {
 public:
  LocalSocial(LocalScheduler& scheduler, const ServicesConfig& config)
      : scheduler_(scheduler), config_(config) {}
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> done, std::function<void(bool)> onHide) override;
  void ActivateApp() override { activated_ = true; }
  void SetAdvertiserIdCollection(bool enable) override { advertiserIdCollection_ = enable; }
  bool advertiserIdCollection() const { return advertiserIdCollection_; }

 private:
  LocalScheduler& scheduler_;
  const ServicesConfig& config_;
  bool initialized_ = false;
  bool activated_ = false;
  bool advertiserIdCollection_ = false;
  std::function<void(bool)> onHide_;
};

// Answers as the maker's plugin does on a phone: 50 dp, or 90 dp from a width of 728 dp.
class LocalBannerHeight final : public BannerHeightPlugin {
 public:
  // The bound is inclusive: 727 gives 50 and 728 gives 90. Orientation has no effect.
  float AdaptiveBannerHeight(int widthDp, bool /*isPortrait*/) override {
    return widthDp >= 728 ? 90.0f : 50.0f;
  }
};

}  // namespace Nerav
