// Buying: one purchase at a time, and the store's answers to it.
#include <fmt/format.h>

#include <algorithm>

#include "sdk/purchases/iap_manager.h"
#include "sdk/purchases/iap_vesk.h"
#include "sdk/services/services.h"
#include "sdk/utility/nerav_logger.h"
#include "sdk/utility/sdk_utils.h"

namespace Nerav {
namespace {

using Utilities::NeravLogger;
using Utilities::SdkUtils;
BillingService& Store() { return Services::Current().billing(); }

// A granted transaction is remembered in the preferences, written in the same save as its grant. The
// store lets go of a transaction only after the grant returns, so a kill in between leaves it open and
// delivered again at the next start: the mark keeps that delivery from granting it a second time.
std::string GrantedKey(const StoreProduct& product) { return "nv_iap_granted_" + product.transactionId; }

bool WasGranted(const StoreProduct& product) {
  return !product.transactionId.empty() && Services::Current().prefs().HasKey(GrantedKey(product));
}

}  // namespace

void IAPVesk::BuyPackId(const std::string& storeId, PurchaseDoneCallback onPurchaseDone) {
  engine::Routine routine = BuyPackInitialize(storeId, std::move(onPurchaseDone));
  StartRoutine(std::move(routine));
}

engine::Routine IAPVesk::BuyPackInitialize(std::string storeId, PurchaseDoneCallback onPurchaseDone) {
  if (!IsInitialized() && SdkUtils::IsReachable()) {
    InitializePurchasing();
    const float start = SdkUtils::Now();
    while (!IsInitialized() && SdkUtils::Now() - start < 5.0f) co_await engine::NextFrame();
  }
  if (!IsInitialized()) {
    NeravLogger::Log("IAPVesk:BuyPackId:" + storeId + ": Not initialized");
    onPurchaseDone(PurchaseResult(storeId, PurchaseResultStatus::NotInitialized));
    co_return;
  }
  if (IsProccessAnotherPurchase()) {
    NeravLogger::Log("IAPVesk:BuyPackId:" + storeId + ": Processing another purchase transaction");
    onPurchaseDone(PurchaseResult(storeId, PurchaseResultStatus::BusyProcessing));
    co_return;
  }
  const std::optional<StoreProduct> product = Store().Product(storeId);
  if (product && product->availableToPurchase) {
    timeStartPurchaseProcessing_ = SdkUtils::Now();
    IAPManager::SetIsBuyingProduct(true);
    onPurchaseDone_ = std::move(onPurchaseDone);
    pendingStoreId_ = storeId;
    Store().Purchase(storeId);
    NeravLogger::Log("IAPVesk:BuyPackId:" + storeId + ": Purchasing product");
    co_return;
  }
  onPurchaseDone(
      PurchaseResult(storeId, product ? PurchaseResultStatus::NotAvailable : PurchaseResultStatus::NotExist));
  NeravLogger::Log("IAPVesk:BuyPackId:" + storeId + ": " +
                   (product ? "Product is not available for purchase" : "Product is not found") + " - " +
                   storeId);
}

// Only the answer for the purchase under way finishes it; an answer for another product (a purchase the store
// delivers again from an earlier run, say) leaves the pending one open.
void IAPVesk::PurchaseProccessDone(const std::string& storeId, PurchaseResultStatus status,
                                   const std::string& message) {
  if (storeId != pendingStoreId_) return;
  PurchaseDoneCallback done = std::move(onPurchaseDone_);
  onPurchaseDone_ = {};
  pendingStoreId_.clear();
  timeStartPurchaseProcessing_ = -99999.0f;
  done(PurchaseResult(storeId, status, message));
}

PurchaseProcessingResult IAPVesk::ProcessPurchase(const StoreProduct& product) {
  const std::string& id = product.definitionId;
  if (Store().IsDeferred(id)) {
    PurchaseProccessDone(id, PurchaseResultStatus::Deferred, "");
    NeravLogger::Log("IAPVesk:ProcessPurchase:" + id + ": Product is deferred");
    return PurchaseProcessingResult::Pending;
  }
  if (onPurchaseSuccess_.Empty()) {
    NeravLogger::Log("IAPVesk:ProcessPurchase:" + id +
                     ": held until a purchase-success listener is registered");
    Hold(product);
    return PurchaseProcessingResult::Pending;
  }
  Deliver(product);
  return PurchaseProcessingResult::Complete;
}

// The one place where a transaction is granted; one granted before (in this run or an earlier one) is
// only let go of.
void IAPVesk::Deliver(const StoreProduct& product) {
  const std::string& id = product.definitionId;
  if (WasGranted(product)) {
    NeravLogger::Log("IAPVesk:ProcessPurchase:" + id + ": " + product.transactionId +
                     " was granted before; completed without a second grant");
    return;
  }
  Preferences& prefs = Services::Current().prefs();
  if (!product.transactionId.empty()) prefs.SetInt(GrantedKey(product), 1);
  onPurchaseSuccess_.Invoke(id, GetQuantity(product.receipt, 1));
  prefs.Save();  // the grant and its mark together, before the store completes the transaction
  PurchaseProccessDone(id, PurchaseResultStatus::Success, "");
  NeravLogger::Log("IAPVesk:ProcessPurchase:" + id + ": Purchase completed");
  IAPManager::SetIsBuyingProduct(false);
}

// Every start of the store delivers its open purchases again: a transaction is held once.
void IAPVesk::Hold(const StoreProduct& product) {
  const bool held = std::any_of(heldPurchases_.begin(), heldPurchases_.end(), [&](const StoreProduct& p) {
    return !p.transactionId.empty() && p.transactionId == product.transactionId;
  });
  if (!held) heldPurchases_.push_back(product);
}

void IAPVesk::DeliverHeldPurchases() {
  if (onPurchaseSuccess_.Empty()) return;
  std::vector<StoreProduct> held = std::move(heldPurchases_);
  heldPurchases_.clear();
  for (const StoreProduct& product : held) {
    Deliver(product);
    Store().ConfirmPendingPurchase(product);
  }
}

void IAPVesk::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                               const std::string& message) {
  const std::string& id = product.definitionId;
  if (reason == PurchaseFailureReason::DuplicateTransaction) {
    PurchaseProccessDone(id, PurchaseResultStatus::DupTransaction, "");
    NeravLogger::Log(
        fmt::format("IAPVesk:OnPurchaseFailed: {}, details: {}", engine::EnumName(reason), message));
  } else if (reason == PurchaseFailureReason::UserCancelled) {
    PurchaseProccessDone(id, PurchaseResultStatus::UserCancelled, "");
    NeravLogger::Log("IAPVesk:OnPurchaseFailed:" + id + ": User cancelled");
  } else {
    std::string text = fmt::format("Purchase failure reason: {}", engine::EnumName(reason));
    if (!message.empty()) text += ", details: " + message;
    PurchaseProccessDone(id, PurchaseResultStatus::Failed, text);
    NeravLogger::Log("IAPVesk:OnPurchaseFailed:" + id + ": " + text);
  }
}

void IAPVesk::OnDeferredPurchase(const StoreProduct& product) {
  PurchaseProccessDone(product.definitionId, PurchaseResultStatus::Deferred, "");
  NeravLogger::Log("IAPVesk:ProcessPurchase:" + product.definitionId + ": Product is deferred");
}

}  // namespace Nerav
