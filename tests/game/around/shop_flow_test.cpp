// Buying through the shop and the offers on the local store, by taps; the store's sheet is confirmed or
// cancelled as the player would.
#include "engine/ui/text.h"
#include "game/board/guest.h"
#include "game/board/parking_space.h"
#include "game/data/game_data.h"
#include "game/shop/offer_popups.h"
#include "game/shop/shop_popup.h"
#include "game/view/coin_ui.h"
#include "game/view/level_end_popups.h"
#include "game/view/notice_popups.h"
#include "sdk/config/data_sdk_manager.h"
#include "tests/game/around/flow_fixture.h"

namespace around_tests {
namespace {

// The buy button of the shop's coin pack n.
engine::Ref<engine::Button> PackButton(ShopPopup& shop, int n) {
  // The lambda calls itself, so it needs a std::function with a name: a lambda held in an auto
  // variable cannot refer to itself in its own body. The search goes depth first and tests a node
  // before its children, so the first match in child order wins.
  std::function<engine::Transform*(engine::Transform&)> find =
      [&](engine::Transform& t) -> engine::Transform* {
    if (t.gameObject().name() == "Pack" + std::to_string(n)) return &t;
    for (size_t i = 0; i < t.childCount(); ++i)
      if (auto* found = find(*t.GetChild(i))) return found;
    return nullptr;
  };
  // A pack that is not in the shop gives a null pointer and from that an empty Ref, which the
  // tests stop at with ASSERT_TRUE before they tap anything.
  engine::Transform* pack = find(shop.transform());
  return pack ? GameFlow::Find(*pack, "Buy") : nullptr;
}

// Taps a buy button and waits for the store's sheet.
void BuyAndWaitForSheet(GameFlow& flow, const engine::Ref<engine::Button>& buy) {
  // ASSERT_TRUE needs a function that returns void, so this helper hands nothing back and the
  // tests read the sheet from the store themselves. The sheet may come some frames after the tap,
  // hence the wait of up to 3 seconds.
  flow.Tap(buy, 0.1);
  ASSERT_TRUE(flow.run.RunUntil([&] { return flow.Store().sheet().has_value(); }, 3)) << "no store sheet";
  EXPECT_TRUE(flow.IsOpen<LoadingAdsPopup>()) << "the spinner shows while the store asks";
  // The button stays locked while the sheet is open; the tests check after the result that it is
  // unlocked again.
  EXPECT_FALSE(buy->interactable);
}

TEST(ShopFlowTest, EachCoinPackIsGrantedOnceWithTheCounterAboveTheShop) {
  GameFlow flow(3);
  flow.Tap(flow.Hud()->_shopButton);
  ASSERT_TRUE(flow.IsOpen<ShopPopup>());
  auto shop = flow.Popup<ShopPopup>();
  EXPECT_EQ(flow.Hud()->GetCoinUI()->transform().parent(), shop->_topContent.get()) << "the counter is lent";
  // Listed in the order of Pack1 to Pack6, so pack n pays packs[n - 1]. The total starts from the
  // balance the player already has: after packs 1 and 2 it must be 13000 higher, after all six
  // 433000 higher.
  const int packs[] = {3000, 10000, 25000, 60000, 135000, 200000};
  int expected = GameData::CoinData();
  for (int n = 1; n <= 6; ++n) {
    engine::Ref<engine::Button> button = PackButton(*shop, n);
    ASSERT_TRUE(button);
    BuyAndWaitForSheet(flow, button);
    flow.Store().ConfirmSheet();
    ASSERT_TRUE(flow.run.RunUntil([&] { return !flow.IsOpen<LoadingAdsPopup>(); }, 3)) << "the spinner goes";
    // The extra time lets the coins arrive and would also bring out a late second grant, which
    // would make the total too high.
    flow.run.Run(1.5);
    expected += packs[n - 1];
    EXPECT_EQ(GameData::CoinData(), expected) << "pack " << n;
    EXPECT_TRUE(button->interactable);
    // The event has to be read inside the loop, because the next purchase logs another one under
    // the same name.
    EXPECT_EQ(flow.Last("shop_pack_success")["params"]["pack_id"],
              "com.tozzle.game.tozzlecoin" + std::to_string(n));
  }
  EXPECT_EQ(flow.Hud()->GetCoinUI()->_coinText->text(), std::to_string(expected));
  flow.Tap(shop->_closeButton);
  EXPECT_EQ(flow.Hud()->GetCoinUI()->transform().parent(), flow.Hud()->_coinParent.get()) << "given back";
}

// A pack button bound to no coin pack asks for no product; its events still carry the empty "pack_id".
TEST(ShopFlowTest, AButtonWithoutAProductLogsItsEmptyPackIdWithEveryEvent) {
  GameFlow flow(3);
  flow.Tap(flow.Hud()->_shopButton);
  engine::Ref<engine::Button> buy = PackButton(*flow.Popup<ShopPopup>(), 1);
  ASSERT_TRUE(buy);
  // The pack is swapped on the live component above the button, so the tap still runs the ordinary
  // buying code, now with a pack that is not one of the coin packs.
  buy->gameObject().GetComponentInParent<BuyGoldButton>()->_pack = EPack::SuperGold;
  // No product means no store sheet, so BuyAndWaitForSheet would run out of time here; a plain tap
  // is enough to get both events.
  flow.Tap(buy);
  for (const char* event : {"shop_pack_click", "shop_pack_failed"}) {
    // On a const json, operator[] must not be given a missing key, so contains has to be checked
    // first. It also tells a missing "pack_id" from an empty one.
    const nlohmann::json params = flow.Last(event)["params"];
    ASSERT_TRUE(params.contains("pack_id")) << event;
    EXPECT_EQ(params["pack_id"], "") << event;
  }
  EXPECT_EQ(flow.Last("shop_pack_failed")["params"]["status"], "NotExist");
  EXPECT_TRUE(buy->interactable);
}

TEST(ShopFlowTest, ACancelledPurchaseUnlocksTheButtonAndLogsTheFailure) {
  GameFlow flow(3);
  flow.Tap(flow.Hud()->_shopButton);
  auto noAds = flow.Popup<ShopPopup>()->_removeAdInterButton;
  BuyAndWaitForSheet(flow, noAds->_buyButton);
  flow.Store().CancelSheet();
  // The result needs some frames to come back from the store and take the spinner down before the
  // checks.
  flow.run.Run(0.8);
  EXPECT_FALSE(flow.IsOpen<LoadingAdsPopup>());
  EXPECT_TRUE(noAds->_buyButton->interactable);
  EXPECT_EQ(flow.Last("shop_pack_failed")["params"]["status"], "UserCancelled");
  EXPECT_FALSE(GameData::IsRemoveAdsForever());
}

TEST(ShopFlowTest, TheNoAdsPackTakesTheBannerAndTheInterstitialsAway) {
  GameFlow flow(3);
  flow.Tap(flow.Hud()->_shopButton);
  // Kept in a variable because the row is looked at again after the purchase has hidden it.
  auto noAds = flow.Popup<ShopPopup>()->_removeAdInterButton;
  BuyAndWaitForSheet(flow, noAds->_buyButton);
  flow.Store().ConfirmSheet();
  flow.run.Run(1.5);
  // The grant has to reach two places, the game's own data and the SDK's ad status; either check
  // alone would pass with the other place left unset.
  EXPECT_TRUE(GameData::IsRemoveAdsForever());
  EXPECT_TRUE(Nerav::DataSdkManager::IsRemoveAd());
  EXPECT_FALSE(noAds->gameObject().activeSelf()) << "the shop no longer offers it";
  flow.Tap(flow.Popup<ShopPopup>()->_closeButton);
  for (const auto& [id, banner] : flow.Ads().banners()) EXPECT_FALSE(banner.visible) << id;
  // A later level end asks for no interstitial.
  flow.Tap(flow.Hud()->_replayButton);
  // The HUD's replay button opens a popup, and the replay itself starts from the button inside it.
  flow.Tap(flow.ButtonNamed(*flow.Popup<ReplayPopup>(), "ReplayButton"));
  // Last answers a null json for an event that was not logged, so null here means the replay asked
  // for no interstitial.
  EXPECT_TRUE(flow.Last("show_inter").is_null());
  EXPECT_FALSE(flow.Ads().showing().has_value());
}

TEST(ShopFlowTest, EachOfferIsBoughtAndCloses) {
  GameFlow flow(12);
  // The popup parameter is auto because the three offers are different types that share IsShowing
  // and _buyButton. The last parameter is a plain pointer to one of GameData's static queries,
  // called after the purchase to see that the offer is now owned.
  auto check = [&](auto popup, const char* success, bool (*owned)()) {
    ASSERT_TRUE(popup && popup->IsShowing());
    BuyAndWaitForSheet(flow, popup->_buyButton);
    flow.Store().ConfirmSheet();
    flow.run.Run(1.5);
    // Nothing taps a close button here: the offer has to close by itself once the purchase
    // succeeds.
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_FALSE(flow.Last(success).is_null());
    EXPECT_TRUE(owned());
  };
  flow.Tap(flow.Hud()->_superGoldButton->_btnClick);
  check(flow.Popup<SupperGoldPopup>(), "coin_discount_success", &GameData::IsSuperGold);
  flow.Tap(flow.Hud()->_parkingButton->_btnClick);
  // Counted before the purchase, so the check below holds for whatever number of slots the level
  // starts with.
  const int slots = flow.run.game()->parkingCtrl->countSlotUnlock;
  check(flow.Popup<ParkingSpacePopup>(), "unlock_parking_success", &GameData::IsUnlockParkingSpace);
  EXPECT_EQ(flow.run.game()->parkingCtrl->countSlotUnlock, slots + 1) << "the slot opens at once";
  Main::UI()->ShowPopup<RemoveAdsPopup>(true);  // the no-ads offer comes after an interstitial
  flow.run.Run(0.6);
  check(flow.Popup<RemoveAdsPopup>(), "noad_discount_success", &GameData::IsRemoveAdsForever);
  EXPECT_FALSE(flow.Hud()->_superGoldButton->gameObject().activeSelf()) << "an owned offer leaves the HUD";
}

// The parking pack bought in play opens its slot for good and gives nothing more: the queue keeps its order
// and its guests. (At this level the sort that the continue booster gives would bring the guests of the first
// free car's colour to the front.)
TEST(ShopFlowTest, TheParkingPackBoughtInPlayLeavesTheQueueAsItWas) {
  GameFlow flow(12);
  auto game = flow.run.game();
  // A car on its way or guests boarding would change the queue by themselves, and the comparisons
  // at the end would then fail for a reason that has nothing to do with the pack.
  ASSERT_TRUE(game->countCarMove == 0 && !game->isFilling) << "nobody boards: the queue stands still";
  // Both lists are copied, since the game goes on changing its own. The first holds colours, the
  // second the guest objects, so comparing them also notices a guest replaced by another of the
  // same colour.
  const std::vector<int> order = game->totalGuestColor;
  const std::vector<engine::Ref<Guest>> queue = game->listCurrGuest;
  const int slots = game->parkingCtrl->countSlotUnlock;
  flow.Tap(flow.Hud()->_parkingButton->_btnClick);
  auto offer = flow.Popup<ParkingSpacePopup>();
  ASSERT_TRUE(offer && offer->IsShowing());
  BuyAndWaitForSheet(flow, offer->_buyButton);
  flow.Store().ConfirmSheet();
  flow.run.Run(1.5);
  // Without the grant an unchanged queue would prove nothing, so the test stops here if the pack
  // was not delivered.
  ASSERT_TRUE(GameData::IsUnlockParkingSpace());
  EXPECT_EQ(game->parkingCtrl->countSlotUnlock, slots + 1);
  EXPECT_EQ(game->totalGuestColor, order);
  EXPECT_EQ(game->listCurrGuest, queue) << "the same guests stand in the queue";
}

}  // namespace
}  // namespace around_tests
