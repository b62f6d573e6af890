// FirebaseManager: the analytics back end. It starts the analytics service (a dependency check, then crash
// reports as fatal), holds up to 100 events until the service is ready and then sends them in order, turns
// parameters into typed ones, shortens long texts, builds the revenue event and sets user properties.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/analytics/params.h"
#include "sdk/config/sdk_data.h"
#include "sdk/services/analytics_service.h"
#include "sdk/utility/callbacks.h"

namespace Nerav {

class FirebaseManager : public engine::Component {
 public:
  static constexpr int LimitLengthParamValue = 100;
  static constexpr int LimitQueuedEvents = 100;

  void Init(Action onInitialized = {});
  void AddOnInitialized(Action callback) { onInitialized_.Add(std::move(callback)); }
  void LogEvent(const std::string& eventName, const Params* paramValues, bool isParamHasNumber);
  void LogEvent(const std::string& eventName, const std::string& paramName, ParamValue paramValue,
                bool isParamHasNumber);
  void LogAdRevenue(double revenue, const std::string& currency, AdNetwork adPlatform,
                    const std::string& adSource, const std::string& adUnit, const std::string& adFormat);
  void SetUserProperty(const std::string& name, const std::string& value);
  // Texts of more than 100 characters lose their outer white space and keep their first 99 characters;
  // characters are counted whole, never cut inside.
  static std::string TrimParamValue(const std::string& value);

  bool IsInitialized() const { return isInitialized_; }
  bool IsInitCompleted() const { return isInitCompleted_; }
  bool IsEnable() const { return true; }
  size_t queuedCount() const { return queuedEvents_.size(); }

 private:
  void OnDependencies(DependencyStatus status);
  void Send(const std::string& eventName, const Params* paramValues, bool isParamHasNumber);
  void FlushQueue();

  bool isInitialized_ = false;
  bool isInitCompleted_ = false;
  std::vector<QueuedEvent> queuedEvents_;
  ActionList onInitialized_;
};

}  // namespace Nerav
