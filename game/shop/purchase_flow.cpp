/*
 * Carries one purchase from the tap to its result. BuyWithSpinner does its first half at once (tap
 * event, locked button, spinner, request to the purchase service) and leaves the second half to a
 * callback bound to the owner component. The callback captures the button, the spinner, the level
 * id and the events, so both halves act on the same objects and log the same level and pack.
 */
#include "game/shop/purchase_flow.h"

#include "engine/ui/button.h"
#include "framework/registry/main.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/play/game_play.h"
#include "game/tracking/game_events_log.h"
#include "game/view/notice_popups.h"
#include "game/view/notification_alert.h"
#include "sdk/purchases/iap_manager.h"

using Nerav::PurchaseResultStatus;

namespace {

// The spinner of this purchase: the one just opened, or the one already showing (opening a showing popup
// answers null), so that the result always takes it away.
engine::Ref<LoadingAdsPopup> OpenSpinner() {
  engine::Ref<UIManager> ui = Main::UI();
  if (!ui) return nullptr;
  engine::Ref<LoadingAdsPopup> spinner = ui->ShowPopup<LoadingAdsPopup>(/*isHidePrevPopup=*/false);
  return spinner ? spinner : ui->GetPopup<LoadingAdsPopup>();
}

// Decides only whether the player sees the notice; the failure event is logged for these statuses
// as well as for the others.
bool IsStoreProblem(PurchaseResultStatus status) {
  return status == PurchaseResultStatus::NotInitialized || status == PurchaseResultStatus::NotExist ||
         status == PurchaseResultStatus::NotAvailable || status == PurchaseResultStatus::DupTransaction;
}

// Tests whether an id was given, not its text: an empty string is still logged as "pack_id", while
// an unset optional adds nothing.
EventParams With(EventParams params, const std::optional<std::string>& packId) {
  if (packId) params.emplace_back("pack_id", *packId);
  return params;
}

}  // namespace

void BuyWithSpinner(engine::Component& owner, engine::Ref<engine::Button> button,
                    const std::string& productId, PurchaseEvents events, engine::Delegate<void()> succeeded) {
  // Read once at the tap, because the result may come after the level has changed and both events
  // must name the level of the tap.
  const std::string levelId = GamePlay::CurrentLevelId();
  LogGameEvent(events.tap, With({{"level_id", levelId}}, events.packId));
  // Locked before the request goes out, so a second tap cannot start another purchase while this
  // one is pending; the callback unlocks it whatever the status.
  if (button) button->interactable = false;
  engine::Ref<LoadingAdsPopup> spinner = OpenSpinner();
  Nerav::IAPManager::BuyProduct(
      productId, Nerav::PurchaseDoneCallback::Bind(owner, [button, spinner, events = std::move(events),
                                                           levelId, succeeded = std::move(succeeded)](
                                                              const Nerav::PurchaseResult& result) {
        // The spinner may have been closed in the meantime, so it is hidden only while it is still
        // active.
        if (spinner && spinner->gameObject().activeInHierarchy()) spinner->Hide();
        if (button) button->interactable = true;
        if (result.Status == PurchaseResultStatus::Success) {
          if (auto sound = Main::Sound()) sound->Play("ui_purchase", /*loop=*/false);
          if (succeeded) succeeded();
          LogGameEvent(events.success, With({{"level_id", levelId}}, events.packId));
          return;
        }
        if (IsStoreProblem(result.Status))
          NotificationAlert::Show("Something wrong. Please try again later!", engine::Color::White(), 1.5f);
        EventParams failed = With({{"level_id", levelId}}, events.packId);
        failed.emplace_back("status", engine::EnumName(result.Status));
        LogGameEvent(events.failure, failed);
      }));
}
