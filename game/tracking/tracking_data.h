// The analytics vocabulary of the game: event names, parameter names, booster names, one user property.
#pragma once

#include <string_view>

// Gathers the analytics strings as compile-time constants, grouped by where an event arises, with
// separate groups for booster names, the user property and parameter keys. The HUD passes the
// click events to LogGameEvent, and the paid booster popups return their result events from here.
// Some callers spell the same strings as literals, so changing a value here does not change those
// events; search for the text as well as the constant.
struct TrackingData {
  // The HUD logs several of these as it opens the matching popup, together with the level id.
  // SplashManager sends "loading_end" as a literal of its own.
  struct UI {
    static constexpr std::string_view LoadingEnd = "loading_end";
    static constexpr std::string_view ClickDiscountNoad = "btn_noad_discount_click";
    static constexpr std::string_view ClickUnlockParking = "btn_unlock_parking_click";
    static constexpr std::string_view ClickCoinDiscount = "btn_coin_discount_click";
    static constexpr std::string_view ClickShop = "btn_shop_click";
    static constexpr std::string_view ClickSetting = "btn_setting_click";
    static constexpr std::string_view ClickVibrate = "btn_setting_vibration_click";
    static constexpr std::string_view ClickMusic = "btn_setting_music_click";
    static constexpr std::string_view ClickRankRacing = "btn_rank_racing_click";
    static constexpr std::string_view ClickRankRacingClaim = "rank_racing_claim";
    static constexpr std::string_view ClickRate = "rate_click";
  };
  // Each booster has four events: the click that opens its popup, the close, the success and the
  // failure. The HUD logs the click for sort, shuffle and VIP, and the popup supplies the other
  // three. UnlockParkingPopup writes its close, success and failure strings as literals. The Click
  // prefix also stands on constants that are not clicks, such as ClickSortDone, so go by the
  // string.
  struct GamePlay {
    static constexpr std::string_view LevelStart = "level_start";
    static constexpr std::string_view LevelEnd = "level_end";
    static constexpr std::string_view LevelWin = "level_win";
    static constexpr std::string_view LevelLose = "level_lose";
    static constexpr std::string_view ClickSort = "sort_click";
    static constexpr std::string_view ClickSortClose = "sort_close_click";
    static constexpr std::string_view ClickSortDone = "sort_success";
    static constexpr std::string_view ClickSortFail = "sort_failed";
    static constexpr std::string_view ClickShuffle = "shuffle_click";
    static constexpr std::string_view ClickShuffleClose = "shuffle_close_click";
    static constexpr std::string_view ClickShuffleDone = "shuffle_success";
    static constexpr std::string_view ClickShuffleFail = "shuffle_failed";
    static constexpr std::string_view ClickVipSlot = "vipslot_click";
    static constexpr std::string_view ClickVipSlotClose = "vipslot_close_click";
    static constexpr std::string_view ClickVipSlotDone = "vipslot_success";
    static constexpr std::string_view ClickVipSlotFail = "vipslot_failed";
    static constexpr std::string_view ClickParkSlot = "parkslot_click";
    static constexpr std::string_view ClickParkSlotClose = "parkslot_close_click";
    static constexpr std::string_view ClickParkSlotDone = "parkslot_success";
    static constexpr std::string_view ClickParkSlotFail = "parkslot_failed";
    static constexpr std::string_view ClickContinueShow = "continue_show";
    static constexpr std::string_view ClickContinueClose = "continue_close_click";
    static constexpr std::string_view ClickContinueDone = "continue_success";
    static constexpr std::string_view ClickContinueFail = "continue_failed";
  };
  // The three discount offers share one pattern of buy, success and failed, while the clicks on
  // their HUD buttons are in UI. The shop pack starts from a click event instead of a buy event.
  struct Monetize {
    static constexpr std::string_view NoadsDiscountBuy = "noad_discount_buy";
    static constexpr std::string_view NoadsDiscountBuyDone = "noad_discount_success";
    static constexpr std::string_view NoadsDiscountBuyFail = "noad_discount_failed";
    static constexpr std::string_view UnlockParking = "unlock_parking_buy";
    static constexpr std::string_view UnlockParkingDone = "unlock_parking_success";
    static constexpr std::string_view UnlockParkingFail = "unlock_parking_failed";
    static constexpr std::string_view BuyCoinDiscount = "coin_discount_buy";
    static constexpr std::string_view BuyCoinDiscountDone = "coin_discount_success";
    static constexpr std::string_view BuyCoinDiscountFail = "coin_discount_failed";
    static constexpr std::string_view ClickPackShop = "shop_pack_click";
    static constexpr std::string_view ClickPackShopDone = "shop_pack_success";
    static constexpr std::string_view ClickPackShopFail = "shop_pack_failed";
    static constexpr std::string_view ShowInterstitial = "show_inter";
    static constexpr std::string_view ShowInterstitialSuccess = "show_inter_success";
    static constexpr std::string_view ShowInterstitialFailed = "show_inter_failed";
  };
  // Tracking::UseBooster joins such names with "_", so a name that itself held an underscore could
  // not be told apart in the joined string. The Grant methods pass "sort", "shuffle" and "vip" as
  // literals.
  struct Booster {
    static constexpr std::string_view Sort = "sort";
    static constexpr std::string_view Shuffle = "shuffle";
    static constexpr std::string_view Vip = "vip";
    static constexpr std::string_view Unlock = "unlock";
    static constexpr std::string_view Continue = "continue";
  };
  struct Property {
    static constexpr std::string_view Level = "level";
  };
  // EventParams holds std::string, to which a string_view does not convert implicitly, so a key
  // taken from here needs an explicit std::string. In the park-slot events, status carries "Video"
  // on success and the reported text on failure.
  struct Params {
    static constexpr std::string_view Duration = "duration";
    static constexpr std::string_view Status = "status";
    static constexpr std::string_view LevelId = "level_id";
    static constexpr std::string_view TotalNum = "total_num";
    static constexpr std::string_view BoosterUse = "booster_use";
    static constexpr std::string_view NumUnlock = "num_unlock";
    static constexpr std::string_view PackId = "pack_id";
    static constexpr std::string_view Location = "location";
  };
};
