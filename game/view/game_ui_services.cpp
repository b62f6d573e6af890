#include "game/view/game_ui_services.h"

#include "framework/registry/main.h"
#include "framework/ui/ui_manager.h"
#include "game/ranking/ranking_manager.h"
#include "game/ranking/ranking_popup.h"
#include "game/shop/offer_popups.h"
#include "game/view/booster_popups.h"
#include "game/view/game_events_log.h"
#include "game/view/gameplay_ui.h"
#include "game/view/level_end_popups.h"
#include "game/view/notification_alert.h"
#include "game/view/setting_popup.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytics_manager.h"

namespace {
template <class T>
void Open() {
  if (auto ui = Main::UI()) ui->ShowPopup<T>(true);
}
}  // namespace

void GameUiServices::ShowHud() {
  if (auto ui = Main::UI()) ui->ShowScreen<GameplayUI>();
}

void GameUiServices::ShowPopup(GamePopup popup) {
  popups.push_back(popup);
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

void GameUiServices::ShowToast(std::string_view text, float seconds) {
  toasts.emplace_back(text);
  NotificationAlert::Show(std::string(text), engine::Color::White(), seconds);
}

// A second tap on a locked slot while the popup shows gets null back: the showing popup takes the new slot.
void GameUiServices::ShowUnlockParkingPopup(engine::Delegate<void()> earned) {
  engine::Ref<UIManager> ui = Main::UI();
  if (!ui) return;
  engine::Ref<UnlockParkingPopup> popup = ui->ShowPopup<UnlockParkingPopup>(true);
  if (!popup) popup = ui->GetPopup<UnlockParkingPopup>();
  if (popup) popup->SetAction(std::move(earned));
}

void GameUiServices::HideVipButton() {
  if (auto hud = Main::UI() ? Main::UI()->GetScreen<GameplayUI>() : nullptr) hud->OffVipSlotBtn();
}

void GameUiServices::LogEvent(std::string_view name, EventParams params) {
  LogGameEvent(name, params);
  LocalGameServices::LogEvent(name, std::move(params));
}

void GameUiServices::SetUserProperty(std::string_view name, std::string_view value) {
  Nerav::AnalyticsManager::SetUserProperty(std::string(name), std::string(value));
}

void GameUiServices::ShowBanner() {
  ++banners;
  Nerav::AdsManager::Banner::Show("");
}
void GameUiServices::LoadInterstitial() { Nerav::AdsManager::Interstitial::Load(""); }
void GameUiServices::LoadRewarded() { Nerav::AdsManager::VideoReward::Load(""); }

void GameUiServices::StartRace() {
  if (engine::Ref<RankingManager> race = RankingManager::Instance())
    race->StartRace();
  else
    LocalGameServices::StartRace();
}
