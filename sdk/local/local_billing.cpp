/*
 * Runs a test store from product lookup to finished purchase. Purchase puts a product on the
 * sheet, ConfirmSheet turns it into a transaction in open_, and Deliver hands it to the listener,
 * whose answer decides whether Forget drops it now or it waits for ConfirmPendingPurchase. Each
 * change to open_ after loading is written to disk, and the constructor reads the file back so
 * that Initialize can deliver what was left. Listener calls go through the scheduler, so they run
 * from RunDue and not inside the call that caused them.
 */
#include "sdk/local/local_billing.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "sdk/config/data_sdk_manager.h"
#include "sdk/config/number_utils.h"
#include "sdk/utility/nerav_logger.h"

namespace Nerav {
namespace {

using nlohmann::json;

// What the store shows for a product: the catalogue's title and store price.
StoreProduct Describe(const StoreProductDefinition& definition) {
  StoreProduct product;
  product.definitionId = definition.id;
  product.availableToPurchase = true;
  product.isoCurrencyCode = "USD";
  // A product the catalogue does not know is still listed as available, but its title, description
  // and prices keep their default values.
  if (const std::optional<Data::IapItem> item = DataSdkManager::GetMemIapProductByPackId(definition.id)) {
    product.title = item->title;
    product.description = item->title;
    product.localizedPriceString = item->PackagePrice();
    // Parsed from the same text as the localized price, so the number and the shown price come
    // from one source.
    product.localizedPrice = NumberUtils::ConvertStringToDouble(item->PackagePrice(), 0);
  }
  return product;
}

// The keys must match those LoadOpenTransactions reads. Title and price are not saved, so a
// purchase restored from disk carries only its ids, its receipt and the available flag.
json ToJson(const StoreProduct& p) {
  return {{"id", p.definitionId}, {"receipt", p.receipt}, {"transactionId", p.transactionId}};
}

}  // namespace

LocalBilling::LocalBilling(LocalScheduler& scheduler, const ServicesConfig& config,
                           const std::filesystem::path& dataFolder)
    : scheduler_(scheduler),
      config_(config),
      pendingFile_(dataFolder / "pending_purchases.json"),
      runStamp_(std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count()) {
  // Only fills open_. Nothing is delivered here, as there is no listener yet; that waits for
  // Initialize to succeed.
  LoadOpenTransactions();
}

void LocalBilling::InitializeCore(const std::string& /*environment*/,
                                  std::function<void(std::optional<std::string>)> done) {
  // CoreState() reads Initializing until the scheduler runs the work below. The state changes
  // before done is called, so the callback already sees Initialized.
  coreState_ = ServicesState::Initializing;
  scheduler_.After(0, [this, done = std::move(done)] {
    coreState_ = ServicesState::Initialized;
    done(std::nullopt);
  });
}

void LocalBilling::Initialize(std::shared_ptr<BillingListener> listener,
                              const std::vector<StoreProductDefinition>& products) {
  listener_ = std::move(listener);
  // The products are captured by copy because the caller's list may be gone when the latency has
  // passed.
  scheduler_.After(config_.storeLatency, [this, products] {
    if (!listener_) return;
    // Being offline is reported ahead of a configured store failure when both hold. This path
    // leaves initialized_ alone, so after a failed first start Deliver still refuses and open
    // purchases stay in open_.
    if (config_.offline || config_.Fails("store")) {
      listener_->OnInitializeFailed(
          InitializationFailureReason::PurchasingUnavailable,
          config_.offline ? "The test store needs a network" : "The test store is down");
      return;
    }
    products_.clear();
    for (const StoreProductDefinition& definition : products) products_.push_back(Describe(definition));
    // Set after products_ is filled and before the listener hears of it: the listener may ask for
    // products inside OnInitialized, and Deliver does nothing while this is false.
    initialized_ = true;
    listener_->OnInitialized();
    // Purchases left unfinished by an earlier run come again.
    const std::vector<StoreProduct> unfinished = open_;
    // Walks a copy because Deliver may call Forget, which erases from open_ and would break a loop
    // over it. With A and B open, completing A removes it from open_ and B is still reached.
    for (const StoreProduct& purchased : unfinished) Deliver(purchased);
  });
}

std::vector<StoreProduct> LocalBilling::Products() const { return products_; }

std::optional<StoreProduct> LocalBilling::Product(const std::string& id) const {
  for (const StoreProduct& p : products_) {
    if (p.definitionId == id) return p;
  }
  return std::nullopt;
}

void LocalBilling::Purchase(const std::string& id) {
  std::optional<StoreProduct> product = Product(id);
  // An unknown product or a missing listener ends the call with no sheet and no event.
  if (!product || !listener_) return;
  // Offline, the purchase fails after the latency without a sheet ever opening.
  if (config_.offline) {
    scheduler_.After(config_.storeLatency, [this, p = *product] {
      listener_->OnPurchaseFailed(p, PurchaseFailureReason::PurchasingUnavailable,
                                  "The test store needs a network");
    });
    return;
  }
  // From here nothing is reported until the player answers through ConfirmSheet or CancelSheet.
  sheet_ = std::move(product);
}

void LocalBilling::CancelSheet() {
  if (!sheet_) return;
  // Copied first, since the reset destroys the sheet's product while the failure event still needs
  // it. With the sheet already empty, a second cancel or a late confirm returns at once.
  const StoreProduct product = *sheet_;
  sheet_.reset();
  scheduler_.After(0, [this, product] {
    listener_->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled,
                                "The player cancelled the purchase");
  });
}

void LocalBilling::ConfirmSheet() {
  if (!sheet_) return;
  StoreProduct product = *sheet_;
  sheet_.reset();
  // A configured failure strikes only after the player confirms. It comes before the transaction
  // is made, so no id is used up and nothing is saved.
  if (config_.Fails("purchase")) {
    scheduler_.After(config_.storeLatency, [this, product] {
      listener_->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined,
                                  "The test store declined the payment");
    });
    return;
  }
  // The run's start time, to the microsecond, keeps ids of different runs apart: a game killed and started
  // again can start twice within a second.
  product.transactionId = fmt::format("LOCAL.{}.{}.{}", product.definitionId, runStamp_, nextTransaction_++);
  // Made after the transaction id, which the receipt repeats in two places. With a run stamp of
  // 1700000000000000, the run's first purchase of "gold" has the id LOCAL.gold.1700000000000000.1.
  product.receipt = MakeReceipt(product.definitionId, product.transactionId, 1);
  // Recorded and saved before delivery is scheduled, so a game closed during the latency finds the
  // saved purchase at its next start.
  open_.push_back(product);
  SaveOpenTransactions();
  scheduler_.After(config_.storeLatency, [this, product] { Deliver(product); });
}

// Without a listener or before the store is ready the purchase is left in open_. An answer other
// than Complete also leaves it there, until ConfirmPendingPurchase or a delivery at a later start.
void LocalBilling::Deliver(const StoreProduct& purchased) {
  if (!listener_ || !initialized_) return;
  if (listener_->ProcessPurchase(purchased) == PurchaseProcessingResult::Complete) Forget(purchased);
}

// One setting answers for every product; the id plays no part.
bool LocalBilling::IsDeferred(const std::string& /*id*/) const { return config_.deferPurchases; }

void LocalBilling::ConfirmPendingPurchase(const StoreProduct& product) { Forget(product); }

// Lets go of that one transaction; other open purchases of the same product stay.
void LocalBilling::Forget(const StoreProduct& purchased) {
  auto it = std::find_if(open_.begin(), open_.end(), [&](const StoreProduct& p) {
    return p.transactionId == purchased.transactionId && p.definitionId == purchased.definitionId;
  });
  // A transaction already let go is no error: confirming it twice changes nothing and writes
  // nothing.
  if (it == open_.end()) return;
  open_.erase(it);
  SaveOpenTransactions();
}

// Payload and its "json" field are JSON text inside strings, not nested objects. A reader parses
// three times: the receipt, then Payload, then "json", where quantity is a number. Replacing a
// dump with the object itself would change the form readers expect.
std::string LocalBilling::MakeReceipt(const std::string& productId, const std::string& transactionId,
                                      int quantity) {
  const json purchase{
      {"orderId", transactionId}, {"productId", productId}, {"purchaseState", 0}, {"quantity", quantity}};
  const json payload{{"json", purchase.dump()}, {"signature", "local-test-store"}};
  return json{{"Store", "GooglePlay"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}}.dump();
}

void LocalBilling::LoadOpenTransactions() {
  std::ifstream in(pendingFile_, std::ios::binary);
  // No readable file means no open purchases, as on a first run.
  if (!in) return;
  try {
    std::ostringstream text;
    text << in.rdbuf();
    const json stored = json::parse(text.str());
    for (const json& entry : stored.at("open")) {
      StoreProduct p;
      p.definitionId = entry.at("id").get<std::string>();
      p.receipt = entry.at("receipt").get<std::string>();
      p.transactionId = entry.at("transactionId").get<std::string>();
      p.availableToPurchase = true;
      open_.push_back(std::move(p));
    }
  } catch (const std::exception& e) {
    // One bad entry sets aside the whole file, including good entries read before it, so open_
    // never holds half a list. The file is renamed so that the next save does not overwrite it,
    // and the error code keeps a failed rename from throwing out of the constructor.
    open_.clear();
    Utilities::NeravLogger::LogError(pendingFile_.string() + ": " + e.what() +
                                     "; its open purchases are set aside");
    std::error_code error;
    std::filesystem::rename(pendingFile_, pendingFile_.string() + ".damaged", error);
  }
}

// Rewrites the whole list each time; with nothing open it writes an empty "open" array and keeps
// the file.
void LocalBilling::SaveOpenTransactions() const {
  json open = json::array();
  for (const StoreProduct& p : open_) open.push_back(ToJson(p));
  // Sits beside the real file, so the rename below stays within one folder. The inner block closes
  // the stream before that rename.
  const std::filesystem::path temporary = pendingFile_.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << json{{"open", open}}.dump(2);
    if (!out) {
      Utilities::NeravLogger::LogError(temporary.string() +
                                       ": cannot be written; open purchases are not kept");
      return;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, pendingFile_, error);  // whole or not at all
  if (error) Utilities::NeravLogger::LogError(pendingFile_.string() + ": " + error.message());
}

}  // namespace Nerav
