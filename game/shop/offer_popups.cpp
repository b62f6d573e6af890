/*
 * Runs popups that each sell one store product, with the clock, the prices and the sale badge. The
 * base class does the work and asks its subclass for two things: offer() for the product, the
 * reference and the tracking names, and _time() for the time left. Show fills everything through
 * RefeshData, Update then keeps only the clock current, and the buy button passes the offer to
 * BuyWithSpinner.
 */
#include "game/shop/offer_popups.h"

#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/registry/main.h"
#include "framework/sound/sound_manager.h"
#include "framework/utility/time_utils.h"
#include "game/data/game_data.h"
#include "game/shop/discount_badge.h"
#include "game/shop/purchase_flow.h"
#include "game/tracking/tracking_data.h"
#include "sdk/purchases/iap_manager.h"

namespace {
// Shown prices are the store's own texts, which is why the badge has to be worked out from text.
std::string Price(std::string_view product) {
  return Nerav::IAPManager::GetProductPriceById(std::string(product));
}
}  // namespace

void TimedOfferPopup::Describe(engine::Fields& f) {
  Popup::Describe(f);
  f("_buyButton", _buyButton)("_closeButton", _closeButton)("_timeText", _timeText)("_priceText", _priceText);
  f("_priceFakeText", _priceFakeText)("_badgeText", _badgeText);
}

void TimedOfferPopup::Initialize(Zorv::PopupManager* popupManager) {
  Popup::Initialize(popupManager);
  if (_buyButton)
    _buyButton->onClick.Add(engine::Delegate<void()>(this, &TimedOfferPopup::OnBuyButtonClicked));
  if (_closeButton)
    _closeButton->onClick.Add(engine::Delegate<void()>(this, &TimedOfferPopup::OnCloseButtonClicked));
}

void TimedOfferPopup::Show() {
  Popup::Show();
  if (auto sound = Main::Sound()) sound->Play("ui_new_popup", /*loop=*/false);
  RefeshData();
}

void TimedOfferPopup::RefeshData() {
  const float left = _time();
  const Offer o = offer();
  if (_timeText) _timeText->SetText(Zorv::Utils::TimeUtils::MinutesToHours(left));
  if (_priceText) _priceText->SetText(Price(o.product));
  // An offer without a reference, such as ParkingSpacePopup's, leaves this label's text as it is.
  if (_priceFakeText && !o.reference.empty()) _priceFakeText->SetText(Price(o.reference));
  // Has to follow the two price texts, because ShowBadge reads them back from their labels.
  ShowBadge(left > 0);
  // Once the time is over, the clock goes together with its parent object, and the crossed-out
  // price goes too.
  if (left > 0) return;
  if (_timeText && _timeText->transform().parent())
    _timeText->transform().parent()->gameObject().SetActive(false);
  if (_priceFakeText) _priceFakeText->gameObject().SetActive(false);
}

// The badge carries the saving the two shown prices give; without a reference, or with prices that give no
// saving, the badge goes.
void TimedOfferPopup::ShowBadge(bool withReference) {
  if (!_badgeText) return;
  // An empty figure stands for every case without a badge: the time is over, a price label is
  // missing, or DiscountBadge finds no saving.
  const std::string figure = withReference && _priceText && _priceFakeText
                                 ? DiscountBadge(_priceText->text(), _priceFakeText->text())
                                 : std::string();
  _badgeText->SetText(figure);
  // The label's parent is switched when there is one, so that what surrounds the figure goes with
  // it; otherwise the label alone is.
  engine::Transform* badge = _badgeText->transform().parent();
  (badge ? badge->gameObject() : _badgeText->gameObject()).SetActive(!figure.empty());
}

void TimedOfferPopup::Update() {
  const float left = _time();
  // At zero the text is left as it last stood; hiding the clock is up to RefeshData, which Show
  // calls.
  if (left > 0 && _timeText) _timeText->SetText(Zorv::Utils::TimeUtils::MinutesToHours(left));
}

void TimedOfferPopup::OnBuyButtonClicked() {
  const Offer o = offer();
  BuyWithSpinner(*this, _buyButton, std::string(o.product),
                 {.tap = o.tap, .success = o.success, .failure = o.failure, .packId = std::nullopt},
                 engine::Delegate<void()>(this, &TimedOfferPopup::Hide));
}

// The reference is a second store product, whose price is shown crossed out beside the discounted
// one.
TimedOfferPopup::Offer RemoveAdsPopup::offer() const {
  return {.product = SdkData::IapNoAdsForeverDiscount,
          .reference = SdkData::IapNoAdsForever,
          .tap = TrackingData::Monetize::NoadsDiscountBuy,
          .success = TrackingData::Monetize::NoadsDiscountBuyDone,
          .failure = TrackingData::Monetize::NoadsDiscountBuyFail};
}
// Read from GameData at each call, so Update sees the present value without the popup keeping a
// clock of its own.
float RemoveAdsPopup::_time() const { return GameData::TimeDiscountRemoveAdsForever(); }

TimedOfferPopup::Offer SupperGoldPopup::offer() const {
  return {.product = SdkData::IapCoinDiscount,
          .reference = SdkData::IapCoin5,
          .tap = TrackingData::Monetize::BuyCoinDiscount,
          .success = TrackingData::Monetize::BuyCoinDiscountDone,
          .failure = TrackingData::Monetize::BuyCoinDiscountFail};
}
float SupperGoldPopup::_time() const { return GameData::TimeDiscountSuperGold(); }
void SupperGoldPopup::Set_time(float seconds) { GameData::SetTimeDiscountSuperGold(seconds); }

// Sells the parking unlock at a single price, with no second product to compare against.
TimedOfferPopup::Offer ParkingSpacePopup::offer() const {
  return {.product = SdkData::IapUnlockParking,
          .reference = {},
          .tap = TrackingData::Monetize::UnlockParking,
          .success = TrackingData::Monetize::UnlockParkingDone,
          .failure = TrackingData::Monetize::UnlockParkingFail};
}
float ParkingSpacePopup::_time() const { return GameData::TimeDiscountParkingSpace(); }
