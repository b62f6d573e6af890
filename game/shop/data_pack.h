// The pack records: a pack's price, reward and discount (DataPack), the list of them as a data asset
// (DataPackSO), and a subscription's term (SubscriptionPackage). The shop's prices come from the store;
// these hold what a designer writes down about each pack.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/ref.h"
#include "framework/save/scriptable_id.h"
#include "game/shop/shop_popup.h"

namespace engine {
class Transform;
}

struct DataPack {
  EPack pack = EPack::noads_forever;
  float price = 0;
  float reward = 0;
  std::string description;
  int discount = 0;  // percent
  float timeDiscount = 0;

  int Reward() const { return static_cast<int>(reward); }
  // The price before the discount: the shown price marked up by the discount's percent.
  float CalculatorDiscount() const { return price + price * static_cast<float>(discount) / 100.0f; }
  // The plain price while an offer's time runs, the marked-up one once it is over.
  float GetPriceNotDiscount(float time) const { return time != 0 ? price : CalculatorDiscount(); }

  void Describe(engine::Fields& f) {
    f("pack", pack)("price", price)("reward", reward)("description", description)("discount", discount)(
        "timeDiscount", timeDiscount);
  }
};

class DataPackSO : public ScriptableID {
 public:
  std::vector<DataPack> DataPacks;

  // The first entry for `pack`; null when the list has none.
  const DataPack* GetDataPack(EPack pack) const;
  const std::vector<DataPack>& GetListDataPack() const { return DataPacks; }

  void Describe(engine::Fields& f) override { f("DataPacks", DataPacks); }
};

struct SubscriptionPackage {
  using Clock = std::chrono::system_clock;

  int durationDays = 7;
  bool isAdsRemoved = false;
  Clock::time_point purchaseDate{};
  Clock::time_point expiryDate{};
  engine::Ref<engine::Transform> PointSpawm;

  bool IsSubscriptionActive() const { return Clock::now() < expiryDate; }
  void ClaimDailyReward() {}
};
