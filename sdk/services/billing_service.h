// The app-store billing service with its services core. The store answers through a listener, on the main
// thread; a purchase stays an open transaction until the listener's answer (or a later confirmation) ends it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "sdk/config/sdk_data.h"

namespace Nerav {

ENGINE_ENUM(ServicesState, int32_t, Uninitialized, Initializing, Initialized)
ENGINE_ENUM(InitializationFailureReason, int32_t, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)
ENGINE_ENUM(PurchaseFailureReason, int32_t, PurchasingUnavailable, ExistingPurchasePending,
            ProductUnavailable, SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction,
            Unknown)
ENGINE_ENUM(PurchaseProcessingResult, int32_t, Complete, Pending)

struct StoreProductDefinition {
  std::string id;
  IapType type = IapType::Consumable;
};

struct StoreProduct {
  std::string definitionId;
  bool availableToPurchase = false;
  std::string title;
  std::string description;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  std::string localizedPriceString;
  std::string receipt;  // of a purchased product
  std::string transactionId;
};

class BillingListener {
 public:
  virtual ~BillingListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  // Pending keeps the transaction open: the store delivers it again until it is confirmed.
  virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                                const std::string& message) = 0;
  virtual void OnDeferredPurchase(const StoreProduct& product) = 0;
};

class BillingService {
 public:
  virtual ~BillingService() = default;
  virtual ServicesState CoreState() const = 0;
  // Answers nothing on success, or the error's message.
  virtual void InitializeCore(const std::string& environment,
                              std::function<void(std::optional<std::string> error)> done) = 0;
  // The store keeps the listener for as long as it may answer.
  virtual void Initialize(std::shared_ptr<BillingListener> listener,
                          const std::vector<StoreProductDefinition>& products) = 0;
  virtual std::vector<StoreProduct> Products() const = 0;
  virtual std::optional<StoreProduct> Product(const std::string& id) const = 0;
  virtual void Purchase(const std::string& id) = 0;
  virtual bool IsDeferred(const std::string& id) const = 0;
  // Ends the open transaction of this purchase, which ProcessPurchase left pending.
  virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

}  // namespace Nerav
