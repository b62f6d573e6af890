// The pack records: the marked-up price, the lookup by pack, and a subscription's term.
#include "game/shop/data_pack.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "game/startup/register_around_types.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(DataPackTest, PricesBeforeTheDiscountAndDuringAnOffer) {
  struct Case {
    float price;
    int discount;
    float time;
    float full;
    float notDiscounted;
  };
  // The discount is added on top of the price: 10 at 50% gives 15, and 20 at 100% gives 40.
  // GetPriceNotDiscount returns that marked-up price only when the time is exactly 0; any other
  // time in the table, even -1, gives the plain price.
  for (const Case& c : {Case{10, 50, 0, 15, 15}, Case{10, 50, 3600, 15, 10}, Case{4.99f, 0, 0, 4.99f, 4.99f},
                        Case{20, 100, -1, 40, 20}}) {
    DataPack pack;
    pack.price = c.price;
    pack.discount = c.discount;
    EXPECT_FLOAT_EQ(pack.CalculatorDiscount(), c.full) << c.price << " at " << c.discount << "%";
    EXPECT_FLOAT_EQ(pack.GetPriceNotDiscount(c.time), c.notDiscounted) << "time " << c.time;
  }
  DataPack pack;
  pack.reward = 2500.9f;
  EXPECT_EQ(pack.Reward(), 2500) << "the reward is cut to whole coins";
}

TEST(DataPackTest, AListWrittenAsDataFindsTheFirstEntryOfAPack) {
  RegisterAroundTypes();
  tests::TempFolder folder;
  // Two entries share coin3 with different prices and rewards, so the checks below show which one
  // the lookup returns.
  folder.Write("Data/Packs.json", R"({"type": "DataPackSO", "DataPacks": [
    {"pack": "coin3", "price": 2.99, "reward": 3000, "description": "a bag", "discount": 20},
    {"pack": "coin3", "price": 9.99, "reward": 1},
    {"pack": "noads_forever", "price": 5.99, "timeDiscount": 86399}]})");
  engine::Assets data(folder.path());
  engine::Ref<DataPackSO> packs = data.LoadData<DataPackSO>("Data/Packs");
  ASSERT_TRUE(packs);
  ASSERT_EQ(packs->GetListDataPack().size(), 3u);
  const DataPack* coin3 = packs->GetDataPack(EPack::coin3);
  ASSERT_NE(coin3, nullptr);
  EXPECT_EQ(coin3->Reward(), 3000);
  EXPECT_EQ(coin3->description, "a bag");
  // 2.99 with 20% added; the second coin3 entry, at 9.99 and without a discount, is never reached.
  EXPECT_FLOAT_EQ(coin3->CalculatorDiscount(), 2.99f * 1.2f);
  EXPECT_FLOAT_EQ(packs->GetDataPack(EPack::noads_forever)->timeDiscount, 86399);
  // A missing pack gives a null pointer, so callers have to check before they read the record.
  EXPECT_EQ(packs->GetDataPack(EPack::coin6), nullptr) << "a pack the list lacks";
}

TEST(SubscriptionPackageTest, ActiveOnlyBeforeItsExpiry) {
  using namespace std::chrono_literals;
  SubscriptionPackage sub;
  EXPECT_EQ(sub.durationDays, 7);
  EXPECT_FALSE(sub.IsSubscriptionActive()) << "never bought";
  sub.purchaseDate = SubscriptionPackage::Clock::now();
  // The term is counted in spans of 24 hours, seven by default, not in calendar days.
  sub.expiryDate = sub.purchaseDate + 24h * sub.durationDays;
  EXPECT_TRUE(sub.IsSubscriptionActive());
  // An expiry one second before the purchase is already past, so the purchase date alone doesn't
  // make it active.
  sub.expiryDate = sub.purchaseDate - 1s;
  EXPECT_FALSE(sub.IsSubscriptionActive());
}

}  // namespace
