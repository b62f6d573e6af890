// The interstitial's pacing between levels, and a ranking race from its start to its claim across a
// reload of the game, by taps.
#include "engine/platform/prefs.h"
#include "engine/ui/text.h"
#include "framework/registry/main.h"
#include "framework/save/save_manager.h"
#include "game/data/game_data.h"
#include "game/ranking/ranking_manager.h"
#include "game/ranking/ranking_popup.h"
#include "game/shop/offer_popups.h"
#include "game/view/level_end_popups.h"
#include "tests/game/around/flow_fixture.h"
#include "tests/game/solution_player.h"

namespace around_tests {
namespace {

// Covers two flows: replays whose show_inter events are counted against the pacing set here, and
// races that are finished, stored and claimed across a load of the scene. Replay and Count serve
// the pacing tests, one acting through the HUD and the other reading the analytics log. The
// settings below put the remaining waiting times at zero, so that the start level of 3, the two
// steps and the 30 seconds decide alone.
constexpr const char* kPacing = R"({"remote": {"ad_inters_level_start": 3, "ad_inters_step": 2,
  "ad_inters_time_interval": 30, "ad_inters_time_reduce_reward": 0, "ad_inters_time_play_to_show": 0,
  "ad_inters_time_first_open_to_show": 0}})";

// Restarts the level through the HUD's replay button and its confirmation.
void Replay(GameFlow& flow) {
  // The no-ads offer comes once, at the first level start after an interstitial: the player closes it.
  if (flow.IsOpen<RemoveAdsPopup>()) flow.Tap(flow.Popup<RemoveAdsPopup>()->_closeButton);
  flow.Tap(flow.Hud()->_replayButton);
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_TRUE(flow.IsOpen<ReplayPopup>());
  flow.Tap(flow.Popup<ReplayPopup>()->_replayButton, 1);
}

// Reads the log anew and counts from the start of the flow, so the tests compare running totals.
// The whole name must match: show_inter_success does not count as show_inter.
int Count(GameFlow& flow, const std::string& name) {
  const auto names = flow.Names();
  return int(std::count(names.begin(), names.end(), name));
}

TEST(PacingFlowTest, InterstitialsKeepTheirStepsAndTheirInterval) {
  GameFlow flow(5, kPacing);
  Replay(flow);
  ASSERT_EQ(Count(flow, "show_inter"), 1) << "the first level end after the start level shows one";
  EXPECT_EQ(flow.Last("show_inter")["params"]["location"], "level_reset");
  // The advertisement must be up before it can be closed, and the success event and the shown flag
  // are checked only after the closing.
  ASSERT_TRUE(flow.run.RunUntil([&] { return flow.Ads().showing().has_value(); }, 3));
  flow.Ads().CloseShowing();
  flow.run.Run(1);
  EXPECT_EQ(Count(flow, "show_inter_success"), 1);
  EXPECT_TRUE(GameData::IsInterstitialShown());
  Replay(flow);
  EXPECT_EQ(Count(flow, "show_inter"), 1) << "one step since the last: two are needed";
  Replay(flow);
  EXPECT_EQ(Count(flow, "show_inter"), 1) << "two steps, but within the 30-second interval";
  // The two steps are already there, so the wait supplies the one condition still lacking, and the
  // next replay shows the second advertisement.
  flow.run.Run(30);
  Replay(flow);
  EXPECT_EQ(Count(flow, "show_inter"), 2);
  EXPECT_EQ(flow.run.game()->LevelTotal(), 5) << "a replay never waits for the advertisement";
}

TEST(PacingFlowTest, NoInterstitialBelowTheStartLevel) {
  // Level 2 lies just under the start level of 3, while the same replay at level 5 shows one at
  // once.
  GameFlow flow(2, kPacing);
  Replay(flow);
  EXPECT_EQ(Count(flow, "show_inter"), 0);
  EXPECT_FALSE(flow.Ads().showing().has_value());
}

TEST(RaceFlowTest, ARaceFromItsStartToItsClaimAcrossAReload) {
  GameFlow flow(15);
  ASSERT_TRUE(Main::Save()) << "the game scene holds the save service, where the race keeps its standings";
  ASSERT_TRUE(GameData::IsRaceActive()) << "level 15 starts the race";
  tests::SolutionPlayer player(flow.run, "NewLevels", 15);
  ASSERT_TRUE(player.PlayAll()) << player.failure;
  ASSERT_TRUE(flow.run.RunUntil([&] { return flow.IsOpen<WinPopup>(); }, 60));
  EXPECT_EQ(GameData::TicketsPlayer(), 1);
  flow.Tap(flow.Popup<WinPopup>()->_btnNextLevel);
  // The race runs out while the player plays on.
  GameData::SetTimeRaceRanking(2);
  // Three seconds outlast the two left on the race's clock.
  flow.run.Run(3);
  ASSERT_TRUE(RankingManager::IsDoneRace());
  {
    // A separate reader looks at the file, because the standings must be on disk before the scene
    // is loaded again.
    engine::Prefs onDisk(flow.run.t.dataFolder());
    EXPECT_NE(onDisk.GetString("FakePlayers").find("\"reward\": 20000"), std::string::npos)
        << "the finished standings are stored with their rewards";
  }
  // The game scene is loaded again, as after a restart; the standings come back from the store.
  flow.run.t.scenes().LoadScene("Game");
  flow.run.Run(1.5);
  // Taken after the reload and just before the claim, so that the difference is the reward alone
  // and not the coins won in the level.
  const int coins = GameData::CoinData();
  flow.Tap(flow.Hud()->_rankingButton->_btnClick);
  ASSERT_TRUE(flow.IsOpen<RankingPopup>());
  auto popup = flow.Popup<RankingPopup>();
  EXPECT_EQ(popup->_timeRaceText->text(), "Finish");
  ASSERT_TRUE(popup->_claimRewardButton->gameObject().activeSelf());
  EXPECT_FALSE(popup->_nextRaceButton->gameObject().activeSelf());
  // The claim gets three seconds instead of the usual 0.6 before the balance, the new race and the
  // closed popup are checked.
  flow.Tap(popup->_claimRewardButton, 3);
  EXPECT_EQ(GameData::CoinData(), coins + 20000);
  EXPECT_EQ(flow.Last("rank_racing_claim")["params"]["status"], "top1");
  EXPECT_TRUE(GameData::IsRaceActive()) << "the claim starts the next race";
  EXPECT_EQ(GameData::TicketsPlayer(), 0);
  EXPECT_FALSE(flow.IsOpen<RankingPopup>());
}

TEST(RaceFlowTest, DamagedStandingsGiveFreshOpponents) {
  // Two kinds of damage: text that does not parse, and valid JSON whose only entry has nothing but
  // a name.
  for (const char* stored : {"not json", R"({"list": [{"name": "Player"}]})"}) {
    GameFlow flow(16);
    // Written once the flow is up and before the scene is loaded again, so that this load meets
    // the damaged text.
    engine::Prefs::Current().SetString("FakePlayers", stored);
    GameData::SetIsRaceActive(true);
    flow.run.t.scenes().LoadScene("Game");
    flow.run.Run(1);
    auto race = RankingManager::Instance();
    ASSERT_TRUE(race);
    EXPECT_EQ(race->fakePlayers.size(), 5u) << stored;
    flow.Tap(flow.Hud()->_rankingButton->_btnClick);
    EXPECT_TRUE(flow.IsOpen<RankingPopup>()) << stored;
  }
}

}  // namespace
}  // namespace around_tests
