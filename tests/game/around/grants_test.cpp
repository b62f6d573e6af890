// Purchases granted by the global manager through the local store: the table of products, the quantity,
// the splash scene against the game scene, and a grant that is on disk before the store completes it.
#include <fstream>

#include "engine/platform/prefs.h"
#include "game/data/game_data.h"
#include "game/startup/global_manager.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/local/local_billing.h"
#include "sdk/purchases/iap_manager.h"
#include "tests/game/around/around_fixture.h"

namespace around_tests {
namespace {

// Hands purchases to a GlobalManager and reads the outcome back from GameData and the preferences.
// One test lets the local store deliver a purchase left in its file; the others call
// OnBuyPackSuccess directly. The order of set-up matters: a leftover purchase is written before
// StartSdk, and StartGlobal comes after it, since the tests go through GlobalManager::instance.
class GrantsTest : public AroundTest {
 protected:
  // An unfinished purchase from an earlier run, which the store delivers again at start.
  void LeaveOpenPurchase(const std::string& suffix, int quantity) {
    const std::string id = "com.tozzle.game." + suffix;
    // One open transaction. The quantity travels only inside the receipt, so the grant has to read
    // it from there.
    WriteDataFile("pending_purchases.json",
                  nlohmann::json{{"open",
                                  {{{"id", id},
                                    {"receipt", Nerav::LocalBilling::MakeReceipt(id, "LOCAL.7", quantity)},
                                    {"transactionId", "LOCAL.7"}}}}}
                      .dump());
  }
  // A frame passes after the component is added, before the tests make use of the manager.
  void StartGlobal() {
    engine::GameObject::Create("Global")->AddComponent<GlobalManager>();
    t.Step();
  }
  // What the preferences file on disk holds for a key.
  int OnDisk(const std::string& key) {
    // A second Prefs object over the same folder sees what has been saved, not what the running
    // game holds in memory. The -1 tells a missing key from a stored 0.
    engine::Prefs reader(t.dataFolder());
    return reader.GetInt(key, -1);
  }
};

TEST_F(GrantsTest, AnOpenPurchaseFromTheLastRunIsGrantedOnceAndSavedBeforeItIsCompleted) {
  LeaveOpenPurchase("tozzlecoin3", 2);
  StartSdk("Splash", 0);
  StartGlobal();
  // The store delivers by itself some frames after the start, so the test waits for the balance to
  // move. Two packs of 25000 make the 50000 checked next.
  ASSERT_TRUE(RunUntil([] { return GameData::CoinData() > 0; }));
  EXPECT_EQ(GameData::CoinData(), 50000);
  EXPECT_EQ(OnDisk("CoinData"), 50000) << "written to disk by the grant itself";
  EXPECT_EQ(Services().localBilling().openTransactions(), 0u);
  // Two more seconds give a repeated delivery the time to show up as a higher balance.
  t.RunFor(2);
  EXPECT_EQ(GameData::CoinData(), 50000) << "granted once";
}

TEST_F(GrantsTest, CoinsGrantedBeforeTheCounterListensAreKept) {
  StartSdk("Game", 1);
  StartMain();
  StartGlobal();
  // The balance is set without any grant, so the 3000 of the pack must be added to it, not replace
  // it: 100 + 3000 = 3100.
  GameData::SetCoinData(100);
  GlobalManager::instance->OnBuyPackSuccess("com.tozzle.game.tozzlecoin1", 1);
  EXPECT_EQ(GameData::CoinData(), 3100);
}

TEST_F(GrantsTest, EachProductGrantsItsFlagsAndCoins) {
  struct Case {
    const char* suffix;
    int quantity;
    int coins;
    bool (*flag)();
  };
  // The coins are the total for the whole quantity: three of tozzlecoin2 pay 30000, so 10000
  // apiece. A null flag means that only the coins are compared.
  const Case cases[] = {
      {"tozzlecoin2", 3, 30000, nullptr},
      {"tozzlecoin6", 1, 200000, nullptr},
      {"tozzlecoindiscount", 4, 50000, &GameData::IsSuperGold},
      {"tozzlenoadsforever", 1, 0, &GameData::IsRemoveAdsForever},
      {"tozzlenoadsforeverdiscount", 1, 9000, &GameData::IsRemoveAdsForever},
      {"tozzleunlockparking", 1, 9000, &GameData::IsUnlockParkingSpace},
      {"tozzlenoads", 1, 0, nullptr},
  };
  StartSdk("Splash", 0);
  StartGlobal();
  for (const Case& c : cases) {
    // Every case starts from empty preferences. Otherwise the coins would add up from case to
    // case, and the flag set by tozzlenoadsforever would still be there for its discounted twin,
    // which checks the same one.
    engine::Prefs::Current().DeleteAll();
    GlobalManager::instance->OnBuyPackSuccess(std::string("com.tozzle.game.") + c.suffix, c.quantity);
    EXPECT_EQ(GameData::CoinData(), c.coins) << c.suffix;
    if (c.flag) {
      EXPECT_TRUE(c.flag()) << c.suffix;
    }
  }
  // The last case wiped the preferences and its product does not write this key, so the raise made
  // by the parking case is gone.
  EXPECT_EQ(engine::Prefs::Current().GetInt("numUnlockDefault"), 0) << "cleared with the rest";
  GlobalManager::instance->OnBuyPackSuccess("com.tozzle.game.tozzleunlockparking", 1);
  EXPECT_EQ(engine::Prefs::Current().GetInt("numUnlockDefault"), 5)
      << "raised outside the game scene from the default of 4";
  GlobalManager::instance->OnBuyPackSuccess("com.tozzle.game.tozzleunlockparking", 1);
  EXPECT_EQ(engine::Prefs::Current().GetInt("numUnlockDefault"), 6) << "with no bound outside the game scene";
}

// The product constants are the catalogue's ids as they stand, and no other id grants anything.
TEST_F(GrantsTest, OnlyTheCataloguesExactIdsGrant) {
  StartSdk("Splash", 0);
  StartGlobal();
  for (std::string_view id :
       {SdkData::IapNoAdsForeverDiscount, SdkData::IapUnlockParking, SdkData::IapCoinDiscount,
        SdkData::IapSubNoAds, SdkData::IapNoAdsForever, SdkData::IapCoin1, SdkData::IapCoin2,
        SdkData::IapCoin3, SdkData::IapCoin4, SdkData::IapCoin5, SdkData::IapCoin6}) {
    const std::optional<Nerav::Data::IapItem> item =
        Nerav::DataSdkManager::GetMemIapProductById(std::string(id));
    ASSERT_TRUE(item) << id;
    EXPECT_EQ(item->PackageId(), id) << "the store is asked for the constant itself";
  }
  // All three end in tozzlecoin1 like a real product, so a match on the ending alone would pay out
  // here.
  for (const char* id : {"com.tozzle.tozzlecoin1", "tozzlecoin1", "com.rival.game.tozzlecoin1"}) {
    GlobalManager::instance->OnBuyPackSuccess(id, 1);
    EXPECT_EQ(GameData::CoinData(), 0) << id;
  }
  // The exact id still pays, which shows that the zeros above come from the ids and not from a
  // manager that grants nothing.
  GlobalManager::instance->OnBuyPackSuccess(std::string(SdkData::IapCoin1), 1);
  EXPECT_EQ(GameData::CoinData(), 3000);
}

TEST_F(GrantsTest, TheNoAdsPackRemovesAdsAndTheBalanceSaturates) {
  StartSdk("Splash", 0);
  StartGlobal();
  GlobalManager::instance->OnBuyPackSuccess("com.tozzle.game.tozzlenoadsforever", 1);
  EXPECT_TRUE(Nerav::DataSdkManager::IsRemoveAd());
  // The balance starts 3647 below the largest int. The grant is worth 100000 × 200000 =
  // 20,000,000,000, far beyond an int, and must stop at 2147483647 instead of wrapping to a
  // negative number.
  GameData::SetCoinData(2147480000);
  GlobalManager::instance->OnBuyPackSuccess("com.tozzle.game.tozzlecoin6", 100000);
  EXPECT_EQ(GameData::CoinData(), 2147483647);
}

}  // namespace
}  // namespace around_tests
