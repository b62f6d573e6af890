// The board's edges and its car sources: the exits are measured from the scene's camera before the HUD moves
// it, so a bottom-row car on a tablet turns below its own row; a mystery car that has driven off is no source
// of a reveal when the pool hands it out again; and a damaged level counter reads as the first level.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/board/bound_map.h"
#include "game/view/gameplay_ui.h"
#include "tests/game/play_helpers.h"
#include "tests/game/solution_player.h"

namespace tests {
namespace {

// The bottom edge of the exits does not follow the camera's shift for the advertising area: a phone with and
// without ads and a tablet of the same height in world units share it.
TEST(BoardEdges, TheBottomEdgeDoesNotFollowTheAdsOrTheScreen) {
  struct Case {
    const char* what;
    glm::ivec2 screen;
    bool removeAds;
  };
  std::optional<float> shared;
  for (const Case& c : {Case{"phone", {1080, 1920}, false}, Case{"phone without ads", {1080, 1920}, true},
                        Case{"tablet", {1536, 2048}, false}}) {
    GameRun run({.screen = c.screen, .level = 20, .removeAds = c.removeAds});
    const float bottom = run.game()->boundMap->yScreen;
    if (!shared) shared = bottom;
    EXPECT_FLOAT_EQ(bottom, *shared) << c.what;
  }
}

// Level 20's bottom row has a car facing down in the middle. Tapped on a tablet, it drives down below its row
// before it turns, instead of along its row through its neighbours.
TEST(BoardEdges, ABottomRowCarOnATabletLeavesBelowItsRow) {
  GameRun run({.screen = {1536, 2048}, .level = 20});
  run.CloseOffers();
  auto game = run.game();
  engine::Ref<BaseCar> car;
  for (const auto& c : game->listCarOnArea)
    if (c->dirDefault == 4 && (!car || c->startPos.y < car->startPos.y)) car = c;
  ASSERT_TRUE(car && IsClear(*car));
  const glm::vec2 start = car->startPos;
  const float side = game->boundMap->xScreen;
  run.TapWorld(start);
  ASSERT_TRUE(car->hasLeft());
  bool turnedInItsRow = false;
  for (int frame = 0; frame < 120 && game->countCarMove > 0; ++frame) {
    const glm::vec2 at = glm::vec2(car->transform().position());
    const bool inItsRow = std::abs(at.y - start.y) < 0.5f;
    if (inItsRow && std::abs(at.x - start.x) > 0.05f && std::abs(at.x) < side - 0.05f) turnedInItsRow = true;
    run.Step();
  }
  EXPECT_FALSE(turnedInItsRow) << "the car drove sideways within its own row; bottom edge "
                               << game->boundMap->yScreen << ", car at " << start.y;
}

// Every mystery car of level 10 drives off; then the pool hands the same objects out again as mystery cars of
// another source. None of them may be revealed by the board's old list of sources.
TEST(BoardEdges, AMysteryCarThatDroveOffIsNoLongerASource) {
  GameRun run({.level = 10});
  run.CloseOffers();
  SolutionPlayer player(run, "NewLevels", 10);
  ASSERT_TRUE(player.PlayAll()) << player.failure;
  auto game = run.game();
  ASSERT_TRUE(run.RunUntil([&] { return game->isWon() && game->listCarOnPark.empty(); }, 60));
  for (const auto& source : game->listMaskCarObj)
    EXPECT_FALSE(dynamic_cast<BaseCar*>(source.get())) << "a car that left is still a source";
  std::vector<engine::Ref<BaseCar>> again;
  for (int i = 0; i < 12; ++i) {
    engine::Ref<BaseCar> car = game->levelCtrl->SpawnCar();
    car->transform().SetPosition({-6 + 1.1f * float(i % 11), -8, 0});
    car->Init(/*color=*/1, /*size=*/0, /*dir=*/0, /*idGate=*/-1,
              /*isMystery=*/true);
    again.push_back(car);
  }
  game->CheckCarInGarage();
  for (const auto& car : again) EXPECT_TRUE(car->isMystery) << "revealed through a stale source";
}

// A stored counter below 1 plays level 1 as level 1: the HUD says so, and one win moves on to level 2.
TEST(BoardEdges, ALevelCounterBelowOneReadsAsTheFirstLevel) {
  GameRun run({.level = -5});
  run.CloseOffers();
  auto game = run.game();
  EXPECT_EQ(game->LevelTotal(), 1);
  EXPECT_EQ(Main::UI()->GetScreen<GameplayUI>()->_levelTxt->text(), "Level 1");
  SolutionPlayer player(run, "NewLevels", 1);
  ASSERT_TRUE(player.PlayAll()) << player.failure;
  ASSERT_TRUE(run.RunUntil([&] { return game->isWon(); }, 60));
  EXPECT_EQ(run.t.engine().prefs().GetInt("level_total"), 2);
}

}  // namespace
}  // namespace tests
