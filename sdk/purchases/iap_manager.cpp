/*
 * Takes purchase requests by product id, looks the product up through DataSdkManager and passes
 * its package id on to IAPVesk. The store has to be started by Init, whose outcome arrives in
 * OnVeskInitialized and is then announced to the listeners. Calls that need the store fetch it
 * through Vesk() and test the result.
 */
#include "sdk/purchases/iap_manager.h"

#include "engine/assets/fields.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/utility/nerav_logger.h"

namespace Nerav {
namespace {

// Null both when no manager exists and when the manager has no iapVesk, so callers need just one
// check.
IAPVesk* Vesk() {
  IAPManager* manager = IAPManager::Instance();
  return manager ? manager->iapVesk.get() : nullptr;
}

}  // namespace

void IAPManager::Describe(engine::Fields& f) { f("iapVesk", iapVesk); }

void IAPManager::Init() {
  if (iapVesk) iapVesk->Init(IAPVesk::InitializedCallback(this, &IAPManager::OnVeskInitialized));
}

void IAPManager::OnVeskInitialized(bool initialized) {
  // Recorded for failure as well as success, while the listeners hear only of success.
  VESK_INIT = initialized;
  if (!initialized) return;
  Utilities::NeravLogger::Log("IAPManager: Initialized");
  onInitialized_.Invoke();
}

void IAPManager::BuyProduct(const std::string& productId, PurchaseDoneCallback onPurchaseDone) {
  const std::optional<Data::IapItem> item = DataSdkManager::GetMemIapProductById(productId);
  if (!item) {
    // An unknown id is answered through the callback before the store is involved.
    onPurchaseDone(PurchaseResult(productId, PurchaseResultStatus::NotExist));
    return;
  }
  if (IAPVesk* vesk = Vesk()) vesk->BuyPackId(item->PackageId(), std::move(onPurchaseDone));
}

std::string IAPManager::GetProductPriceById(const std::string& productId) {
  const std::optional<Data::IapItem> item = DataSdkManager::GetMemIapProductById(productId);
  if (!item) return "";
  IAPVesk* vesk = Vesk();
  // Without a store the item's own price text is given; only an unknown id gives an empty text.
  return vesk ? vesk->GetPriceString(item->PackageId(), item->PackagePrice()) : item->PackagePrice();
}

void IAPManager::AddPurchaseSuccessListener(PurchaseSuccessListener listener) {
  if (!listener) return;
  if (IAPVesk* vesk = Vesk()) vesk->AddOnPurchaseSuccess(std::move(listener));
}

void IAPManager::RemovePurchaseSuccessListener(const PurchaseSuccessListener& listener) {
  if (!listener) return;
  if (IAPVesk* vesk = Vesk()) vesk->RemoveOnPurchaseSuccess(listener);
}

void IAPManager::RestorePurchases(const engine::Delegate<void(bool)>& callback) {
  if (IAPVesk* vesk = Vesk()) vesk->RestorePurchase(callback);
}

std::optional<std::vector<Data::IapPayout>> IAPManager::GetProductReward(const std::string& productId) {
  const std::optional<Data::IapItem> item = DataSdkManager::GetMemIapProductById(productId);
  // nullopt means the id is unknown, which keeps it apart from a known product whose payouts are
  // empty.
  if (!item) return std::nullopt;
  return item->payouts;
}

bool IAPManager::IsBuyingProduct() { return Instance() && Instance()->isBuyingProduct_; }
void IAPManager::SetIsBuyingProduct(bool value) {
  if (IAPManager* self = Instance()) self->isBuyingProduct_ = value;
}

// Only adds to the list: a callback added after a successful start is not run at once, but at the
// next successful OnVeskInitialized.
void IAPManager::AddOnInitialized(Action callback) {
  if (IAPManager* self = Instance()) self->onInitialized_.Add(std::move(callback));
}
void IAPManager::RemoveOnInitialized(const Action& callback) {
  if (IAPManager* self = Instance()) self->onInitialized_.Remove(callback);
}

}  // namespace Nerav
