/*
 * Fills the shop and sends its buy buttons to BuyWithSpinner, while ShopPopup fits the panel
 * around the no-ads row. Initialize must run before the first Show, since it measures the
 * untouched template; each later refresh computes the layout from those stored measures. The
 * no-ads button decides whether its row is active, and the popup reads that state back to open or
 * close the gap. Show and Hide are a pair that borrows the HUD's coin counter and the banner's
 * place and returns them.
 */
#include "game/shop/shop_popup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/registry/main.h"
#include "framework/ui/ui_manager.h"
#include "game/data/game_data.h"
#include "game/play/game_play.h"
#include "game/shop/purchase_flow.h"
#include "game/tracking/game_events_log.h"
#include "game/tracking/tracking_data.h"
#include "game/view/coin_ui.h"
#include "game/view/gameplay_ui.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/purchases/iap_manager.h"

namespace {
// The order must follow EPack's coin1 to coin6, because GetPackId uses the distance from coin1 as
// the index here.
constexpr std::string_view kCoinPacks[] = {SdkData::IapCoin1, SdkData::IapCoin2, SdkData::IapCoin3,
                                           SdkData::IapCoin4, SdkData::IapCoin5, SdkData::IapCoin6};
// The character is taken as unsigned because std::tolower is undefined for negative values other
// than EOF.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}
// Shared by the coin packs and the no-ads pack, so they log the same three events and differ only
// in the pack id.
PurchaseEvents ShopPackEvents(std::string packId) {
  return {.tap = TrackingData::Monetize::ClickPackShop,
          .success = TrackingData::Monetize::ClickPackShopDone,
          .failure = TrackingData::Monetize::ClickPackShopFail,
          .packId = std::move(packId)};
}
engine::Ref<GameplayUI> Hud() { return Main::UI() ? Main::UI()->GetScreen<GameplayUI>() : nullptr; }
}  // namespace

void BuyGoldButton::Describe(engine::Fields& f) {
  f("_pack", _pack)("_buyButton", _buyButton)("_txtPrice", _txtPrice);
}
void BuyGoldButton::Awake() {
  if (_buyButton) _buyButton->onClick.Add(engine::Delegate<void()>(this, &BuyGoldButton::OnBuy));
}
void BuyGoldButton::Start() {
  if (_txtPrice) _txtPrice->SetText(GetPrice());
}
// Maps the pack to its store id by position: coin3 is 7, less coin1's 5 gives index 2, the third
// entry. A pack that is no coin pack falls outside the table, as NoAds_Sub does with 3 - 5 = -2,
// and gives an empty id.
std::string BuyGoldButton::GetPackId() const {
  const int index = static_cast<int>(_pack) - static_cast<int>(EPack::coin1);
  if (index < 0 || index >= static_cast<int>(std::size(kCoinPacks))) return {};
  return std::string(kCoinPacks[index]);
}
// An empty id gives an empty price without asking the purchase service.
std::string BuyGoldButton::GetPrice() const {
  const std::string id = GetPackId();
  return id.empty() ? std::string() : Nerav::IAPManager::GetProductPriceById(id);
}
void BuyGoldButton::OnBuy() {
  const std::string id = GetPackId();
  // The store gets the id as it is written in the table; only the logged pack id is put in lower
  // case.
  BuyWithSpinner(*this, _buyButton, id, ShopPackEvents(Lower(id)));
}

void RemoveAdsInterButton::Describe(engine::Fields& f) {
  f("_buyButton", _buyButton)("_priceText", _priceText);
}
void RemoveAdsInterButton::Awake() {
  if (_buyButton) _buyButton->onClick.Add(engine::Delegate<void()>(this, &RemoveAdsInterButton::OnBuy));
}
// Sets the row active or inactive, and ShopPopup::RefreshNoAds reads that state right afterwards.
// Once ads are removed, the button and price are left untouched, as nobody sees them.
void RemoveAdsInterButton::RefreshData() {
  if (Nerav::DataSdkManager::IsRemoveAd()) {
    gameObject().SetActive(false);
    return;
  }
  if (_buyButton) _buyButton->interactable = true;
  if (_priceText)
    _priceText->SetText(Nerav::IAPManager::GetProductPriceById(std::string(SdkData::IapNoAdsForever)));
  gameObject().SetActive(true);
}
void RemoveAdsInterButton::OnBuy() {
  const std::string id(SdkData::IapNoAdsForever);
  BuyWithSpinner(*this, _buyButton, id, ShopPackEvents(id));
}

void RemoveAdsSubButton::Describe(engine::Fields& f) {
  f("_buyButton", _buyButton)("_priceText", _priceText)("_shopDetailsText", _shopDetailsText);
}
void RemoveAdsSubButton::Awake() {
  if (_buyButton) _buyButton->onClick.Add(engine::Delegate<void()>(this, &RemoveAdsSubButton::OnTap));
}
std::string RemoveAdsSubButton::GetPrice() const {
  return Nerav::IAPManager::GetProductPriceById(std::string(SdkData::IapSubNoAds));
}
// Only logs the tap; no purchase is started from here.
void RemoveAdsSubButton::OnTap() {
  LogGameEvent(TrackingData::Monetize::ClickPackShop,
               {{"level_id", GamePlay::CurrentLevelId()}, {"pack_id", std::string(SdkData::IapSubNoAds)}});
}

void ShopPopup::Describe(engine::Fields& f) {
  Popup::Describe(f);
  f("_closeButton", _closeButton)("_topContent", _topContent)("_removeAdInterButton", _removeAdInterButton);
  f("_removeAdsSubButton", _removeAdsSubButton);
}
void ShopPopup::Initialize(Zorv::PopupManager* popupManager) {
  Popup::Initialize(popupManager);
  // Measured here, before CloseUp has ever changed the panel, so the stored size and positions are
  // the template's own.
  MeasureLayout();
  if (_closeButton)
    _closeButton->onClick.Add(engine::Delegate<void()>(this, &ShopPopup::OnCloseButtonClicked));
}
void ShopPopup::Show() {
  Nerav::AdsManager::Banner::Hide("");
  Popup::Show();
  // The counter is moved, not copied, so it keeps showing the live balance; Hide has to hand it
  // back to the HUD.
  if (auto hud = Hud(); hud && hud->GetCoinUI() && _topContent)
    hud->GetCoinUI()->transform().SetParent(_topContent.get(), false);
  // Checked at every opening, since ads may have been removed since the shop was last shown.
  RefreshNoAds();
  if (_removeAdsSubButton) _removeAdsSubButton->RefreshData();
}
void ShopPopup::RefreshNoAds() {
  if (!_removeAdInterButton) return;
  _removeAdInterButton->RefreshData();
  // An inactive row means its band is to be closed; an active one restores the full layout. Hence
  // RefreshData has to come first.
  CloseUp(!_removeAdInterButton->gameObject().activeSelf());
}

engine::RectTransform* ShopPopup::NoAdsRow() const {
  return _removeAdInterButton ? dynamic_cast<engine::RectTransform*>(&_removeAdInterButton->transform())
                              : nullptr;
}

// Notes the panel as its template lays it out, and the band of the no-ads row: from the row's top edge down
// to the top edge of the highest box below it.
void ShopPopup::MeasureLayout() {
  // For example, a row at y 100 reaching 40 up and down has its top at 140 and its bottom at 60.
  // If the highest box below has its top at 50, the band is 140 - 50 = 90: the row's height of 80
  // and the gap of 10.
  engine::RectTransform* row = NoAdsRow();
  auto* panel = row ? dynamic_cast<engine::RectTransform*>(row->parent()) : nullptr;
  if (!panel) return;
  panelSize_ = panel->sizeDelta();
  const engine::Rect own = row->rect();
  const float rowTop = row->anchoredPosition().y + own.yMax(),
              rowBottom = row->anchoredPosition().y + own.yMin();
  // Stays infinite when nothing lies below the row; the band is then the row's height alone.
  float belowTop = -std::numeric_limits<float>::infinity();
  homes_.clear();
  for (size_t i = 0; i < panel->childCount(); ++i) {
    auto* child = dynamic_cast<engine::RectTransform*>(panel->GetChild(i));
    if (!child || child == row) continue;
    // The row itself is left out, so CloseUp never moves it and can use its position as the
    // dividing line.
    homes_.push_back({.rect = engine::Ref<engine::RectTransform>(child), .at = child->anchoredPosition()});
    const float top = child->anchoredPosition().y + child->rect().yMax();
    // A box that overlaps the row or lies above it does not count as below, though its home is
    // still noted.
    if (top <= rowBottom) belowTop = std::max(belowTop, top);
  }
  band_ = std::isfinite(belowTop) ? rowTop - belowTop : own.height;
}

// Without the row, the panel loses its band: what lay below the row moves up by half of it and what lay above
// (the ribbon, the close button) comes down by half, as the panel's edges do about its centre.
void ShopPopup::CloseUp(bool withoutNoAds) {
  engine::RectTransform* row = NoAdsRow();
  auto* panel = row ? dynamic_cast<engine::RectTransform*>(row->parent()) : nullptr;
  if (!panel || homes_.empty()) return;
  // A band of 0 puts everything back at its home, so the same code serves both directions.
  const float band = withoutNoAds ? band_ : 0;
  panel->SetSizeDelta(panelSize_ - glm::vec2(0, band));
  for (const Home& home : homes_) {
    if (!home.rect) continue;
    // Works from the noted home, not from the present position, so repeated calls do not add up.
    // With a band of 90 the panel gets 90 lower, boxes above the row go down 45 and the others up
    // 45.
    const float shift = home.at.y > row->anchoredPosition().y ? -band / 2 : band / 2;
    home.rect->SetAnchoredPosition(home.at + glm::vec2(0, shift));
  }
}
void ShopPopup::Hide() {
  Popup::Hide();
  if (auto hud = Hud()) hud->ResetParentCoin();
  Nerav::AdsManager::Banner::Show();
}
void ShopPopup::OnCloseButtonClicked() {
  Hide();
  if (auto hud = Hud()) hud->ResetParentCoin();
}
