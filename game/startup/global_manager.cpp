/*
 * Turns finished purchases into saved grants and decides when an interstitial may follow a level.
 * One instance outlives scene changes and listens to the purchase service; a success passes
 * through Grant, then the save, then the refresh of open views. ShowInterstitial is static: it
 * counts the step, fills an InterstitialGate from remote values and elapsed times, and only then
 * turns to the ads manager. The two halves share nothing but the instance, which also remembers
 * the step of the last interstitial.
 */
#include "game/startup/global_manager.h"

#include <algorithm>

#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/platform/prefs.h"
#include "engine/scene/game_object.h"
#include "framework/effects/ui_move_effect.h"
#include "framework/registry/main.h"
#include "framework/ui/ui_manager.h"
#include "game/board/parking_space.h"
#include "game/data/game_data.h"
#include "game/play/game_play.h"
#include "game/shop/shop_popup.h"
#include "game/startup/interstitial_pacing.h"
#include "game/tracking/game_events_log.h"
#include "game/tracking/tracking_data.h"
#include "game/view/coins.h"
#include "game/view/gameplay_ui.h"
#include "game/view/notification_alert.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/config/remote_config.h"
#include "sdk/nerav_sdk.h"
#include "sdk/purchases/iap_manager.h"

using Nerav::AdShowStatus;

namespace {

struct CoinPack {
  std::string_view productId;
  int coins;
};
// The coins for one unit of each pack; Grant multiplies them by the quantity bought.
constexpr CoinPack kCoinPacks[] = {
    {.productId = SdkData::IapCoin1, .coins = 3000},   {.productId = SdkData::IapCoin2, .coins = 10000},
    {.productId = SdkData::IapCoin3, .coins = 25000},  {.productId = SdkData::IapCoin4, .coins = 60000},
    {.productId = SdkData::IapCoin5, .coins = 135000}, {.productId = SdkData::IapCoin6, .coins = 200000}};

// Both flags are set before the ads manager is told to update its status.
void RemoveAds() {
  GameData::SetIsRemoveAdsForever(true);
  Nerav::DataSdkManager::SetRemoveAdStatus(true);
  Nerav::AdsManager::UpdateAdRemoveStatus();
}

// In the game scene the coins go through coins::Change, starting from the particle layer if there
// is one; elsewhere the stored balance is raised directly, as there is no HUD to fly to.
void AddCoins(int amount, bool inGame) {
  if (amount == 0) return;
  if (!inGame) {
    GameData::SetCoinData(coins::SaturatedSum(GameData::CoinData(), amount));
    return;
  }
  engine::Ref<engine::Transform> from;
  if (auto ui = Main::UI(); ui && ui->ParticleUI())
    from = engine::Ref<engine::Transform>(&ui->ParticleUI()->transform());
  coins::Change(amount, true, from);
}

}  // namespace

void GlobalManager::Awake() {
  // A later scene may bring its own copy. It destroys itself and leaves before touching the shared
  // instance, so the first manager stays in charge.
  if (instance && instance.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  // Only an object without a parent is marked to survive scene loads; under a parent, its life is
  // the parent's.
  if (!transform().parent()) engine::DontDestroyOnLoad(gameObject());
  instance = engine::Ref<GlobalManager>(this);
  lastNumWinShow = -999;
}

void GlobalManager::Start() { ListenForPurchases(); }

// The purchase service may come up after this manager; until it does, each frame asks again.
void GlobalManager::Update() {
  if (!listening_) ListenForPurchases();
}

// Registers once: listening_ is set only after success, which stops Update from asking again. A
// second registration would grant each purchase twice. A service that exists but has no iapVesk
// yet counts as not ready.
void GlobalManager::ListenForPurchases() {
  if (instance.get() != this || !Nerav::IAPManager::Instance() || !Nerav::IAPManager::Instance()->iapVesk)
    return;
  Nerav::IAPManager::AddPurchaseSuccessListener(
      Nerav::PurchaseSuccessListener(this, &GlobalManager::OnBuyPackSuccess));
  listening_ = true;
}

void GlobalManager::OnDestroy() {
  // A destroyed duplicate must not clear the reference to the manager that is still alive.
  if (instance.get() == this) instance = nullptr;
}

GlobalManager& GlobalManager::Instance() {
  // The dereference below relies on Awake having set the instance by the time AddComponent
  // returns.
  if (!instance) engine::World::Current().CreateObject("GlobalManager").AddComponent<GlobalManager>();
  return *instance;
}

// Without an active scene the answer is false; the scene with build index 1 counts whatever its
// name.
bool GlobalManager::IsGameScene() {
  engine::Scene* scene = engine::Engine::Current().scenes().activeScene();
  if (!scene) return false;
  return scene->name() == "EasyGame" || scene->name() == "MyGameplay" || scene->name() == "Game" ||
         scene->buildIndex() == 1;
}

void GlobalManager::OnBuyPackSuccess(const std::string& packId, int quantity) {
  // Asked once, so the grant and the refresh after it agree on where the player is.
  const bool inGame = IsGameScene();
  Grant(packId, quantity, inGame);
  // The store completes the transaction once this returns: the grant must be on disk by then.
  if (engine::Prefs::HasCurrent()) engine::Prefs::Current().Save();
  if (inGame) RefreshViews();
}

// Coin packs are matched first and leave at once; the other products are compared one by one and
// grant fixed amounts, whatever the quantity. An id that matches none grants nothing.
void GlobalManager::Grant(std::string_view productId, int quantity, bool inGame) {
  for (const CoinPack& pack : kCoinPacks) {
    // Two units of the 3000 pack give 6000. A negative quantity counts as 0, and AddCoins then
    // returns without a change.
    if (productId == pack.productId)
      return AddCoins(coins::SaturatedProduct(pack.coins, std::max(quantity, 0)), inGame);
  }
  if (productId == SdkData::IapCoinDiscount) {
    GameData::SetIsSuperGold(true);
    AddCoins(50000, inGame);
  } else if (productId == SdkData::IapNoAdsForever) {
    if (inGame) NotificationAlert::Show("Remove Ad Pack Is Actived", engine::Color::White(), 3);
    RemoveAds();
  } else if (productId == SdkData::IapNoAdsForeverDiscount) {
    RemoveAds();
    AddCoins(9000, inGame);
  } else if (productId == SdkData::IapUnlockParking) {
    GameData::SetIsUnlockParkingSpace(true);
    // The board in play opens its next slot now and for good; without one (outside the game scene, or a
    // game scene that has no board) the next level starts with one slot more.
    engine::Ref<GamePlay> play = inGame ? GamePlay::Instance() : nullptr;
    if (play && play->parkingCtrl) {
      play->parkingCtrl->UnlockSlotAllTime();
    } else {
      // An unset count reads as the slots every level opens by default, as it does at a level start.
      ParkingCtrl::SetNumUnlockDefault(coins::SaturatedSum(ParkingCtrl::numUnlockDefault(), 1));
    }
    AddCoins(9000, inGame);
  }
}

void GlobalManager::RefreshViews() {
  engine::Ref<UIManager> ui = Main::UI();
  if (!ui) return;
  if (auto hud = ui->GetScreen<GameplayUI>()) hud->UpdateButton();
  // A closed shop needs no refresh here, because Show does it at the next opening.
  if (auto shop = ui->GetPopup<ShopPopup>(); shop && shop->gameObject().activeInHierarchy())
    shop->RefreshNoAds();
}

void GlobalManager::ShowInterstitial(const std::string& placementName, const std::string& levelId,
                                     engine::Delegate<void()> onShowDone) {
  using Nerav::RemoteConfig;
  // Every level end counts as a step of the player; a shown interstitial records the step it came at.
  const int step = coins::SaturatedSum(SdkData::CountPlayerStep(), 1);
  // Stored before the gate is asked, so level ends without an interstitial count too; that is how
  // the distance to the last one grows.
  SdkData::SetCountPlayerStep(step);
  int64_t playNeeded = RemoteConfig::GetLong("ad_inters_time_play_to_show");
  // On the first open the longer wait applies: with 60 and 120 the player needs more than 120
  // seconds, and a smaller first-open value never shortens the normal one.
  if (Nerav::NeravSDK::IsFirstOpen())
    playNeeded = std::max(playNeeded, RemoteConfig::GetLong("ad_inters_time_first_open_to_show"));
  InterstitialGate gate;
  gate.removed = Nerav::DataSdkManager::IsRemoveInters();
  gate.level = GamePlay::CurrentLevel();
  gate.levelStart = RemoteConfig::GetLong("ad_inters_level_start");
  // If the last one came at step 4 and 3 steps are needed, step 7 is the first to pass. Before any
  // was shown, -999 makes the distance large: step 5 gives 1004. The 64-bit subtraction keeps a
  // step near the int limit from overflowing.
  gate.step = int64_t{step} - (instance ? instance->lastNumWinShow : -999);
  gate.stepNeeded = RemoteConfig::GetLong("ad_inters_step");
  gate.sinceInterstitial = Nerav::AdsManager::Interstitial::GetShowTimeElapsed();
  gate.interval = RemoteConfig::GetLong("ad_inters_time_interval");
  gate.sinceRewarded = Nerav::AdsManager::VideoReward::GetShowTimeElapsed();
  gate.reduceReward = RemoteConfig::GetLong("ad_inters_time_reduce_reward");
  gate.playTime = engine::Time::realtimeSinceStartup();
  gate.playTimeNeeded = playNeeded;
  // Each way out runs onShowDone, since the caller waits for it to go on: here, below when no ad
  // is loaded, and in the callback after a show attempt.
  if (!gate.Passes()) {
    if (onShowDone) onShowDone();
    return;
  }
  LogGameEvent(TrackingData::Monetize::ShowInterstitial,
               {{"level_id", levelId}, {"location", placementName}});
  // The attempt is already logged above, so a missing ad appears as an attempt followed by a
  // failure.
  if (!Nerav::AdsManager::Interstitial::IsLoaded()) {
    if (onShowDone) onShowDone();
    LogGameEvent(TrackingData::Monetize::ShowInterstitialFailed,
                 {{"level_id", levelId}, {"status", "AdNotAvailable"}, {"location", placementName}});
    return;
  }
  // Binding to Instance() makes the manager if none exists yet, so the callback has an owner.
  Nerav::AdsManager::Interstitial::Show(
      "", Nerav::AdDoneCallback::Bind(Instance(), [onShowDone = std::move(onShowDone), levelId, placementName,
                                                   step](AdShowStatus status) {
        // Runs for every status, so a failed show does not hold up the game.
        if (onShowDone) onShowDone();
        if (status == AdShowStatus::ShowOK) {
          if (!GameData::IsInterstitialShown()) GameData::SetIsInterstitialShown(true);
          // Uses the step captured at the request, not the counter as it stands when the ad
          // closes. A failed show leaves the old mark, so the next level end may try again.
          if (instance) instance->lastNumWinShow = step;
        }
        LogGameEvent(
            status == AdShowStatus::ShowOK ? TrackingData::Monetize::ShowInterstitialSuccess
                                           : TrackingData::Monetize::ShowInterstitialFailed,
            {{"level_id", levelId}, {"status", engine::EnumName(status)}, {"location", placementName}});
      }));
}
