/*
 * Wraps each service event in a closure and passes it through Hand, the one place that posts to
 * the queue. Two checks stop late events: the queue pointer, which Shut clears under the lock,
 * keeps new work out, and the Ref, resolved when the work runs, skips work that was already
 * waiting when the adapter went away.
 */
#include "sdk/ads/mediation_door.h"

#include "sdk/ads/applovin_manager.h"

namespace Nerav {

MediationDoor::MediationDoor(engine::MainThreadQueue& queue, engine::Ref<ApplovinManager> adapter)
    : queue_(&queue), adapter_(adapter) {}

// Waits for a Hand that is in the middle of posting, so nothing more is posted once this returns.
// Work posted earlier stays in the queue.
void MediationDoor::Shut() {
  std::lock_guard<std::mutex> guard(lock_);
  queue_ = nullptr;
}

// The Ref is only resolved on the main thread, inside the queued work.
void MediationDoor::Hand(std::function<void(ApplovinManager&)> event) {
  // Held over the Post as well as the check, so Shut cannot clear the pointer between the two.
  std::lock_guard<std::mutex> guard(lock_);
  if (!queue_) return;
  // Captures a copy of the Ref and not the door itself, so the queued work does not depend on the
  // door still existing.
  queue_->Post([adapter = adapter_, event = std::move(event)] {
    if (ApplovinManager* a = adapter.get()) event(*a);
  });
}

void MediationDoor::OnSdkInitialized() {
  Hand([](ApplovinManager& a) { a.OnSdkInitializedEvent(); });
}
// The info is captured by value because the reference need not outlive this call, while the work
// runs later.
void MediationDoor::OnAdLoaded(MediationFormat format, const MediationAdInfo& info) {
  Hand([format, info](ApplovinManager& a) { a.OnAdLoadedEvent(format, info); });
}
void MediationDoor::OnAdLoadFailed(MediationFormat format, const std::string& adUnitId,
                                   const MediationError& error) {
  Hand([format, adUnitId, error](ApplovinManager& a) { a.OnAdLoadFailedEvent(format, adUnitId, error); });
}
void MediationDoor::OnAdDisplayed(MediationFormat format, const MediationAdInfo& info) {
  Hand([format, info](ApplovinManager& a) { a.OnAdDisplayedEvent(format, info); });
}
void MediationDoor::OnAdDisplayFailed(MediationFormat format, const MediationAdInfo& info,
                                      const MediationError& error) {
  Hand([format, info, error](ApplovinManager& a) { a.OnAdDisplayFailedEvent(format, info, error); });
}
void MediationDoor::OnAdClicked(MediationFormat format, const MediationAdInfo& info) {
  Hand([format, info](ApplovinManager& a) { a.OnAdClickedEvent(format, info); });
}
void MediationDoor::OnAdHidden(MediationFormat format, const MediationAdInfo& info) {
  Hand([format, info](ApplovinManager& a) { a.OnAdHiddenEvent(format, info); });
}
void MediationDoor::OnAdRevenuePaid(MediationFormat format, const MediationAdInfo& info) {
  Hand([format, info](ApplovinManager& a) { a.OnAdRevenuePaidEvent(format, info); });
}
void MediationDoor::OnAdExpanded(MediationFormat format, const MediationAdInfo& info) {
  Hand([format, info](ApplovinManager& a) { a.OnAdExpandedEvent(format, info); });
}
void MediationDoor::OnAdCollapsed(MediationFormat format, const MediationAdInfo& info) {
  Hand([format, info](ApplovinManager& a) { a.OnAdCollapsedEvent(format, info); });
}
void MediationDoor::OnRewardReceived(const MediationAdInfo& info, const std::string& label, int amount) {
  Hand([info, label, amount](ApplovinManager& a) { a.OnRewardedAdReceivedRewardEvent(info, label, amount); });
}

}  // namespace Nerav
