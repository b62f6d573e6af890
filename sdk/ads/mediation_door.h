// MediationDoor: where the mediation service's events enter the adapter. Events may be raised on any thread;
// the door hands each one to the main thread's queue, in the order they came, and the adapter handles them
// there in a later frame. Once the adapter is gone the door is shut and events are dropped.
#pragma once

#include <functional>
#include <mutex>

#include "engine/core/main_thread_queue.h"
#include "engine/core/ref.h"
#include "sdk/services/mediation_service.h"

namespace Nerav {

class ApplovinManager;

class MediationDoor final : public MediationListener {
 public:
  MediationDoor(engine::MainThreadQueue& queue, engine::Ref<ApplovinManager> adapter);
  void Shut();

  void OnSdkInitialized() override;
  void OnAdLoaded(MediationFormat format, const MediationAdInfo& info) override;
  void OnAdLoadFailed(MediationFormat format, const std::string& adUnitId,
                      const MediationError& error) override;
  void OnAdDisplayed(MediationFormat format, const MediationAdInfo& info) override;
  void OnAdDisplayFailed(MediationFormat format, const MediationAdInfo& info,
                         const MediationError& error) override;
  void OnAdClicked(MediationFormat format, const MediationAdInfo& info) override;
  void OnAdHidden(MediationFormat format, const MediationAdInfo& info) override;
  void OnAdRevenuePaid(MediationFormat format, const MediationAdInfo& info) override;
  void OnAdExpanded(MediationFormat format, const MediationAdInfo& info) override;
  void OnAdCollapsed(MediationFormat format, const MediationAdInfo& info) override;
  void OnRewardReceived(const MediationAdInfo& info, const std::string& label, int amount) override;

 private:
  void Hand(std::function<void(ApplovinManager&)> event);

  std::mutex lock_;
  engine::MainThreadQueue* queue_;  // the world's, which outlives the adapter; cleared when shut
  engine::Ref<ApplovinManager> adapter_;
};

}  // namespace Nerav
