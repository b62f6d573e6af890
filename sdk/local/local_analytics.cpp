/*
 * Plays the analytics, remote config, attribution and social services on the device, without a
 * network. Outcomes and delays come from the shared ServicesConfig, and most answers are passed to
 * the scheduler. Events go to the analytics log as lines marked with their provider. Remote values
 * move in steps, from defaults and fetched values into the active set, which is the one that reads
 * see.
 */
#include "sdk/local/local_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace Nerav {

LocalAnalytics::LocalAnalytics(LocalScheduler& scheduler, AnalyticsLog& log, const ServicesConfig& config)
    : scheduler_(scheduler), log_(log), config_(config) {}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
  // The outcome is fixed at the time of the call; only its delivery is delayed.
  const DependencyStatus status =
      config_.Fails("analytics") ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
  scheduler_.After(config_.analyticsLatency, [done = std::move(done), status] { done(status); });
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::json params = nlohmann::json::object();
  for (const AnalyticsParameter& p : parameters) {
    // Each value keeps its own JSON type, so numbers are not written as text. If a name occurs
    // twice, the later value wins in the log line, while events_ gets the full list.
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  }
  log_.Append("firebase", name, params);
  events_.Add({.name = name, .parameters = parameters});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  // Written as an event of its own in the log, but not added to events_.
  log_.Append("firebase", "set_user_property", {{"name", name}, {"value", value}});
}

LocalRemoteConfig::LocalRemoteConfig(LocalScheduler& scheduler, const ServicesConfig& config)
    : scheduler_(scheduler), config_(config) {}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, std::string>& defaults,
                                    std::function<void()> done) {
  defaults_ = defaults;
  // try_emplace keeps values that are already active, so setting defaults again does not undo an
  // activation.
  for (const auto& [key, value] : defaults_) active_.try_emplace(key, value);
  scheduler_.After(0, std::move(done));
}

// Offline, or told to fail, the fetch task completes with a failed last fetch, as the service does.
void LocalRemoteConfig::Fetch(std::function<void(TaskStatus)> done) {
  // The configuration is read when the task runs, so a change made during the delay still counts.
  // The object must outlive the scheduled task, which holds a plain this.
  scheduler_.After(config_.remoteConfigLatency, [this, done = std::move(done)] {
    if (config_.offline || config_.Fails("remoteFetch")) {
      fetchStatus_ = LastFetchStatus::Failure;
    } else {
      // Not visible to Value until Activate is called. A failed fetch leaves the previously
      // fetched values in place.
      fetched_ = config_.remote;
      fetchStatus_ = LastFetchStatus::Success;
    }
    done(TaskStatus::RanToCompletion);
  });
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
  // Rebuilt from the defaults, so a key gone from the fetched set returns to its default. Defaults
  // a=1, b=2 with b=3 fetched give a=1, b=3.
  active_ = defaults_;
  for (const auto& [key, value] : fetched_) active_[key] = value;
  scheduler_.After(0, std::move(done));
}

std::optional<std::string> LocalRemoteConfig::Value(const std::string& key) const {
  auto it = active_.find(key);
  if (it == active_.end()) return std::nullopt;
  return it->second;
}

void LocalAttribution::Init(const std::string& devKey, const std::string& appId,
                            AttributionReceiver* receiver) {
  devKey_ = devKey;
  appId_ = appId;
  // The receiver is called before Init returns, so it must be ready to take the data by then.
  if (receiver) receiver->onConversionDataSuccess(R"({"af_status":"Organic","is_first_launch":true})");
}

void LocalAttribution::SendEvent(const std::string& name, const TextValues& values) {
  nlohmann::json params = nlohmann::json::object();
  for (const auto& [key, value] : values) params[key] = value;
  log_.Append("appsflyer", name, params);
}

void LocalAttribution::LogAdRevenue(const std::string& monetizationNetwork, int mediationCode, double revenue,
                                    const std::string& currency, const TextValues& extras) {
  nlohmann::json params{{"monetizationNetwork", monetizationNetwork},
                        {"mediationNetwork", mediationCode},
                        {"revenue", revenue},
                        {"currency", currency}};
  // Extras are written last, so one named "currency" or "revenue" replaces the value set above.
  for (const auto& [key, value] : extras) params[key] = value;
  log_.Append("appsflyer", "ad_revenue", params);
}

void LocalAttribution::Log(const std::string& tag, const std::string& text) {
  engine::log::Info("[Attribution] {}: {}", tag, text);
}

void LocalSocial::Init(std::function<void()> done, std::function<void(bool)> onHide) {
  onHide_ = std::move(onHide);
  scheduler_.After(config_.socialLatency, [this, done = std::move(done)] {
    // Set before done runs, so the callback already finds the service initialized.
    initialized_ = true;
    done();
  });
}

}  // namespace Nerav
