/*
 * Turns the board's requests into calls on the UI service, the toast and the race manager. Each
 * function looks its target up at the call and does nothing when it is absent, so the board can
 * run without a HUD or a race.
 */
#include "game/view/game_ui_services.h"

#include "framework/registry/main.h"
#include "framework/ui/ui_manager.h"
#include "game/ranking/ranking_manager.h"
#include "game/ranking/ranking_popup.h"
#include "game/shop/offer_popups.h"
#include "game/view/booster_popups.h"
#include "game/view/gameplay_ui.h"
#include "game/view/level_end_popups.h"
#include "game/view/notification_alert.h"
#include "game/view/setting_popup.h"

namespace game_ui {
namespace {
template <class T>
void Open() {
  if (auto ui = Main::UI()) ui->ShowPopup<T>(true);
}
}  // namespace

void ShowHud() {
  if (auto ui = Main::UI()) ui->ShowScreen<GameplayUI>();
}

// A new GamePopup value needs a case here, or asking for it opens nothing.
void ShowPopup(GamePopup popup) {
  switch (popup) {
    case GamePopup::Win:
      return Open<WinPopup>();
    case GamePopup::Lose:
      return Open<LosePopup>();
    case GamePopup::Continue:
      return Open<ContinuePopup>();
    case GamePopup::Ranking:
      return Open<RankingPopup>();
    case GamePopup::SupperGold:
      return Open<SupperGoldPopup>();
    case GamePopup::ParkingSpace:
      return Open<ParkingSpacePopup>();
    case GamePopup::Rating:
      return Open<RatingPopup>();
    case GamePopup::RemoveAds:
      return Open<RemoveAdsPopup>();
  }
}

void ShowToast(std::string_view text, float seconds) {
  NotificationAlert::Show(std::string(text), engine::Color::White(), seconds);
}

void ShowUnlockParkingPopup(engine::Delegate<void()> earned) {
  engine::Ref<UIManager> ui = Main::UI();
  if (!ui) return;
  engine::Ref<UnlockParkingPopup> popup = ui->ShowPopup<UnlockParkingPopup>(true);
  // When the popup is already showing, ShowPopup gives null and the showing one is fetched
  // instead. The action is set only after the show, and replaces the one from the earlier tap.
  if (!popup) popup = ui->GetPopup<UnlockParkingPopup>();
  if (popup) popup->SetAction(std::move(earned));
}

void HideVipButton() {
  if (auto hud = Main::UI() ? Main::UI()->GetScreen<GameplayUI>() : nullptr) hud->OffVipSlotBtn();
}

bool StartRace() {
  engine::Ref<RankingManager> race = RankingManager::Instance();
  if (race) race->StartRace();
  // True means that a manager was found and asked to start.
  return bool(race);
}

}  // namespace game_ui
