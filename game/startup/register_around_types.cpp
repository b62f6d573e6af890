/*
 * Registers the types for the manager, splash, HUD, popups, shop and ranking under text names,
 * after the framework's own UI types. A new type of this kind needs its header above and a line in
 * the list.
 */
#include "game/startup/register_around_types.h"

#include "engine/assets/types.h"
#include "framework/register_ui_types.h"
#include "game/ranking/ranking_manager.h"
#include "game/ranking/ranking_popup.h"
#include "game/shop/data_pack.h"
#include "game/shop/offer_popups.h"
#include "game/shop/shop_popup.h"
#include "game/startup/global_manager.h"
#include "game/startup/splash_manager.h"
#include "game/view/booster_popups.h"
#include "game/view/coin_ui.h"
#include "game/view/gameplay_ui.h"
#include "game/view/level_end_popups.h"
#include "game/view/notice_popups.h"
#include "game/view/notification_alert.h"
#include "game/view/press_feedback.h"
#include "game/view/setting_popup.h"

void RegisterAroundTypes() {
  RegisterFrameworkUiTypes();  // the popups, screens and effects these stand on
  using engine::Types;
  // The name is a separate string, so renaming a class in C++ does not change the name it is
  // registered under; the two have to be kept in step by hand.
  Types::Register<GlobalManager>("GlobalManager");
  Types::Register<SplashManager>("SplashManager");
  Types::Register<GameplayUI>("GameplayUI");
  Types::Register<PressFeedback>("PressFeedback");
  Types::Register<ButtonPack>("ButtonPack");
  Types::Register<CoinUI>("CoinUI");
  Types::Register<NotificationAlert>("NotificationAlert");
  Types::Register<WinPopup>("WinPopup");
  Types::Register<ContinuePopup>("ContinuePopup");
  Types::Register<LosePopup>("LosePopup");
  Types::Register<ReplayPopup>("ReplayPopup");
  Types::Register<ShuffleCarPopup>("ShuffleCarPopup");
  Types::Register<SortGuestPopup>("SortGuestPopup");
  Types::Register<VipParkingPopup>("VipParkingPopup");
  Types::Register<UnlockParkingPopup>("UnlockParkingPopup");
  Types::Register<LoadingAdsPopup>("LoadingAdsPopup");
  Types::Register<UpdateVersionPopup>("UpdateVersionPopup");
  Types::Register<LoadingPopup>("LoadingPopup");
  Types::Register<TransitionScenePopup>("TransitionScenePopup");
  Types::Register<ShopPopup>("ShopPopup");
  // The shop's buttons are components of their own, with their own Describe, so each has its entry
  // beside ShopPopup's.
  Types::Register<BuyGoldButton>("BuyGoldButton");
  Types::Register<RemoveAdsInterButton>("RemoveAdsInterButton");
  Types::Register<RemoveAdsSubButton>("RemoveAdsSubButton");
  // The three concrete offers are listed, but not their base TimedOfferPopup: it is abstract, as
  // offer() and _time() are left to the derived classes, so no object of it can be made.
  Types::Register<RemoveAdsPopup>("RemoveAdsPopup");
  Types::Register<SupperGoldPopup>("SupperGoldPopup");
  Types::Register<ParkingSpacePopup>("ParkingSpacePopup");
  Types::Register<DataPackSO>("DataPackSO");
  Types::Register<SettingPopup>("SettingPopup");
  Types::Register<RatingPopup>("RatingPopup");
  Types::Register<RankingManager>("RankingManager");
  Types::Register<RankingPopup>("RankingPopup");
  Types::Register<ContentRankUI>("ContentRankUI");
}
