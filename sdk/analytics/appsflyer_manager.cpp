/*
 * Feeds the attribution service and holds events back until it is started. Init sets the service
 * up and may start it at once; otherwise StartSDK does so later, and both go through StartService,
 * which sets isStarted_ and sends the queued events. LogEvent chooses between sending and queueing
 * by that flag, while ad revenue is never queued.
 */
#include "sdk/analytics/appsflyer_manager.h"

#include <fmt/format.h>

#include "sdk/config/data_sdk_manager.h"
#include "sdk/services/services.h"
#include "sdk/utility/nerav_logger.h"

namespace Nerav {
namespace {

using Utilities::NeravLogger;

AttributionService& Service() { return Services::Current().attribution(); }

// The service's codes of the mediation networks; 12 is its custom mediation.
int MediationCode(AdNetwork network) {
  switch (network) {
    case AdNetwork::Admob:
    case AdNetwork::Ironsource:
    case AdNetwork::Applovin:
      // The cast relies on these three enumerators having the service's codes as their values, so
      // renumbering AdNetwork would change what is reported.
      return static_cast<int>(network);
    default:
      return 12;
  }
}

}  // namespace

void AppsflyerManager::Init(bool isStartSDK, Action onInitialized, Action onStartSuccess) {
  if (onInitialized) onInitialized_.Add(std::move(onInitialized));
  // Stored even when the service is not started here, in which case it waits for StartSDK.
  if (onStartSuccess) onStartSuccess_.Add(std::move(onStartSuccess));
  NeravLogger::Log("AppsflyerManager: Initializing");
  Service().SetDebugLog(DataSdkManager::APPSFLYER_IS_DEBUG());
  Service().Init(DataSdkManager::APPSFLYER_DEV_KEY(), DataSdkManager::APPSFLYER_APP_ID(), this);
  Service().EnableTcfDataCollection(true);
  NeravLogger::Log("AppsflyerManager: Initialized");
  // Set before the callbacks run, so a listener that asks already sees the manager as initialised.
  isInitialized_ = true;
  if (isStartSDK) {
    NeravLogger::Log("AppsflyerManager: Auto starting SDK");
    // Starts before onInitialized_ is invoked, so events logged by those callbacks are sent
    // directly and follow the queued ones.
    StartService();
  }
  onInitialized_.Invoke();
  if (isStartSDK) onStartSuccess_.Invoke();
}

void AppsflyerManager::StartSDK(Action onStartSuccess) {
  // A repeated call returns before its callback is stored, so that callback is not called.
  if (isStarted_) {
    NeravLogger::Log("AppsflyerManager: AppsflyerSDK already started");
    return;
  }
  if (onStartSuccess) onStartSuccess_.Add(std::move(onStartSuccess));
  NeravLogger::Log("AppsflyerManager: Manual starting SDK");
  StartService();
  // Calls the whole list, including callbacks that Init stored without starting.
  onStartSuccess_.Invoke();
}

void AppsflyerManager::StartService() {
  Service().Start();
  Service().StartAdRevenue();
  Service().SetAdRevenueDebugLog(DataSdkManager::APPSFLYER_IS_DEBUG());
  NeravLogger::Log("AppsflyerManager: Start SDK completed");
  // Has to come before the loop below, or LogEvent would put each event back in the queue.
  isStarted_ = true;
  // Moved to a local list so that the loop does not walk the member that LogEvent can append to.
  std::vector<QueuedEvent> queued = std::move(queuedEvents_);
  queuedEvents_.clear();
  for (const QueuedEvent& event : queued) LogEvent(event.EventName, &event.Params_);
}

void AppsflyerManager::LogEvent(const std::string& eventName, const Params* paramValues) {
  const std::string text = EventUtils::ConvertEventToString(eventName, paramValues);
  if (isStarted_) {
    NeravLogger::Log("AppsflyerManager: Log Event: " + text);
    TextValues values;
    if (paramValues) {
      for (const auto& [key, value] : *paramValues) values.emplace_back(key, ParamText(value));
    }
    Service().SendEvent(eventName, values);
    return;
  }
  NeravLogger::Log("AppsflyerManager: Log Queued Event: " + text);
  // A full queue drops the new event and keeps the older ones.
  if (static_cast<int>(queuedEvents_.size()) >= LimitQueuedEvents) {
    NeravLogger::Log(
        fmt::format("AppsflyerManager: QueuedEvents has reached the limit of {}", LimitQueuedEvents));
    return;
  }
  // Copies the parameters, because the pointer belongs to the caller; null becomes an empty set.
  queuedEvents_.emplace_back(eventName, paramValues ? *paramValues : Params{});
}

void AppsflyerManager::LogEvent(const std::string& eventName, const std::string& paramName,
                                ParamValue paramValue) {
  Params params;
  params.Set(paramName, std::move(paramValue));
  LogEvent(eventName, &params);
}

void AppsflyerManager::LogAdRevenue(const std::string& monetizationNetwork, AdNetwork mediationNetwork,
                                    double revenue, const std::string& revenueCurrency,
                                    const std::string& adUnit, const std::string& adType,
                                    const std::string& placement, const std::string& countryCode) {
  // Revenue reported before the start is logged as such and dropped.
  if (!isStarted_) {
    NeravLogger::Log("AppsflyerManager:LogAdRevenue: SDK not started");
    return;
  }
  TextValues extras{{"ad_unit", adUnit}, {"ad_type", adType}};
  // Country and placement are left out when empty, so the service gets no blank values.
  if (!countryCode.empty()) extras.emplace_back("country", countryCode);
  if (!placement.empty()) extras.emplace_back("placement", placement);
  Service().LogAdRevenue(monetizationNetwork, MediationCode(mediationNetwork), revenue, revenueCurrency,
                         extras);

  // Serves only the log line; the service has already received its values above.
  Params logged;
  logged.Set("adMediation", mediationNetwork)
      .Set("adMonetization", monetizationNetwork)
      .Set("revenue", revenue)
      .Set("currency", revenueCurrency);
  for (const auto& [key, value] : extras) logged.Set(key, value);
  NeravLogger::Log("AppsflyerManager:LogAdRevenue: " + EventUtils::ConvertDicParamsToString(logged));
}

// Init registers this object as the service's listener; this and the three methods below pass the
// text on to the service's log and change no state here.
void AppsflyerManager::onConversionDataSuccess(const std::string& data) {
  Service().Log("didReceiveConversionData", data);
}
void AppsflyerManager::onConversionDataFail(const std::string& error) {
  Service().Log("didReceiveConversionDataWithError", error);
}
void AppsflyerManager::onAppOpenAttribution(const std::string& data) {
  Service().Log("onAppOpenAttribution", data);
}
void AppsflyerManager::onAppOpenAttributionFailure(const std::string& error) {
  Service().Log("onAppOpenAttributionFailure", error);
}

}  // namespace Nerav
