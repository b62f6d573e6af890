/*
 * Runs purchases through IAPManager against the local store, from the buy call over the store's
 * sheet to the grant and the store's list of open transactions. Fixture tests start the SDK, bring
 * up a sheet, confirm or cancel it, and compare two separate records: the answers given to the
 * buyer's callback and the grants given to the registered success listener. Files in the data
 * folder and replaced preferences must be in place before the services are first made, since those
 * are built once per test. Other tests drive the store, its listener interface or the receipt
 * reader directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "sdk/config/keys.h"
#include "sdk/local/memory_preferences.h"
#include "sdk/purchases/iap_manager.h"
#include "tests/sdk/sdk_fixture.h"
#include "tests/support/temp_folder.h"

namespace sdk_tests {
namespace {

using namespace Nerav;

const std::string kCoin1 = "com.tozzle.game.tozzlecoin1";
const std::string kCoin2 = "com.tozzle.game.tozzlecoin2";

class PurchasesTest : public SdkTest {
 protected:
  // The helpers return void because a gtest ASSERT may only stand in a function that returns
  // nothing.
  void StartStore() {
    MakeSdk();
    ASSERT_TRUE(RunUntil([] { return IAPManager::IsInitialized(); }));
  }
  // The first call builds the services if the test has not done so, so a file the store should
  // read must be written before it.
  LocalBilling& Store() { return Services().localBilling(); }
  // Buys and waits for the store's sheet.
  void BuyAndWaitForSheet(const std::string& id) {
    // Answers are appended, so results keeps the order in which they came, which need not be the
    // order of the purchases.
    IAPManager::BuyProduct(id,
                           PurchaseDoneCallback([this](const PurchaseResult& r) { results.push_back(r); }));
    // The wait ends at once if a sheet is already up, so an earlier sheet has to be confirmed or
    // cancelled before this helper is used again.
    ASSERT_TRUE(RunUntil([this] { return Store().sheet().has_value(); }, 2));
  }
  // Registering can itself deliver purchases held back for lack of a listener, so where a test
  // calls this decides what it checks.
  void ListenForGrants() {
    IAPManager::AddPurchaseSuccessListener(PurchaseSuccessListener(
        [this](const std::string& id, int quantity) { grants.emplace_back(id, quantity); }));
  }
  struct OpenPurchase {
    std::string id;
    std::string transactionId;
    int quantity = 1;
  };
  // Purchases an earlier run left open with the store.
  void LeaveOpen(const std::vector<OpenPurchase>& purchases) {
    // The quantity goes into the receipt and nowhere else in the entry, while the product and
    // transaction ids stand both inside the receipt and beside it. The file has to be written
    // before the services are made.
    nlohmann::json open = nlohmann::json::array();
    for (const OpenPurchase& p : purchases) {
      open.push_back({{"id", p.id},
                      {"receipt", LocalBilling::MakeReceipt(p.id, p.transactionId, p.quantity)},
                      {"transactionId", p.transactionId}});
    }
    WriteDataFile("pending_purchases.json", nlohmann::json{{"open", open}}.dump());
  }

  // What the buyer is told, one entry per callback; a grant is recorded separately below, because
  // a purchase can complete without being granted yet.
  std::vector<PurchaseResult> results;
  std::vector<std::pair<std::string, int>> grants;
};

TEST_F(PurchasesTest, AConfirmedPurchaseIsGrantedOnceAndReported) {
  StartStore();
  ListenForGrants();
  BuyAndWaitForSheet(kCoin1);
  EXPECT_EQ(Store().sheet()->localizedPriceString, "$0.99");
  // Busy lasts from the buy call until the buyer's answer, so it already holds while the sheet is
  // up.
  EXPECT_TRUE(IAPManager::IsBuyingProduct());
  Store().ConfirmSheet();
  ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 2));
  EXPECT_EQ(results[0].Status, PurchaseResultStatus::Success);
  // Comparing the whole list catches a second grant as well as a missing one.
  EXPECT_EQ(grants, (std::vector<std::pair<std::string, int>>{{kCoin1, 1}}));
  EXPECT_FALSE(IAPManager::IsBuyingProduct());
  EXPECT_EQ(Store().openTransactions(), 0u);
}

TEST_F(PurchasesTest, OnePurchaseAtATimeAndACancelFreesTheNext) {
  StartStore();
  BuyAndWaitForSheet(kCoin1);
  // Called directly, as BuyAndWaitForSheet would take the first product's sheet for this one's.
  // The refusal overtakes the first purchase's answer: results[0] belongs to coin 2 and results[1]
  // to coin 1.
  IAPManager::BuyProduct(kCoin2,
                         PurchaseDoneCallback([this](const PurchaseResult& r) { results.push_back(r); }));
  t.RunFrames(1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].Status, PurchaseResultStatus::BusyProcessing);
  Store().CancelSheet();
  ASSERT_TRUE(RunUntil([this] { return results.size() == 2; }, 2));
  EXPECT_EQ(results[1].Status, PurchaseResultStatus::UserCancelled);
  EXPECT_EQ(results[1].Message, "");
  BuyAndWaitForSheet(kCoin2);
  EXPECT_EQ(Store().sheet()->definitionId, kCoin2);
}

TEST_F(PurchasesTest, UnknownProductsAndAnUnreachableStoreAnswerAtOnce) {
  // Makes the store's start fail, so the calls below meet a store that is not initialized.
  WriteDataFile("services.json", R"({"fail": ["store"]})");
  MakeSdk();
  t.RunFor(1);
  ASSERT_FALSE(IAPManager::IsInitialized());
  // The catalogue is consulted before the store's state: with the same store down, an unknown id
  // gives NotExist and a known one NotInitialized.
  IAPManager::BuyProduct("not.in.catalogue",
                         PurchaseDoneCallback([this](const PurchaseResult& r) { results.push_back(r); }));
  // No frame runs between the call and this check, so the callback must have run inside
  // BuyProduct.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].Status, PurchaseResultStatus::NotExist);
  IAPManager::BuyProduct(kCoin1,
                         PurchaseDoneCallback([this](const PurchaseResult& r) { results.push_back(r); }));
  ASSERT_EQ(results.size(), 2u) << "no network reachability: no wait for the store";
  EXPECT_EQ(results[1].Status, PurchaseResultStatus::NotInitialized);
}

// A purchase that completes while nobody listens would otherwise be finished with the store and never
// granted.
TEST_F(PurchasesTest, APurchaseWithoutAListenerStaysOpenUntilOneIsRegistered) {
  StartStore();
  BuyAndWaitForSheet(kCoin1);
  Store().ConfirmSheet();
  // Time for the store to complete the purchase; with no listener registered, it must be held and
  // not finished.
  t.RunFor(1);
  EXPECT_TRUE(grants.empty());
  EXPECT_EQ(Store().openTransactions(), 1u) << "left open with the store";
  EXPECT_TRUE(std::filesystem::exists(Store().pendingFile()));
  ListenForGrants();
  // No frame has run since the registration, so adding the listener hands over the held purchase
  // within the call.
  EXPECT_EQ(grants, (std::vector<std::pair<std::string, int>>{{kCoin1, 1}}));
  EXPECT_EQ(Store().openTransactions(), 0u);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].Status, PurchaseResultStatus::Success);
}

// The store's answer for one product must not finish the purchase under way of another.
TEST_F(PurchasesTest, AnAnswerForAnotherProductLeavesThePendingPurchaseOpen) {
  StartStore();
  ListenForGrants();
  BuyAndWaitForSheet(kCoin1);
  // The test plays the store's part here, calling its callbacks for coin 2 while coin 1's sheet is
  // still up.
  IAPVesk& vesk = Get<IAPVesk>();
  // A copy, so the receipt set below does not alter the store's own product.
  StoreProduct other = *Store().Product(kCoin2);
  vesk.OnPurchaseFailed(other, PurchaseFailureReason::UserCancelled, "");
  other.receipt = LocalBilling::MakeReceipt(kCoin2, "earlier", 1);
  vesk.ProcessPurchase(other);  // an earlier purchase of another product, delivered now
  EXPECT_TRUE(results.empty()) << "the coin-1 purchase is still under way";
  EXPECT_TRUE(vesk.IsProccessAnotherPurchase());
  // The grant goes by the delivered product, while the buyer's answer waits for the product that
  // was asked for.
  EXPECT_EQ(grants.size(), 1u) << "the other product is still granted";
  Store().ConfirmSheet();
  ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 2));
  EXPECT_EQ(results[0].PackageId, kCoin1);
  EXPECT_EQ(results[0].Status, PurchaseResultStatus::Success);
}

TEST_F(PurchasesTest, AnUnfinishedPurchaseIsDeliveredAgainAtTheNextStart) {
  LeaveOpen({{kCoin2, "LOCAL.1", 3}});
  MakeSdk();
  // The object exists but its start-up waits for the next frame, so this listener is there before
  // the store delivers anything.
  ListenForGrants();
  ASSERT_TRUE(RunUntil([this] { return !grants.empty(); }));
  // The 3 can only come from the receipt, as LeaveOpen writes the quantity nowhere else.
  EXPECT_EQ(grants[0], std::make_pair(kCoin2, 3));
  EXPECT_EQ(Store().openTransactions(), 0u);
  // The file is checked besides the count in memory, because the file is what a next start would
  // deliver from.
  std::ifstream in(Store().pendingFile());
  EXPECT_TRUE(nlohmann::json::parse(in)["open"].empty());
}

// The open purchase comes with every start of the store; held while nobody listens, it is still one
// transaction, and a purchase asked for while the store starts does not start it a second time.
TEST_F(PurchasesTest, AnOpenPurchaseHeldForAListenerIsGrantedOnceAndTheStoreStartsOnce) {
  LeaveOpen({{kCoin2, "LOCAL.1", 3}});
  t.network().SetReachability(engine::Reachability::ViaLocalArea);  // a purchase may then start the store
  MakeSdk();
  t.Step();  // the SDK's start-up asks for the store
  IAPManager::BuyProduct(kCoin1,
                         PurchaseDoneCallback([this](const PurchaseResult& r) { results.push_back(r); }));
  ASSERT_TRUE(RunUntil([this] { return Store().sheet().has_value(); }, 6));
  t.RunFor(1);
  EXPECT_EQ(t.log().Count("IAPVesk: Initialization complete"), 1u) << "one start";
  ListenForGrants();
  t.RunFor(1);
  EXPECT_EQ(grants, (std::vector<std::pair<std::string, int>>{{kCoin2, 3}}));
  EXPECT_EQ(Store().openTransactions(), 0u);
  EXPECT_TRUE(results.empty()) << "the coin-1 sheet is still up";
}

// Two open transactions of one product: completing one lets go of that one only.
TEST_F(PurchasesTest, TheStoreLetsGoOfTheTransactionThatWasCompleted) {
  // Both entries name the same product, so only the transaction id can tell them apart.
  LeaveOpen({{kCoin1, "LOCAL.1"}, {kCoin1, "LOCAL.2"}});
  // Keeps LOCAL.1 pending and completes LOCAL.2. A store matching by product id would drop the
  // wrong entry, or both.
  struct KeepFirst final : BillingListener {
    void OnInitialized() override {}
    void OnInitializeFailed(InitializationFailureReason, const std::string&) override {}
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& p) override {
      // Copied, because confirming a pending purchase later needs the product as it was delivered,
      // with its transaction id.
      delivered.push_back(p);
      return p.transactionId == "LOCAL.1" ? PurchaseProcessingResult::Pending
                                          : PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason, const std::string&) override {}
    void OnDeferredPurchase(const StoreProduct&) override {}
    std::vector<StoreProduct> delivered;
  };
  auto listener = std::make_shared<KeepFirst>();
  // MakeSdk is not called, so this listener alone receives the store's deliveries.
  Store().Initialize(listener, {{kCoin1}});
  t.RunFor(1);
  ASSERT_EQ(listener->delivered.size(), 2u);
  std::ifstream in(Store().pendingFile());
  const nlohmann::json open = nlohmann::json::parse(in)["open"];
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]["transactionId"], "LOCAL.1");
  Store().ConfirmPendingPurchase(listener->delivered[0]);
  EXPECT_EQ(Store().openTransactions(), 0u);
}

TEST_F(PurchasesTest, DeferredPurchasesStayOpen) {
  WriteDataFile("services.json", R"({"deferPurchases": true})");
  StartStore();
  ListenForGrants();
  BuyAndWaitForSheet(kCoin1);
  Store().ConfirmSheet();
  ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 2));
  // Confirming the sheet brings an answer but no completion: nothing is granted, and the
  // transaction stays open for a later decision.
  EXPECT_EQ(results[0].Status, PurchaseResultStatus::Deferred);
  EXPECT_TRUE(grants.empty());
  EXPECT_EQ(Store().openTransactions(), 1u);
}

// A store that holds every purchase open, so that its transaction stays in the store's file.
struct HoldingListener : BillingListener {
  void OnInitialized() override {}
  void OnInitializeFailed(InitializationFailureReason, const std::string&) override {}
  PurchaseProcessingResult ProcessPurchase(const StoreProduct&) override {
    return PurchaseProcessingResult::Pending;
  }
  void OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason, const std::string&) override {}
  void OnDeferredPurchase(const StoreProduct&) override {}
};

// A game killed and started again may start twice within a second; each run's purchases are its own
// transactions, or the second run's would pass for the first's, already granted.
TEST(LocalStoreRuns, RunsStartedInOneSecondGiveTheirPurchasesIdsOfTheirOwn) {
  tests::TempFolder folder;
  LocalScheduler scheduler;
  const ServicesConfig config;
  std::set<std::string> ids;
  for (int run = 0; run < 3; ++run) {
    // Each pass makes a new store over the same folder, as a restarted game would, so it finds the
    // transactions the earlier passes left.
    LocalBilling store(scheduler, config, folder.path());
    store.Initialize(std::make_shared<HoldingListener>(), {{.id = kCoin1}});
    scheduler.RunDue(scheduler.now() + 1);
    store.Purchase(kCoin1);
    store.ConfirmSheet();
    scheduler.RunDue(scheduler.now() + 1);
    std::ifstream in(store.pendingFile());
    const nlohmann::json kept = nlohmann::json::parse(in);
    // Entries read again from earlier runs count once in the set. Three runs must therefore leave
    // three ids; a reused id would make it two or fewer.
    for (const auto& open : kept["open"]) ids.insert(open["transactionId"].get<std::string>());
  }
  EXPECT_EQ(ids.size(), 3u);
}

TEST(IAPVeskQuantity, ReadsTheInnerRecordOrFallsBack) {
  EXPECT_EQ(IAPVesk::GetQuantity(LocalBilling::MakeReceipt("p", "t", 3), 1), 3);
  const auto withQuantity = [](const std::string& quantity) {
    // A receipt nests JSON as text twice: the inner record is a string under "json", inside an
    // object that is itself a string under "Payload". The quantity is pasted in unquoted, so a
    // caller can pass a number or a quoted text.
    const std::string inner = "{\"quantity\": " + quantity + "}";
    return nlohmann::json{{"Payload", nlohmann::json{{"json", inner}}.dump()}}.dump();
  };
  // Zero, a negative number, a text that is no number and a value beyond a 32-bit int (2147483647)
  // each give the fallback of 1.
  for (const std::string& bad :
       {std::string("0"), std::string("-2"), std::string("\"x\""), std::string("99999999999")}) {
    EXPECT_EQ(IAPVesk::GetQuantity(withQuantity(bad), 1), 1) << bad;
  }
  EXPECT_EQ(IAPVesk::GetQuantity(withQuantity("\" 7 \""), 1), 7);
  // The bytes c2 a0 are a no-break space in UTF-8. The literal is split before the 7 because a hex
  // escape takes in every hex digit that follows, so the 7 would otherwise become part of it.
  EXPECT_EQ(IAPVesk::GetQuantity(withQuantity("\"\xc2\xa0"
                                              "7\xc2\xa0\""),
                                 1),
            7)
      << "trimmed as the SDK trims";
  EXPECT_EQ(IAPVesk::GetQuantity("", 1), 1);
  EXPECT_EQ(IAPVesk::GetQuantity("{\"Payload\": \"{}\"}", 1), 1);
}

TEST_F(PurchasesTest, PricesComeFromTheStoreThenTheCacheThenTheCatalogue) {
  auto prefs = std::make_unique<MemoryPreferences>();
  prefs->SetString(Keys::Prefs::ConvertKeyIapPrice(kCoin1), R"({"PriceString": "0,99 EUR", "Price": 0.99})");
  // Handed over before MakeSdk builds the services. With the store failing, no live price can hide
  // the cached one.
  UsePreferences(std::move(prefs));
  WriteDataFile("services.json", R"({"fail": ["store"]})");
  MakeSdk();
  // The cached text wins over the catalogue; coin 2 has no cache entry and falls through to the
  // catalogue's price. No frame has run, so prices can be read straight after the object is made.
  EXPECT_EQ(IAPManager::GetProductPriceById(kCoin1), "0,99 EUR") << "cached by an earlier run";
  EXPECT_EQ(IAPManager::GetProductPriceById(kCoin2), "$2.99") << "the catalogue's";
  EXPECT_EQ(IAPManager::GetProductPriceById("unknown"), "");
}

TEST_F(PurchasesTest, RestoringAlwaysAnswersFalse) {
  StartStore();
  // Empty until the callback runs, so the comparison with false below fails both on a true answer
  // and on no answer.
  std::optional<bool> restored;
  IAPManager::RestorePurchases(engine::Delegate<void(bool)>([&](bool ok) { restored = ok; }));
  EXPECT_EQ(restored, false);
  EXPECT_TRUE(t.log().Contains("IAPVesk:RestorePurchase: OnPurchaseSuccess event not registered"));
}

}  // namespace
}  // namespace sdk_tests
