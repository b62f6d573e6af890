// The analytics service (events, user properties, crash reports) and its remote-configuration service.
// Their answers come later, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/enum_names.h"

namespace Nerav {

ENGINE_ENUM(DependencyStatus, int32_t, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
            UnavailablePermission, UnavailableUpdating, UnavailableUpdaterequired, UnavailableOther)

struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Checks (and fixes) what the service needs; answers later on the main thread.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetCrashReportsFatal(bool fatal) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

ENGINE_ENUM(TaskStatus, int32_t, Created, WaitingForActivation, WaitingToRun, Running, RanToCompletion,
            Canceled, Faulted)
ENGINE_ENUM(LastFetchStatus, int32_t, Success, Failure, Pending)

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  // Defaults as text; each call answers later on the main thread.
  virtual void SetDefaults(const std::map<std::string, std::string>& defaults,
                           std::function<void()> done) = 0;
  // Asks the server, with no cache.
  virtual void Fetch(std::function<void(TaskStatus)> done) = 0;
  // The last fetch's outcome, or nothing when it cannot be read.
  virtual std::optional<LastFetchStatus> FetchInfo() const = 0;
  virtual void Activate(std::function<void()> done) = 0;
  // The active value's text, or nothing when the key is unknown.
  virtual std::optional<std::string> Value(const std::string& key) const = 0;
  virtual std::map<std::string, std::string> AllValues() const = 0;
};

}  // namespace Nerav
