/*
 * Turns the ad service's single callback into two outcomes, paid or failed with a status text. One
 * of the two delegates is called for each result reported.
 */
#include "game/view/rewarded_video.h"

#include "engine/engine.h"
#include "engine/platform/network.h"
#include "game/view/notification_alert.h"
#include "sdk/ads/ads_manager.h"

namespace {
bool HasNetwork() {
  // The platform may have no network object, which counts as offline.
  auto& network = engine::Engine::Current().platform().network;
  return network && network->reachability() != engine::Reachability::NotReachable;
}
}  // namespace

void ShowRewardedVideo(engine::Component& owner, engine::Delegate<void()> rewarded,
                       engine::Delegate<void(const std::string& status)> failed) {
  using Nerav::AdShowStatus;
  // The delegates are moved into the callback, because the result may arrive after this function
  // has returned.
  Nerav::AdsManager::VideoReward::Show(
      "", Nerav::RewardDoneCallback::Bind(
              owner, [rewarded = std::move(rewarded), failed = std::move(failed)](
                         AdShowStatus status, const std::optional<Nerav::Data::AdRewarded>& reward) {
                if (status == AdShowStatus::ShowOK && reward) return rewarded();
                if (status == AdShowStatus::ShowOK) return failed("SkipVideo");
                NotificationAlert::Show("No video is not available", engine::Color::White(), 1.5f);
                if (HasNetwork()) Nerav::AdsManager::VideoReward::Load();
                // The caller gets the name of the enum value as its status, ready for the event
                // log.
                failed(std::string(engine::EnumName(status)));
              }));
}
