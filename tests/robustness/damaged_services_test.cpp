// A damaged services.json: one clear line naming the file, the local services on their defaults, and a game
// that starts and is won as usual.
#include <gtest/gtest.h>

#include "game/view/level_end_popups.h"
#include "tests/game/around/flow_fixture.h"
#include "tests/game/solution_player.h"
#include "tests/robustness/damage.h"

namespace tests {
namespace {

// Valid JSON before any damage; each case below except the binary noise is made from this text.
const std::string kServices = R"({"offline": false, "remote": {"ad_inters_step": 3, "ad_banner_active": true},
  "latency": {"ads": 0.5, "analytics": 0.2, "remoteConfig": 0.5, "store": 0.4, "social": 0.1},
  "noFill": ["AppOpen"], "fail": ["analytics"], "deferPurchases": false, "countryCode": "US"})";

TEST(DamagedServices, ACutOrBitFlippedFileIsOneLineAndTheGameIsWonAsUsual) {
  std::vector<std::pair<std::string, std::string>> cases;
  for (double f : {0.0, 0.1, 0.5, 0.9, 0.99})
    cases.emplace_back("cut at " + std::to_string(f), Truncated(kServices, f));
  // The last argument cycles with the seed: 2 for seed 1, 3 for seed 2, 1 for seed 3, then again.
  // Fixed seeds keep a failing case repeatable.
  for (uint32_t seed = 1; seed <= 8; ++seed)
    cases.emplace_back("flips, seed " + std::to_string(seed), BitFlipped(kServices, seed, 1 + int(seed % 3)));
  cases.emplace_back("binary noise", BitFlipped(std::string(300, '\0'), 7, 900));
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    around_tests::GameFlow flow(1, bytes.empty() ? " " : bytes);  // an empty text would write no file
    const size_t lines = flow.run.t.log().Count("services.json: ");
    // Zero lines pass too, since a flip can leave valid JSON: one bit turns the digit 3 into 2.
    EXPECT_LE(lines, 1u) << "at most one line for the file";
    if (lines == 1) {
      EXPECT_TRUE(flow.run.t.log().Contains("the local services keep their defaults"))
          << "the line says what holds";
    }
    SolutionPlayer player(flow.run, "NewLevels", 1);
    // A failed ASSERT leaves the whole test, so the remaining cases don't run; a failed EXPECT
    // lets them go on.
    ASSERT_TRUE(player.PlayAll()) << player.failure;
    // The popup has to be open before the tap below, which dereferences it.
    ASSERT_TRUE(flow.run.RunUntil([&] { return flow.IsOpen<WinPopup>(); }, 60));
    flow.run.Run(0.5);
    flow.Tap(flow.Popup<WinPopup>()->_btnNextLevel);
    EXPECT_EQ(flow.run.game()->LevelTotal(), 2) << "the level is won";
  }
}

}  // namespace
}  // namespace tests
