// What the player is told is on disk when they are told it: a kill at that frame loses none of it.
#include "engine/platform/prefs.h"
#include "game/data/game_data.h"
#include "game/view/level_end_popups.h"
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

}  // namespace
}  // namespace tests
