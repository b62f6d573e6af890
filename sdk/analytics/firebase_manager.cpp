/*
 * Passes events, revenue and user properties to the analytics service once its dependency check
 * has succeeded. Init() starts the check and OnDependencies() takes the answer; until that sets
 * isInitCompleted_, LogEvent() stores events in queuedEvents_ instead of sending them.
 * FlushQueue() then feeds the stored events back through LogEvent(), which now reaches Send().
 * LogAdRevenue() and the single-parameter overload use the same route, so the queue covers them
 * too.
 */
#include "sdk/analytics/firebase_manager.h"

#include <fmt/format.h>

#include "sdk/services/services.h"
#include "sdk/utility/nerav_logger.h"
#include "sdk/utility/text_utils.h"

namespace Nerav {
namespace {

using Utilities::NeravLogger;

// Number mode keeps numbers but widens them: an int32_t 5 goes out as int64_t 5, a float as a
// double. Without it the same 5 becomes the text "5". A bool, a string or an empty value matches
// none of the four tests and goes out as text in either mode.
AnalyticsParameter Typed(const std::string& name, const ParamValue& value, bool isParamHasNumber) {
  if (isParamHasNumber) {
    if (const auto* v = std::get_if<int32_t>(&value)) return {name, int64_t{*v}};
    if (const auto* v = std::get_if<int64_t>(&value)) return {name, *v};
    if (const auto* v = std::get_if<float>(&value)) return {name, double{*v}};
    if (const auto* v = std::get_if<double>(&value)) return {name, *v};
  }
  return {name, FirebaseManager::TrimParamValue(ParamText(value))};
}

}  // namespace

void FirebaseManager::Init(Action onInitialized) {
  if (onInitialized) onInitialized_.Add(std::move(onInitialized));
  NeravLogger::Log("FirebaseManager: Initializing");
  const engine::Ref<FirebaseManager> self(this);
  Services::Current().analytics().CheckDependencies([self](DependencyStatus status) {
    if (self) self->OnDependencies(status);
  });
}

void FirebaseManager::OnDependencies(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    // A failed check still counts as initialized, so the listeners run. Events go on being queued,
    // because isInitCompleted_ stays false.
    isInitialized_ = true;
    isInitCompleted_ = false;
    NeravLogger::LogError(fmt::format("FirebaseManager: Could not resolve all Firebase dependencies: {}",
                                      engine::EnumName(status)));
  } else {
    Services::Current().analytics().SetCrashReportsFatal(true);
    isInitialized_ = true;
    // This has to be true before FlushQueue(), or LogEvent() would put the stored events back in
    // the queue. The flush comes before the listeners, so events they log follow the stored ones.
    isInitCompleted_ = true;
    FlushQueue();
    NeravLogger::Log("FirebaseManager: Initialization completed");
  }
  onInitialized_.Invoke();
}

void FirebaseManager::LogEvent(const std::string& eventName, const Params* paramValues,
                               bool isParamHasNumber) {
  const std::string text = EventUtils::ConvertEventToString(eventName, paramValues);
  if (!isInitCompleted_) {
    NeravLogger::Log("FirebaseManager:LogEvent: Event is queued: " + text);
    // The oldest events win: with 100 held, the 101st is dropped.
    if (static_cast<int>(queuedEvents_.size()) >= LimitQueuedEvents) {
      NeravLogger::Log(fmt::format("FirebaseManager:LogEvent: QueuedEvents has reached the limit of {}",
                                   LimitQueuedEvents));
      return;
    }
    // The queue keeps its own copy, since the caller's Params may be gone by the flush; the
    // single-parameter overload passes a local.
    queuedEvents_.emplace_back(eventName, paramValues ? *paramValues : Params{});
    return;
  }
  NeravLogger::Log("FirebaseManager:LogEvent: " + text);
  Send(eventName, paramValues, isParamHasNumber);
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& paramName,
                               ParamValue paramValue, bool /*isParamHasNumber*/) {
  Params params;
  params.Set(paramName, std::move(paramValue));
  LogEvent(eventName, &params, false);
}

void FirebaseManager::Send(const std::string& eventName, const Params* paramValues, bool isParamHasNumber) {
  std::vector<AnalyticsParameter> parameters;
  if (paramValues) {
    for (const auto& [name, value] : *paramValues) parameters.push_back(Typed(name, value, isParamHasNumber));
  }
  Services::Current().analytics().LogEvent(eventName, parameters);
}

// Queued events go out with every parameter as text.
void FirebaseManager::FlushQueue() {
  // The queue is moved out first, so the loop walks a vector that LogEvent() cannot append to.
  std::vector<QueuedEvent> queued = std::move(queuedEvents_);
  queuedEvents_.clear();
  for (const QueuedEvent& event : queued) LogEvent(event.EventName, &event.Params_, false);
}

void FirebaseManager::LogAdRevenue(double revenue, const std::string& currency, AdNetwork adPlatform,
                                   const std::string& adSource, const std::string& adUnit,
                                   const std::string& adFormat) {
  Params params;
  params.Set("ad_platform", adPlatform)
      .Set("ad_source", adSource)
      .Set("ad_unit_name", adUnit)
      .Set("ad_format", adFormat)
      .Set("currency", currency)
      .Set("value", revenue);
  LogEvent("ad_impression", &params, true);
}

void FirebaseManager::SetUserProperty(const std::string& name, const std::string& value) {
  const std::string text = fmt::format(R"({{"{}": "{}"}})", name, value);
  // A property set too early is dropped, not queued like an event.
  if (!isInitCompleted_) {
    NeravLogger::Log("FirebaseManager:SetUserProperty: " + text +
                     " failed, details: Firebase is not Initialized");
    return;
  }
  NeravLogger::Log("FirebaseManager:SetUserProperty: " + text);
  Services::Current().analytics().SetUserProperty(name, value);
}

// A text of 100 characters comes back untouched, one of 101 comes back with at most 99. Trimming
// precedes the cut, so outer white space takes none of the room.
std::string FirebaseManager::TrimParamValue(const std::string& value) {
  if (value.empty() || Utilities::CountCharacters(value) <= LimitLengthParamValue) return value;
  return Utilities::FirstCharacters(Utilities::TrimWhiteSpace(value), LimitLengthParamValue - 1);
}

}  // namespace Nerav
