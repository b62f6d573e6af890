// (Header only.) The killed game's buyer: coin packs and the no-ads pack from the shop, the discounted
// no-ads pack from the HUD's offer, each by taps on their buttons and a yes on the store's sheet; and the
// player's hand that closes the offers a level start may open.
#pragma once

#include <random>
#include <string>

#include "game/shop/offer_popups.h"
#include "game/shop/shop_popup.h"
#include "game/view/gameplay_ui.h"
#include "game/view/notice_popups.h"
#include "tests/robustness/kill_game.h"

namespace kills {

class Shopper {
 public:
  explicit Shopper(KillGame& game) : game_(game) {}

  // Closes every popup but the shop and the win popup, as a player who wants to play.
  void DismissStrayPopups() {
    std::vector<engine::Ref<Zorv::Popup>> popups;
    game_.t.world().FindObjectsByType(popups);
    for (const auto& popup : popups) {
      if (!popup || !popup->IsShowing() || dynamic_cast<WinPopup*>(popup.get())) continue;
      auto* offer = dynamic_cast<TimedOfferPopup*>(popup.get());
      if (!offer || !game_.TapButton(offer->_closeButton)) popup->Hide();
    }
    game_.Run(0.6);
  }

  // A coin pack, or one of the two no-ads packs unless coins are wanted.
  void BuySomething(std::mt19937& random, bool coinsOnly = false) {
    const int pick = int(random() % (coinsOnly ? 6 : 8));
    engine::Ref<GameplayUI> hud = Main::UI() ? Main::UI()->GetScreen<GameplayUI>() : nullptr;
    if (!hud) return;
    const bool noAds = GameData::IsRemoveAdsForever();
    if (pick == 7 && !noAds && hud->_removeAdsButton && game_.TapButton(hud->_removeAdsButton->_btnClick)) {
      auto offer = Main::UI()->GetPopup<RemoveAdsPopup>();
      if (!game_.RunUntil([&] { return offer && offer->IsShowing(); }, 3)) return;
      game_.Run(0.5);
      Buy(offer->_buyButton, std::string(SdkData::IapNoAdsForeverDiscount), random);
      return;
    }
    if (!game_.TapButton(hud->_shopButton)) return;
    auto shop = Main::UI()->GetPopup<ShopPopup>();
    if (!game_.RunUntil([&] { return shop && shop->IsShowing(); }, 3)) return;
    game_.Run(0.5);
    if (pick == 6 && !noAds && shop->_removeAdInterButton) {
      Buy(shop->_removeAdInterButton->_buyButton, std::string(SdkData::IapNoAdsForever), random);
    } else {
      constexpr std::string_view kCoinPacks[] = {SdkData::IapCoin1, SdkData::IapCoin2, SdkData::IapCoin3,
                                                 SdkData::IapCoin4, SdkData::IapCoin5, SdkData::IapCoin6};
      const std::string id(kCoinPacks[pick % 6]);
      Buy(PackButton(id), id, random);
    }
    game_.Run(0.4);
    if (shop->IsShowing()) game_.TapButton(shop->_closeButton);
    game_.Run(0.6);
  }

 private:
  engine::Ref<engine::Button> PackButton(const std::string& id) {
    std::vector<engine::Ref<BuyGoldButton>> packs;
    game_.t.world().FindObjectsByType(packs);
    for (const auto& pack : packs)
      if (pack->GetPackId() == id) return pack->_buyButton;
    return nullptr;
  }

  // Taps the buy button, says yes on the sheet, and waits for the game to report the purchase paid.
  void Buy(const engine::Ref<engine::Button>& button, const std::string& id, std::mt19937& random) {
    auto& store = game_.local().localBilling();
    if (!game_.TapButton(button) || !game_.RunUntil([&] { return store.sheet().has_value(); }, 3)) {
      game_.Journal("note no store sheet for " + id);
      return;
    }
    game_.Run(static_cast<double>(random() % 60) / 60.0);  // the player reads the sheet
    store.ConfirmSheet();
    game_.buying = id;
    game_.Journal("confirm " + id + " " + LastTransaction(id));
    if (!game_.RunUntil([&] { return game_.buying.empty(); }, 5)) game_.Journal("note not paid: " + id);
    game_.buying.clear();
  }

  // The newest open transaction of the product in the store's file.
  std::string LastTransaction(const std::string& id) {
    std::ifstream in(game_.local().localBilling().pendingFile());
    const nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
    std::string found = "?";
    if (stored.is_object() && stored.contains("open"))
      for (const auto& entry : stored["open"])
        if (entry.value("id", "") == id) found = entry.value("transactionId", "?");
    return found;
  }

  KillGame& game_;
};

}  // namespace kills
