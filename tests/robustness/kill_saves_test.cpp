// What the player is told is on disk when they are told it: a kill at that frame loses none of it.
#include "engine/platform/prefs.h"
#include "game/data/game_data.h"
#include "game/startup/global_manager.h"
#include "game/view/level_end_popups.h"
#include "sdk/local/local_billing.h"
#include "tests/game/around/around_fixture.h"
#include "tests/game/around/flow_fixture.h"
#include "tests/game/solution_player.h"

namespace tests {
namespace {

// The last car pays when its guest sits down, a moment after the win is decided and saved; the popup that
// shows the win must not open before that payment is saved too.
TEST(KillSaves, TheWinPopupOpensWithTheCounterAndEveryCoinOnDisk) {
  for (const int level : {1, 3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    around_tests::GameFlow flow(level);
    SolutionPlayer player(flow.run, "NewLevels", level);
    ASSERT_TRUE(player.PlayAll()) << player.failure;
    ASSERT_TRUE(flow.run.RunUntil([&] { return flow.IsOpen<WinPopup>(); }, 10));
    const int shown = GameData::CoinData();
    ASSERT_GT(shown, 0) << "the cars paid";
    engine::Prefs disk(flow.run.t.dataFolder());
    EXPECT_EQ(disk.GetInt("level_total"), level + 1);
    EXPECT_EQ(disk.GetInt("CoinData"), shown);
  }
}

// A kill after a grant's save and before the store lets go of the purchase: the store delivers it again at
// the next start. What that start finds on disk is the grant and the mark of its transaction, both or none.
class Redelivery : public around_tests::AroundTest {
 protected:
  void LeaveOpenPurchase(const std::string& transaction) {
    const std::string id = "com.tozzle.game.tozzlecoin1";
    WriteDataFile("pending_purchases.json",
                  nlohmann::json{{"open",
                                  {{{"id", id},
                                    {"receipt", Nerav::LocalBilling::MakeReceipt(id, transaction, 1)},
                                    {"transactionId", transaction}}}}}
                      .dump());
  }
  void Start() {
    StartSdk("Splash", 0);
    engine::GameObject::Create("Global")->AddComponent<GlobalManager>();
    RunUntil([this] { return Services().localBilling().openTransactions() == 0; });
    t.RunFor(1);
  }
};

TEST_F(Redelivery, AGrantedTransactionDeliveredAgainIsCompletedWithoutASecondGrant) {
  LeaveOpenPurchase("LOCAL.7");
  t.engine().prefs().SetInt("CoinData", 3000);
  t.engine().prefs().SetInt("nv_iap_granted_LOCAL.7", 1);
  Start();
  EXPECT_EQ(Services().localBilling().openTransactions(), 0u);
  EXPECT_EQ(GameData::CoinData(), 3000);
}

TEST_F(Redelivery, AGrantIsSavedWithTheMarkOfItsTransaction) {
  LeaveOpenPurchase("LOCAL.8");
  Start();
  EXPECT_EQ(GameData::CoinData(), 3000) << "an open purchase never granted is granted";
  engine::Prefs disk(t.dataFolder());
  EXPECT_EQ(disk.GetInt("CoinData"), 3000);
  EXPECT_EQ(disk.GetInt("nv_iap_granted_LOCAL.8"), 1);
}

}  // namespace
}  // namespace tests
