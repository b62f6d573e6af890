// LocalBilling: a store that sells the catalogue for nothing. A purchase opens a sheet (the product, its
// price and "Test purchase: no money is charged") that the player confirms or cancels; a confirmed purchase
// gets a receipt in the store's form and stays an open transaction, kept on disk (pending_purchases.json in
// the data folder), until the listener completes it, so an unfinished one is delivered again at the next
// start. Deferral, failure and being offline come from services.json.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sdk/local/local_scheduler.h"
#include "sdk/local/services_config.h"
#include "sdk/services/billing_service.h"

namespace Nerav {

class LocalBilling final : public BillingService {
 public:
  static constexpr const char* kNoMoneyCharged = "Test purchase: no money is charged";

  LocalBilling(LocalScheduler& scheduler, const ServicesConfig& config,
               const std::filesystem::path& dataFolder);

  ServicesState CoreState() const override { return coreState_; }
  void InitializeCore(const std::string& environment,
                      std::function<void(std::optional<std::string> error)> done) override;
  void Initialize(std::shared_ptr<BillingListener> listener,
                  const std::vector<StoreProductDefinition>& products) override;
  std::vector<StoreProduct> Products() const override;
  std::optional<StoreProduct> Product(const std::string& id) const override;
  void Purchase(const std::string& id) override;
  bool IsDeferred(const std::string& id) const override;
  void ConfirmPendingPurchase(const StoreProduct& product) override;

  // The sheet of the purchase the player is asked about, if any, and the player's answer.
  const std::optional<StoreProduct>& sheet() const { return sheet_; }
  void ConfirmSheet();
  void CancelSheet();

  // The receipt of a purchase: {"Store", "TransactionID", "Payload": "{\"json\": \"{...quantity...}\"}"}.
  static std::string MakeReceipt(const std::string& productId, const std::string& transactionId,
                                 int quantity);
  std::filesystem::path pendingFile() const { return pendingFile_; }
  size_t openTransactions() const { return open_.size(); }

 private:
  void Deliver(const StoreProduct& purchased);
  void LoadOpenTransactions();
  void SaveOpenTransactions() const;
  void Forget(const StoreProduct& purchased);

  LocalScheduler& scheduler_;
  const ServicesConfig& config_;
  std::filesystem::path pendingFile_;
  ServicesState coreState_ = ServicesState::Uninitialized;
  std::shared_ptr<BillingListener> listener_;
  std::vector<StoreProduct> products_;
  std::vector<StoreProduct> open_;  // purchased, not yet completed
  std::optional<StoreProduct> sheet_;
  bool initialized_ = false;
  int64_t runStamp_;  // microseconds since 1970 when the store was made
  int nextTransaction_ = 1;
};

}  // namespace Nerav
