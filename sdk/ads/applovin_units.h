// The unit records of the AppLovin adapter: one per ad unit of the settings, with the time guards that say
// whether a load or a show still counts as in progress. Times are seconds of real time since launch;
// -99999 means "never". Interstitial and rewarded units share one record, FullscreenUnit, told apart by
// their FullscreenFormat.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "sdk/config/sdk_data.h"
#include "sdk/services/mediation_service.h"
#include "sdk/utility/callbacks.h"

namespace Nerav {

inline constexpr float kNever = -99999.0f;

// The unit's settings, shared and never changed; the records read them each time.
class UnitValueHolder {
 public:
  explicit UnitValueHolder(std::shared_ptr<const Data::AdUnitValue> unit);
  const Data::AdUnitValue& unit() const { return *unit_; }
  const std::string& AdUnitId() const { return unit_->adUnitId; }
  bool IsAutoLoad() const { return !unit_->isManualLoad; }

 private:
  std::shared_ptr<const Data::AdUnitValue> unit_;
};

class OpenAdUnit : public UnitValueHolder {
 public:
  static constexpr float TIMEOUT_LOAD = 90.0f;
  using UnitValueHolder::UnitValueHolder;
  float TimeStartLoading = kNever;
  bool IsAutoShow = false;
  // The name, or the unit id when the name is empty.
  const std::string& AdName() const { return unit().name.empty() ? unit().adUnitId : unit().name; }
  bool IsAutoShowAfterLoaded() const { return unit().isShowAfterLoaded; }
  bool IsLoading(float now) const { return now - TimeStartLoading < TIMEOUT_LOAD; }
};

class BannerUnit : public UnitValueHolder {
 public:
  static constexpr float TIMEOUT_LOAD = 60.0f;
  explicit BannerUnit(std::shared_ptr<const Data::AdUnitValue> unit);
  bool IsInitialized = false;
  bool IsShowing = false;
  float TimeStartLoading = kNever;
  bool IsAutoShow = false;
  AdUnitPosition Position() const { return unit().position; }
  AdUnitSize Size() const { return unit().size; }
  const std::string& AdName() const { return unit().name; }
  bool IsShowAfterLoaded() const { return unit().isShowAfterLoaded; }
  bool IsLoading(float now) const { return now - TimeStartLoading < TIMEOUT_LOAD; }
};

// What tells an interstitial unit from a rewarded one: its format, texts, events and refusal rules. Each
// format names every member where it is filled.
struct FullscreenFormat {
  MediationFormat format;
  float timeoutShow;
  const char* loadOperation;    // "LoadInterstitial"
  const char* showOperation;    // "ShowInterstitial"
  const char* loadedOperation;  // "IsInterstitialLoaded"
  const char* tag;              // "Interstitial"
  const char* loadingText;
  const char* showingText;
  const char* notReadyText;
  std::string_view eventLoad, eventLoadSuccess, eventLoadFailed, eventShow, eventShowSuccess, eventShowFailed;
  bool loadRefusalsReachCallback;  // a load refused as not initialised or unknown answers its callback
  bool logsBusyShowing;
  bool showRefusedWhileShowing;
  bool closeReportsShowOK;  // a close answers the show's callback (a rewarded one answers on the reward)
  std::optional<double> removedLoadReward;  // removed by remove-ads: RemoveAd, or ShowOK with this reward
  std::optional<double> removedShowReward;

  static const FullscreenFormat& Interstitial();
  static const FullscreenFormat& Rewarded();
};

// The result callback of a full-screen unit: interstitial callbacks ignore the reward.
class FullscreenCallback {
 public:
  FullscreenCallback() = default;
  FullscreenCallback(AdDoneCallback cb);      // NOLINT(google-explicit-constructor)
  FullscreenCallback(RewardDoneCallback cb);  // NOLINT(google-explicit-constructor)
  explicit operator bool() const;
  void operator()(AdShowStatus status, std::optional<Data::AdRewarded> reward = std::nullopt) const;

 private:
  AdDoneCallback done_;
  RewardDoneCallback reward_;
};

// One load request of a full-screen unit, with a time-out of its own. The first to settle it decides: the
// service's answer, its time-out, or, when the load guard runs out with neither, the next request that takes
// the unit over (which answers it LoadTimeOut). Once timed out, the service's answer is late and calls
// nothing.
class FullscreenLoad {
 public:
  enum class State { Open, Answered, TimedOut };
  explicit FullscreenLoad(FullscreenCallback callback) : OnLoadShowDoneCallBack(std::move(callback)) {}
  const FullscreenCallback OnLoadShowDoneCallBack;
  std::optional<engine::RoutineId> CoroutineTimeOut;  // the armed time-out routine; none without one
  // Settles an open request as `to`; answers the state it was in.
  State Settle(State to);

 private:
  std::mutex lock_;
  State state_ = State::Open;
};

class FullscreenUnit : public UnitValueHolder {
 public:
  static constexpr float TIMEOUT_LOAD = 60.0f;
  FullscreenUnit(const FullscreenFormat& kind, std::shared_ptr<const Data::AdUnitValue> unit);

  const FullscreenFormat& kind;
  std::shared_ptr<FullscreenLoad> PendingLoad;  // the latest load request, none before the first
  float TimeStartLoading = kNever;
  float LastTimeShown = kNever;
  float TimeStartShowing = kNever;
  std::optional<Data::AdRewarded> RewardGranted;
  FullscreenCallback OnShowDoneCallBack;
  bool IsAutoShow = false;

  const std::string& AdName() const { return unit().name; }
  bool IsLoading(float now) const { return now - TimeStartLoading < TIMEOUT_LOAD; }
  bool IsShowing(float now) const { return now - TimeStartShowing < kind.timeoutShow; }
};

}  // namespace Nerav
