/*
 * Runs the in-game HUD: buttons open popups and log their clicks, timed offers appear by level and
 * remaining time, and the bottom row keeps clear of the banner ad. Initialize wires the buttons
 * and records the row's home positions, which must happen before any placement. Show then
 * refreshes the level text, offers and layout, Update counts the offer times down, and LateUpdate
 * repeats the placement. Offer times live in GameData, which both the countdowns and UpdateButton
 * use.
 */
#include "game/view/gameplay_ui.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/registry/main.h"
#include "framework/ui/ui_manager.h"
#include "framework/utility/time_utils.h"
#include "game/board/parking_space.h"
#include "game/data/game_data.h"
#include "game/play/game_play.h"
#include "game/ranking/ranking_manager.h"
#include "game/ranking/ranking_popup.h"
#include "game/shop/offer_popups.h"
#include "game/shop/shop_popup.h"
#include "game/tracking/game_events_log.h"
#include "game/tracking/tracking_data.h"
#include "game/view/booster_popups.h"
#include "game/view/coin_ui.h"
#include "game/view/level_end_popups.h"
#include "game/view/setting_popup.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/config/remote_config.h"
#include "sdk/purchases/iap_manager.h"

namespace {
// Opens the button's popup over the previous one, then logs the button's event with the level in play.
template <class T>
void Open(std::string_view event) {
  if (auto ui = Main::UI()) ui->ShowPopup<T>(/*isHidePrevPopup=*/true);
  // An empty name opens the popup without an event, as OnReplay does.
  if (!event.empty()) LogGameEvent(event, {{"level_id", GamePlay::CurrentLevelId()}});
}
}  // namespace

void ButtonPack::Describe(engine::Fields& f) { f("_btnClick", _btnClick)("_txtTime", _txtTime); }
// Adds to the button's handlers instead of replacing them, so wiring the same button twice would
// run the callback twice per tap.
void ButtonPack::Click(engine::Delegate<void()> callback) {
  if (_btnClick) _btnClick->onClick.Add(std::move(callback));
}
void ButtonPack::SetTime(const std::string& text) {
  if (_txtTime) _txtTime->SetText(text);
}

// Each countdown is handed the getter and setter of one GameData time, the same value from which
// UpdateButton decides whether the offer still shows.
GameplayUI::GameplayUI()
    : parkingTime_(&GameData::TimeDiscountParkingSpace, &GameData::SetTimeDiscountParkingSpace),
      removeAdsTime_(&GameData::TimeDiscountRemoveAdsForever, &GameData::SetTimeDiscountRemoveAdsForever),
      superGoldTime_(&GameData::TimeDiscountSuperGold, &GameData::SetTimeDiscountSuperGold) {}

void GameplayUI::Describe(engine::Fields& f) {
  UIScreen::Describe(f);
  f("_settingsButton", _settingsButton)("_replayButton", _replayButton)("_shopButton", _shopButton);
  f("_parkingVipButton", _parkingVipButton)("_sortGuestButton", _sortGuestButton);
  f("_ShuffleCarButton", _ShuffleCarButton)("_removeAdsButton", _removeAdsButton)("_parkingButton",
                                                                                  _parkingButton);
  f("_rankingButton", _rankingButton)("_superGoldButton", _superGoldButton)("_levelTxt", _levelTxt);
  f("_coinUI", _coinUI)("_coinParent", _coinParent)("_specialButton", _specialButton);
}

void GameplayUI::Initialize() {
  const auto bind = [this](engine::Ref<engine::Button>& button, void (GameplayUI::*handler)()) {
    if (button) button->onClick.Add(engine::Delegate<void()>(this, handler));
  };
  bind(_settingsButton, &GameplayUI::OnSettings);
  bind(_replayButton, &GameplayUI::OnReplay);
  bind(_shopButton, &GameplayUI::OnShop);
  bind(_parkingVipButton, &GameplayUI::OnVip);
  bind(_sortGuestButton, &GameplayUI::OnSort);
  bind(_ShuffleCarButton, &GameplayUI::OnShuffle);
  if (_removeAdsButton) _removeAdsButton->Click(engine::Delegate<void()>(this, &GameplayUI::OnRemoveAds));
  if (_parkingButton) _parkingButton->Click(engine::Delegate<void()>(this, &GameplayUI::OnParking));
  if (_rankingButton) _rankingButton->Click(engine::Delegate<void()>(this, &GameplayUI::OnRanking));
  if (_superGoldButton) _superGoldButton->Click(engine::Delegate<void()>(this, &GameplayUI::OnSuperGold));
  // Home positions are read while the row is still where the scene put it. Read after
  // PlaceAboveBanner, they would already contain the offset, and the row would be raised twice.
  if (_specialButton) _specialPos = _specialButton->anchoredPosition();
  if (auto shop = _shopButton ? _shopButton->gameObject().GetComponent<engine::RectTransform>() : nullptr)
    _shopPos = shop->anchoredPosition();
}

void GameplayUI::Start() {
  Nerav::IAPManager::AddPurchaseSuccessListener(
      Nerav::PurchaseSuccessListener(this, &GameplayUI::OnBuyPackSuccess));
  Nerav::RemoteConfig::AddOnInitialized(Nerav::Action(this, &GameplayUI::UpdateUIPosition));
}

void GameplayUI::OnDestroy() {
  // Names the same object and method as the registration in Start, so that it identifies that
  // listener.
  Nerav::IAPManager::RemovePurchaseSuccessListener(
      Nerav::PurchaseSuccessListener(this, &GameplayUI::OnBuyPackSuccess));
}

// A purchase can take the banner away, so the layout is worked out again whatever was bought.
void GameplayUI::OnBuyPackSuccess(const std::string&, int) { UpdateUIPosition(); }

void GameplayUI::Show() {
  UIScreen::Show();
  if (_levelTxt) {
    engine::Ref<GamePlay> play = GamePlay::Instance();
    // The running game's own level comes first; the static current level stands in when there is
    // no GamePlay.
    _levelTxt->SetText(fmt::format("Level {0}", play ? play->LevelGame() : GamePlay::CurrentLevel()));
  }
  // OffVipSlotBtn may have hidden the button during the last level, and this brings it back.
  if (_parkingVipButton) _parkingVipButton->gameObject().SetActive(true);
  UpdateButton();
  UpdateUIPosition();
}

// The level condition is tested first, and the label is left alone when it fails. Otherwise the
// button shows only while time is left and the offer is not owned. With 120 s left and nothing
// owned, the parking offer is hidden at level 4 and shown at level 5.
void GameplayUI::ShowOffer(ButtonPack& button, bool levelHolds, float timeLeft, bool owned,
                           const std::string& label) {
  if (!levelHolds) {
    button.gameObject().SetActive(false);
    return;
  }
  button.SetTime(label);
  button.gameObject().SetActive(timeLeft > 0 && !owned);
}

void GameplayUI::UpdateShowButton(engine::GameObject& button, bool /*levelCondition*/, float timeDiscount,
                                  bool isUnlocked) {
  button.SetActive(timeDiscount > 0 && !isUnlocked);
}

// The race button appears from level 15, super gold from 10, parking from 5 and remove-ads from 2.
// Unlike the offers, the race button stays visible when its time has run out, and reads "Finish"
// once the race is done.
void GameplayUI::UpdateButton() {
  const int level = GamePlay::CurrentLevel();
  if (_rankingButton) {
    const float left = GameData::TimeRaceRanking();
    const std::string label =
        RankingManager::IsDoneRace() ? "Finish" : Zorv::Utils::TimeUtils::MinutesToHours(left);
    if (level > 14) _rankingButton->SetTime(label);
    _rankingButton->gameObject().SetActive(level > 14);
  }
  if (_superGoldButton) {
    const float left = GameData::TimeDiscountSuperGold();
    ShowOffer(*_superGoldButton, level > 9, left, GameData::IsSuperGold(),
              Zorv::Utils::TimeUtils::MinutesToHours(left));
  }
  if (_parkingButton) {
    const float left = GameData::TimeDiscountParkingSpace();
    ShowOffer(*_parkingButton, level > 4, left, GameData::IsUnlockParkingSpace(),
              Zorv::Utils::TimeUtils::MinutesToHours(left));
  }
  if (_removeAdsButton) {
    const float left = GameData::TimeDiscountRemoveAdsForever();
    // Besides the level, this offer needs ads that are still on and the stored flag that an
    // interstitial has been shown.
    const bool holds = level >= 2 && !Nerav::DataSdkManager::IsRemoveAd() && GameData::IsInterstitialShown();
    ShowOffer(*_removeAdsButton, holds, left, GameData::IsRemoveAdsForever(),
              Zorv::Utils::TimeUtils::MinutesToHours(left));
  }
}

// Also lets the board's camera adjust through SetCamNoads, which the per-frame placement in
// LateUpdate does not do.
void GameplayUI::UpdateUIPosition() {
  PlaceAboveBanner();
  if (auto play = GamePlay::Instance()) play->SetCamNoads();
}

// The banner's height in canvas units, less the 10 units the bottom row may overlap it. The canvas is fitted
// to the screen first: before the first layout of a scene (the first level start) its scale is not yet set.
float GameplayUI::BannerOffset() const {
  // Without a banner the row returns exactly to its home position; the 10 units of overlap are not
  // taken off.
  if (Nerav::DataSdkManager::IsRemoveBanner()) return 0;
  engine::Ref<engine::Canvas> canvas = Main::UI() ? Main::UI()->GetCanvas() : nullptr;
  if (canvas) canvas->FitToScreen(engine::Graphics::ScreenSize());
  // Falls back to 1 when there is no canvas or its scale is not positive, so the height is never
  // converted with a zero scale.
  const float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
  return Nerav::AdsManager::GetBannerHeight(Nerav::AdUnitSize::Adaptive, scale, /*ignoreSafeY=*/true) - 10;
}

// The offset is added to the recorded home position and not to the current one, so calling this
// every frame does not push the row further up. A home height of 100 with an offset of 140 gives
// 240 each time. A position that already matches is not written again.
void GameplayUI::PlaceAboveBanner() {
  const float offset = BannerOffset();
  const auto place = [offset](engine::RectTransform* rect, glm::vec2 home) {
    const glm::vec2 raised = home + glm::vec2(0, offset);
    if (rect && rect->anchoredPosition() != raised) rect->SetAnchoredPosition(raised);
  };
  place(_specialButton.get(), _specialPos);
  if (_shopButton) place(_shopButton->gameObject().GetComponent<engine::RectTransform>().get(), _shopPos);
}

// Lasts until the next Show, which turns the button on again.
void GameplayUI::OffVipSlotBtn() {
  if (_parkingVipButton) _parkingVipButton->gameObject().SetActive(false);
}

void GameplayUI::ResetParentCoin() {
  if (_coinUI && _coinParent) _coinUI->transform().SetParent(_coinParent.get(), false);
}

// An offer's time runs only while its button is visible, so it stands still while the HUD is
// hidden or the level is too low. A missing button leaves its countdown untouched.
void GameplayUI::TickOffer(ButtonPack* button, StoredCountdown& countdown) {
  if (button && button->gameObject().activeInHierarchy()) countdown.Tick(engine::Time::deltaTime());
}

// The banner's height follows the screen and the no-ads state, which can change at any time.
void GameplayUI::LateUpdate() { PlaceAboveBanner(); }

// Only the three offers are counted down here; the race time shown on the ranking button is not.
void GameplayUI::Update() {
  TickOffer(_parkingButton.get(), parkingTime_);
  TickOffer(_removeAdsButton.get(), removeAdsTime_);
  TickOffer(_superGoldButton.get(), superGoldTime_);
}

void GameplayUI::OnSettings() { Open<SettingPopup>(TrackingData::UI::ClickSetting); }
void GameplayUI::OnReplay() {
  // A replay tap goes to the log only, with no analytics event.
  engine::log::Info("Reset button clicked");
  Open<ReplayPopup>("");
}
void GameplayUI::OnShop() { Open<ShopPopup>(TrackingData::UI::ClickShop); }
void GameplayUI::OnVip() {
  engine::Ref<GamePlay> play = GamePlay::Instance();
  // With no place available the tap is ignored completely: no popup opens and no click event is
  // sent.
  if (!play || !play->parkingCtrl || play->parkingCtrl->GetParkAvailable() <= 0) return;
  Open<VipParkingPopup>(TrackingData::GamePlay::ClickVipSlot);
}
void GameplayUI::OnSort() { Open<SortGuestPopup>(TrackingData::GamePlay::ClickSort); }
void GameplayUI::OnShuffle() { Open<ShuffleCarPopup>(TrackingData::GamePlay::ClickShuffle); }
void GameplayUI::OnRemoveAds() {
  Open<RemoveAdsPopup>(TrackingData::UI::ClickDiscountNoad);
  engine::log::Info("Remove Ads button clicked");
}
void GameplayUI::OnParking() {
  Open<ParkingSpacePopup>(TrackingData::UI::ClickUnlockParking);
  engine::log::Info("Panking button clicked");
}
void GameplayUI::OnRanking() { Open<RankingPopup>(TrackingData::UI::ClickRankRacing); }
void GameplayUI::OnSuperGold() { Open<SupperGoldPopup>(TrackingData::UI::ClickCoinDiscount); }
