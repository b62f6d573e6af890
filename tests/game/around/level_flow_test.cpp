// A player's road through the game on the local services, by taps on the screen alone.
#include "engine/ui/text.h"
#include "game/data/game_data.h"
#include "game/view/level_end_popups.h"
#include "tests/game/around/flow_fixture.h"
#include "tests/game/solution_player.h"

namespace around_tests {
namespace {

// Plays level 1 with SolutionPlayer, waits for the WinPopup, taps on to level 2 and then reads the
// analytics log of the whole run. The popup has to be open before its fields are used, and the log
// is read after the tap because the start of level 2 belongs to the expected events.
TEST(LevelFlowTest, FirstLaunchToAWonLevelOneAndOnToTheNext) {
  GameFlow flow(1);
  ASSERT_TRUE(flow.Hud());
  EXPECT_TRUE(flow.Hud()->IsShowing());
  tests::SolutionPlayer player(flow.run, "NewLevels", 1);
  ASSERT_TRUE(player.PlayAll()) << player.failure;
  ASSERT_TRUE(flow.run.RunUntil([&] { return flow.IsOpen<WinPopup>(); }, 60));
  flow.run.Run(0.5);
  ASSERT_TRUE(flow.Popup<WinPopup>()->_txtComplete);
  EXPECT_EQ(flow.Popup<WinPopup>()->_txtComplete->text(), "Level 1 complete") << "names the level won";
  const int coins = GameData::CoinData();
  EXPECT_GT(coins, 0) << "every full car pays";
  flow.Tap(flow.Popup<WinPopup>()->_btnNextLevel);
  EXPECT_FALSE(flow.IsOpen<WinPopup>());
  EXPECT_EQ(flow.run.game()->LevelTotal(), 2);
  const std::vector<std::string> expected = {"level_start", "level_win", "level_end", "level_start"};
  std::vector<std::string> seen;
  for (const auto& e : flow.Events()) {
    const std::string name = e["event"];
    if (std::find(expected.begin(), expected.end(), name) != expected.end()) seen.push_back(name);
  }
  // With fewer than four entries, seen.end() - 4 below would point before the beginning.
  ASSERT_GE(seen.size(), 4u);
  // Only the tail is compared, so starts logged while the fixture sets up the game do not matter.
  EXPECT_EQ(std::vector<std::string>(seen.end() - 4, seen.end()), expected);
  EXPECT_EQ(flow.Last("level_start")["params"]["level_id"], "0002");
  EXPECT_EQ(flow.Last("level_end")["params"]["status"], "win");
}

}  // namespace
}  // namespace around_tests
