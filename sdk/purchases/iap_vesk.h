// IAPVesk: the billing service's store listener. It starts the store with the catalogue, runs one purchase at
// a time (a 60-second busy window), turns the store's answers into PurchaseResult values, tells the
// purchase-success listeners what was bought, and keeps each product's price for when the store is silent.
//
// A purchase the store completes while no success listener is registered is left open with the store and
// delivered once a listener exists, so nothing bought goes ungranted. Each transaction is granted once,
// however often the store delivers it. The answer for one product finishes only the pending purchase of
// that product.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/delegate_list.h"
#include "engine/scene/component.h"
#include "sdk/purchases/purchase_result.h"
#include "sdk/services/billing_service.h"

namespace Nerav {

class IAPVesk : public engine::Component {
 public:
  static inline float PURCHASE_PROCESS_TIMEOUT = 60;
  using InitializedCallback = engine::Delegate<void(bool)>;

  void Init(InitializedCallback callback);
  void BuyPackId(const std::string& storeId, PurchaseDoneCallback onPurchaseDone);
  std::string GetPriceString(const std::string& storeId, const std::string& priceDefault);
  void RestorePurchase(const engine::Delegate<void(bool)>& callback);
  void AddOnPurchaseSuccess(PurchaseSuccessListener listener);
  void RemoveOnPurchaseSuccess(const PurchaseSuccessListener& listener);
  bool IsInitialized() const { return storeReady_; }
  bool IsProccessAnotherPurchase() const;
  bool IsEnable() const { return true; }

  // The quantity of the receipt's inner purchase record; the default when it has none above 0.
  static int GetQuantity(const std::string& receipt, int defaultValue);

  // The store's answers (through a listener that holds this component by handle).
  void OnInitialized();
  void OnInitializeFailed(InitializationFailureReason reason, const std::string& message);
  PurchaseProcessingResult ProcessPurchase(const StoreProduct& product);
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                        const std::string& message);
  void OnDeferredPurchase(const StoreProduct& product);

  engine::Routine BuyPackInitialize(std::string storeId, PurchaseDoneCallback onPurchaseDone);

 private:
  void InitializePurchasing();
  void PurchaseProccessDone(const std::string& storeId, PurchaseResultStatus status,
                            const std::string& message);
  void Deliver(const StoreProduct& product);
  void Hold(const StoreProduct& product);
  void DeliverHeldPurchases();
  void WritePrice(const StoreProduct& product);

  bool storeReady_ = false;
  bool storeStarting_ = false;  // asked to start and not answered yet
  InitializedCallback onIapInitialized_;
  PurchaseDoneCallback onPurchaseDone_;
  std::string pendingStoreId_;  // the purchase under way, which its answer finishes
  engine::DelegateList<const std::string&, int> onPurchaseSuccess_;
  float timeStartPurchaseProcessing_ = -99999.0f;
  std::vector<StoreProduct> heldPurchases_;  // completed while nobody could grant them, one per transaction
};

}  // namespace Nerav
