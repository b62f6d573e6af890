// GameData: the player's saved data, each property a thin getter and setter over one preferences key.
// Nothing is cached; booleans are stored as 1 and 0 and read as true only for 1.
#pragma once

#include <string_view>

namespace game_data_detail {
// Declared here and defined in the source file, so that this header need not include the
// preferences store.
bool GetBool(std::string_view key, bool fallback);
void SetBool(std::string_view key, bool value);
int GetInt(std::string_view key, int fallback);
void SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float fallback);
void SetFloat(std::string_view key, float value);
}  // namespace game_data_detail

// Makes a getter and setter pair: Name Music gives Music() and SetMusic(bool). The helpers are
// named with their namespace so that the expansion works inside any class. The macros are
// undefined at the end of the header, so other files cannot use them.
#define GAME_DATA_BOOL(Name, key, fallback)                               \
  static bool Name() { return game_data_detail::GetBool(key, fallback); } \
  static void Set##Name(bool value) { game_data_detail::SetBool(key, value); }
// No range is checked: a negative number is stored as given.
#define GAME_DATA_INT(Name, key, fallback)                              \
  static int Name() { return game_data_detail::GetInt(key, fallback); } \
  static void Set##Name(int value) { game_data_detail::SetInt(key, value); }
// The whole-number fallbacks used below, such as 172799, convert to float exactly, being under
// 2^24.
#define GAME_DATA_FLOAT(Name, key, fallback)                                \
  static float Name() { return game_data_detail::GetFloat(key, fallback); } \
  static void Set##Name(float value) { game_data_detail::SetFloat(key, value); }

// The key, not the property name, identifies the saved value, and the two can differ:
// IsNoAdDiscountShown is stored under "NoAdDiscountShown". Renaming a property is harmless to
// saved data, but changing its key makes the player start again from the fallback.
class GameData {
 public:
  // The third argument is what a player with no stored value gets, so music starts switched on.
  GAME_DATA_BOOL(Music, "Music", true)
  GAME_DATA_BOOL(Vibration, "Vibration", true)
  GAME_DATA_BOOL(IsClickRate, "IsClickRate", false)
  GAME_DATA_BOOL(IsRestorePurchase, "IsRestorePurchase", false)
  GAME_DATA_INT(CoinData, "CoinData", 0)
  GAME_DATA_BOOL(IsNoAdDiscountShown, "NoAdDiscountShown", false)
  GAME_DATA_BOOL(IsRankingPopupShown, "RankingPopupShown", false)
  GAME_DATA_BOOL(IsSupperGoldPopupShown, "SupperGoldPopupShown", false)
  GAME_DATA_BOOL(IsParkingSpacePopupShown, "ParkingSpacePopupShown", false)
  GAME_DATA_BOOL(IsRatingPopupShown, "RatingPopupShown", false)
  GAME_DATA_BOOL(IsRatingPopupShown1, "RatingPopupShown1", false)
  GAME_DATA_BOOL(IsInterstitialShown, "InterstitialShown", false)
  GAME_DATA_FLOAT(TimeRaceRanking, "TimeRaceRanking", 172799)
  GAME_DATA_INT(TicketsPlayer, "ticketsPlayer", 0)
  GAME_DATA_BOOL(IsRaceActive, "IsRaceActive", false)
  GAME_DATA_BOOL(IsRemoveAdsForever, "RemoveAdsForever", false)
  GAME_DATA_FLOAT(TimeDiscountRemoveAdsForever, "TimeDiscountRemoveAdsForever", 86399)
  GAME_DATA_BOOL(IsSuperGold, "SuperGold", false)
  GAME_DATA_FLOAT(TimeDiscountSuperGold, "TimeDiscountSuperGold", 172799)
  GAME_DATA_BOOL(IsUnlockParkingSpace, "UnlockParkingSpace", false)
  GAME_DATA_FLOAT(TimeDiscountParkingSpace, "TimeDiscountParkingSpace", 172799)
  GAME_DATA_BOOL(IsRemoveAds7Days, "RemoveAds7Days", false)
  GAME_DATA_BOOL(IsRemoveAdsInter, "IsRemoveAdsInter", false)
};

// The store product ids and the one advertising counter. Each id is the store's own product id, as the
// purchase catalogue lists it: the store is asked for it and reports it back as it stands.
class SdkData {
 public:
  // Shares the one store with GameData and ParkingCtrl's "numUnlockDefault", so a new key must
  // differ from all of those too.
  GAME_DATA_INT(CountPlayerStep, "CountPlayerStep", 0)
  static constexpr std::string_view IapNoAdsForeverDiscount = "com.tozzle.game.tozzlenoadsforeverdiscount";
  static constexpr std::string_view IapUnlockParking = "com.tozzle.game.tozzleunlockparking";
  static constexpr std::string_view IapCoinDiscount = "com.tozzle.game.tozzlecoindiscount";
  // This id is also the beginning of both "forever" ids, so ids must be compared whole, never by
  // prefix.
  static constexpr std::string_view IapSubNoAds = "com.tozzle.game.tozzlenoads";
  static constexpr std::string_view IapNoAdsForever = "com.tozzle.game.tozzlenoadsforever";
  // The number in each name matches the end of its id; mixing them up would ask the store for
  // another product.
  static constexpr std::string_view IapCoin1 = "com.tozzle.game.tozzlecoin1";
  static constexpr std::string_view IapCoin2 = "com.tozzle.game.tozzlecoin2";
  static constexpr std::string_view IapCoin3 = "com.tozzle.game.tozzlecoin3";
  static constexpr std::string_view IapCoin4 = "com.tozzle.game.tozzlecoin4";
  static constexpr std::string_view IapCoin5 = "com.tozzle.game.tozzlecoin5";
  static constexpr std::string_view IapCoin6 = "com.tozzle.game.tozzlecoin6";
};

#undef GAME_DATA_BOOL
#undef GAME_DATA_INT
#undef GAME_DATA_FLOAT
