// AppsflyerManager: the attribution back end. It initialises the attribution service, starts it at once or
// when consent allows, holds up to 100 events until the start, sends in-app events and ad-revenue reports,
// and receives the service's conversion-data callbacks.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/analytics/params.h"
#include "sdk/config/sdk_data.h"
#include "sdk/services/attribution_service.h"
#include "sdk/utility/callbacks.h"

namespace Nerav {

class AppsflyerManager : public engine::Component, public AttributionReceiver {
 public:
  static constexpr int LimitQueuedEvents = 100;

  void Init(bool isStartSDK, Action onInitialized = {}, Action onStartSuccess = {});
  void StartSDK(Action onStartSuccess = {});
  void LogEvent(const std::string& eventName, const Params* paramValues);
  void LogEvent(const std::string& eventName, const std::string& paramName, ParamValue paramValue);
  void LogAdRevenue(const std::string& monetizationNetwork, AdNetwork mediationNetwork, double revenue,
                    const std::string& revenueCurrency, const std::string& adUnit, const std::string& adType,
                    const std::string& placement, const std::string& countryCode);
  void AddOnInitialized(Action callback) { onInitialized_.Add(std::move(callback)); }
  void AddOnStartSuccess(Action callback) { onStartSuccess_.Add(std::move(callback)); }

  bool IsInitialized() const { return isInitialized_; }
  bool IsStarted() const { return isStarted_; }
  bool IsEnable() const { return true; }
  size_t queuedCount() const { return queuedEvents_.size(); }

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

 private:
  void StartService();

  bool isInitialized_ = false;
  bool isStarted_ = false;
  ActionList onInitialized_;
  ActionList onStartSuccess_;
  std::vector<QueuedEvent> queuedEvents_;
};

}  // namespace Nerav
