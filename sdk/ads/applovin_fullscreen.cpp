// Interstitial and rewarded ads: one load state machine with an optional time-out and show-when-loaded, one
// show, and the handlers of the service's events. The two formats differ only in their FullscreenFormat.
#include <fmt/format.h>

#include <limits>
#include <utility>

#include "engine/scene/world.h"
#include "sdk/ads/adapter_helpers.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/applovin_manager.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/utility/nerav_logger.h"
#include "sdk/utility/sdk_timer.h"
#include "sdk/utility/sdk_utils.h"

namespace Nerav {
namespace {

using Utilities::NeravLogger;
using Utilities::SdkUtils;

using adapter::HighMode;
using adapter::Service;
// Any format other than Rewarded is judged by the interstitial removal setting.
bool Removed(const FullscreenFormat& kind) {
  return kind.format == MediationFormat::Rewarded ? DataSdkManager::IsRemoveReward()
                                                  : DataSdkManager::IsRemoveInters();
}
// What a unit removed by remove-ads answers: RemoveAd, or ShowOK with the given reward amount.
void AnswerRemoved(const FullscreenCallback& cb, std::optional<double> rewardAmount) {
  if (!cb) return;
  // The test is whether an amount is present, not its value: 0 still gives ShowOK with a reward of
  // 0, and only an empty optional gives RemoveAd.
  if (rewardAmount) {
    cb(AdShowStatus::ShowOK, Data::AdRewarded("", *rewardAmount));
  } else {
    cb(AdShowStatus::RemoveAd);
  }
}
void Answer(const FullscreenCallback& cb, AdShowStatus status) {
  if (cb) cb(status);
}

}  // namespace

bool ApplovinManager::IsFullscreenLoaded(FullscreenList list, const std::string& adName) {
  if (!isInitialized_) {
    NeravLogger::Log(fmt::format("ApplovinManager:{}: Not initialized", list.kind.loadedOperation));
    return false;
  }
  FullscreenUnit* unit = ByName(list.units, adName);
  if (!unit) {
    NeravLogger::Log(
        fmt::format("ApplovinManager:{}: Ad unit does not exist ({})", list.kind.loadedOperation, adName));
    return false;
  }
  return Service().IsReady(list.kind.format, unit->AdUnitId());
}

void ApplovinManager::LoadFullscreen(FullscreenList list, const std::string& adName, bool isAutoShow,
                                     int timeOutLoad, FullscreenCallback cb) {
  const FullscreenFormat& kind = list.kind;
  if (!isInitialized_) {
    NeravLogger::Log(fmt::format("ApplovinManager:{}: Not initialized", kind.loadOperation));
    // Whether this refusal and the next one reach the callback is decided per format. Otherwise
    // the caller hears nothing and only the log shows it.
    if (kind.loadRefusalsReachCallback) Answer(cb, AdShowStatus::SDKNotInit);
    return;
  }
  FullscreenUnit* unit = ByName(list.units, adName);
  if (!unit) {
    NeravLogger::Log(
        fmt::format("ApplovinManager:{}: Ad unit does not exist ({})", kind.loadOperation, adName));
    if (kind.loadRefusalsReachCallback) Answer(cb, AdShowStatus::AdUnitNotExists);
    return;
  }
  if (Removed(kind)) {
    // A plain preload of a removed unit ends without an answer. Only a request that was meant to
    // show gets one.
    if (isAutoShow) AnswerRemoved(cb, kind.removedLoadReward);
    return;
  }
  const float now = SdkUtils::Now();
  if (unit->IsShowing(now)) {
    if (kind.logsBusyShowing) {
      NeravLogger::Log(fmt::format("ApplovinManager:{}: Ad unit busy showing another inter ({})",
                                   kind.loadOperation, adName));
    }
    Answer(cb, AdShowStatus::AdBusyShowing);
    return;
  }
  // An ad that is already there is shown at once, even if the unit still counts as loading. That
  // is why this stands before the loading check.
  if (isAutoShow && Service().IsReady(kind.format, unit->AdUnitId())) {
    // The older request is detached and the loading state cleared before the show, so callbacks
    // run from here on find the unit free of both.
    const std::shared_ptr<FullscreenLoad> earlier = std::exchange(unit->PendingLoad, nullptr);
    unit->TimeStartLoading = kNever;
    ShowFullscreen(list, adName, std::move(cb));
    GiveWay(earlier);
    return;
  }
  // The running request keeps its callback and time-out, and the newcomer is turned away with
  // AdBusyLoading.
  if (unit->IsLoading(now)) {
    Answer(cb, AdShowStatus::AdBusyLoading);
    return;
  }
  unit->TimeStartLoading = now;
  unit->IsAutoShow = isAutoShow;
  // The previous request may still sit here, settled or not. GiveWay acts only if it is still
  // open, so one that has had its answer does not hear a second.
  const std::shared_ptr<FullscreenLoad> earlier =
      std::exchange(unit->PendingLoad, std::make_shared<FullscreenLoad>(std::move(cb)));
  // A time-out of zero or less arms no timer.
  if (timeOutLoad > 0) ArmTimeOut(unit->PendingLoad, timeOutLoad);
  NeravLogger::Log(fmt::format("ApplovinManager:{}:{}: {}", kind.tag, unit->AdName(), kind.loadingText));
  if (HighMode()) LogAdEvent(std::string(kind.eventLoad), "name", unit->AdName(), /*isParamHasNumber=*/false);
  Service().Load(kind.format, unit->AdUnitId());
  GiveWay(earlier);
}

// The time-out reports LoadTimeOut to its own request unless something settled it first. The unit still
// counts as loading until the service answers or 60 seconds pass.
void ApplovinManager::ArmTimeOut(const std::shared_ptr<FullscreenLoad>& load, int timeOutLoad) {
  const engine::Ref<ApplovinManager> self(this);
  load->CoroutineTimeOut = Timer::Delay(static_cast<float>(timeOutLoad), [self, load] {
    // Settle marks the request and returns its state before the call, so seeing Open means that
    // this caller got there first. The timer, GiveWay and StopCorTimeOut all rely on this to give
    // a request one outcome. The manager is tested too, since it may be gone when the timer fires.
    if (self && load->Settle(FullscreenLoad::State::TimedOut) == FullscreenLoad::State::Open)
      Answer(load->OnLoadShowDoneCallBack, AdShowStatus::LoadTimeOut);
  });
}

// A request that nothing answered within the load guard gives way to the next one: it hears LoadTimeOut
// (once the new request is in place, so that a retry from its callback finds the unit busy), and its
// time-out goes.
void ApplovinManager::GiveWay(const std::shared_ptr<FullscreenLoad>& load) {
  if (!load || load->Settle(FullscreenLoad::State::TimedOut) != FullscreenLoad::State::Open) return;
  if (load->CoroutineTimeOut) Timer::Stop(*load->CoroutineTimeOut);
  Answer(load->OnLoadShowDoneCallBack, AdShowStatus::LoadTimeOut);
}

// Returns true only if the request had already timed out, meaning that its caller has heard
// LoadTimeOut. No request, one settled here and one answered earlier all give false.
bool ApplovinManager::StopCorTimeOut(FullscreenUnit& unit) {
  const std::shared_ptr<FullscreenLoad> load = unit.PendingLoad;
  if (!load) return false;
  const FullscreenLoad::State was = load->Settle(FullscreenLoad::State::Answered);
  if (was == FullscreenLoad::State::TimedOut) return true;
  if (was == FullscreenLoad::State::Open && load->CoroutineTimeOut) {
    const engine::RoutineId routine = *load->CoroutineTimeOut;
    // The stop is posted to the main thread and so takes effect later. If the timer fires in
    // between, it finds the request already settled and stays silent.
    QueueMainThreadExecution([routine] { Timer::Stop(routine); });
  }
  return false;
}

void ApplovinManager::QueueMainThreadExecution(std::function<void()> action) {
  if (action) engine::World::Current().mainThread().Post(std::move(action));
}

void ApplovinManager::ShowFullscreen(FullscreenList list, const std::string& adName, FullscreenCallback cb) {
  const FullscreenFormat& kind = list.kind;
  if (!isInitialized_) {
    NeravLogger::Log(fmt::format("ApplovinManager:{}: Not initialized", kind.showOperation));
    // This refusal and the missing unit below are only logged, and cb is not called.
    return;
  }
  FullscreenUnit* unit = ByName(list.units, adName);
  if (!unit) {
    NeravLogger::Log(
        fmt::format("ApplovinManager:{}: Ad unit does not exist ({})", kind.showOperation, adName));
    return;
  }
  // Comes before the readiness check, so a removed unit gives its answer even when no ad is
  // loaded.
  if (Removed(kind)) return AnswerRemoved(cb, kind.removedShowReward);
  const float now = SdkUtils::Now();
  if (kind.showRefusedWhileShowing && unit->IsShowing(now)) return Answer(cb, AdShowStatus::AdBusyShowing);
  if (!Service().IsReady(kind.format, unit->AdUnitId())) {
    NeravLogger::Log(fmt::format("ApplovinManager:{}:{}: {}", kind.tag, unit->AdName(), kind.notReadyText));
    // Drops any callback kept from an earlier show. Only the present caller hears AdNotAvailable.
    unit->OnShowDoneCallBack = {};
    Answer(cb, AdShowStatus::AdNotAvailable);
    return;
  }
  NeravLogger::Log(fmt::format("ApplovinManager:{}:{}: {}", kind.tag, unit->AdName(), kind.showingText));
  if (HighMode()) LogAdEvent(std::string(kind.eventShow), "name", unit->AdName(), /*isParamHasNumber=*/false);
  // The callback and the times are stored before the service is told to show, so an event raised
  // during that call finds them in place.
  unit->OnShowDoneCallBack = std::move(cb);
  // A reward granted in an earlier show must not count for this one.
  unit->RewardGranted.reset();
  // LastTimeShown feeds ShowTimeElapsed, while TimeStartShowing feeds the busy checks.
  unit->LastTimeShown = now;
  unit->TimeStartShowing = now;
  AdsManager::SetLastTimeCallShowFullScreenAd(now);
  Service().Show(kind.format, unit->AdUnitId());
}

void ApplovinManager::InitializeFullscreenAds(FullscreenList list) {
  for (const auto& unit : list.units) {
    if (!unit->IsAutoLoad()) continue;
    // Preloads only, with no show, time-out or callback. LoadFullscreen still applies its own
    // checks, so removed units are skipped.
    LoadFullscreen(list, unit->AdName(), false, 0, {});
  }
}

// Measures from the most recent show of any unit in the list. With shows at 40 and 70 and the time
// now 100, the answer is 30.
float ApplovinManager::ShowTimeElapsed(const UnitList& units) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  if (units.empty()) return kLargest;
  // Starts at the lowest value so that the first unit's time always replaces it.
  float latest = -kLargest;
  for (const auto& unit : units) latest = std::max(latest, unit->LastTimeShown);
  return SdkUtils::Now() - latest;
}

}  // namespace Nerav
