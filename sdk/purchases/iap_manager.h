// IAPManager: the game's door to purchases. It looks products up in the catalogue, buys them through the
// store listener IAPVesk, answers prices, and passes on the purchase-success listeners. Granting what was
// bought is the game's business: the SDK only reports.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/config/sdk_data.h"
#include "sdk/purchases/iap_vesk.h"
#include "sdk/utility/callbacks.h"
#include "sdk/utility/single_instance.h"

namespace Nerav {

class IAPManager : public SingleInstance<IAPManager> {
 public:
  engine::Ref<IAPVesk> iapVesk;
  static inline bool VESK_INIT = false;

  static void BuyProduct(const std::string& productId, PurchaseDoneCallback onPurchaseDone = {});
  static std::string GetProductPriceById(const std::string& productId);
  static void AddPurchaseSuccessListener(PurchaseSuccessListener listener);
  static void RemovePurchaseSuccessListener(const PurchaseSuccessListener& listener);
  static void RestorePurchases(const engine::Delegate<void(bool)>& callback);
  static std::optional<std::vector<Data::IapPayout>> GetProductReward(const std::string& productId);
  static bool IsInitialized() { return VESK_INIT; }
  static bool IsBuyingProduct();
  static void SetIsBuyingProduct(bool value);
  static void AddOnInitialized(Action callback);
  static void RemoveOnInitialized(const Action& callback);
  static bool IsEnable() { return true; }

  void Init();

  void Awake() override {
    if (ClaimInstance()) VESK_INIT = false;
  }
  void Describe(engine::Fields& f) override;

 private:
  void OnVeskInitialized(bool initialized);

  ActionList onInitialized_;
  bool isBuyingProduct_ = false;
};

}  // namespace Nerav
