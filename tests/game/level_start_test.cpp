#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "game/board/guest.h"
#include "game/tracking/game_events_log.h"
#include "tests/game/game_fixture.h"

namespace tests {
namespace {

TEST(LevelStart, FirstLevelSpawnsItsCarsAndQueue) {
  GameRun run;
  auto game = run.game();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->listCarOnArea.size(), 4u);
  EXPECT_EQ(game->listCurrGuest.size(), 14u);
  EXPECT_EQ(game->totalGuestColor.size(), 24u);
  EXPECT_EQ(game->parkingCtrl->GetParkAvailable(), 4);
}

// Every shipped level passes the checks and starts with its cars, garages, belts and a full queue.
TEST(LevelStart, EveryShippedLevelStarts) {
  GameRun run;
  auto game = run.game();
  for (bool easy : {false, true}) {
    game->levelCtrl->easyLevel = easy;
    for (int level = 1; level <= LevelsController::MaxLevel; ++level) {
      SCOPED_TRACE(game->levelCtrl->LevelPath(level));
      ASSERT_TRUE(game->levelCtrl->LoadPlayable(level));
      run.t.log().Clear();
      game->SetLevelTotal(level);
      game->ReplayGame();
      run.Step();
      EXPECT_FALSE(run.t.log().Contains(".json:"));
      EXPECT_FALSE(game->listCarOnArea.empty() && game->listConveyorBelt.empty());
      EXPECT_EQ(game->listCurrGuest.size(), std::min<size_t>(14, game->totalGuestColor.size()));
    }
  }
}

}  // namespace
}  // namespace tests

namespace tests {
namespace {

engine::Ref<BaseTutorial> Pointer(GameRun& run) {
  return run.t.world().FindFirstObjectByType<BaseTutorial>(true);
}

// The first level's hand points at a car of the head guest's colour, then at one for the next colour not yet
// tapped, and goes away when there is none.
TEST(LevelStart, FirstLevelHandPointsAtTheCarTheQueueWants) {
  GameRun run({.level = 1});
  auto game = run.game();
  auto hand = Pointer(run);
  ASSERT_TRUE(hand);
  ASSERT_TRUE(hand->gameObject().activeSelf());
  const glm::vec2 at = glm::vec2(hand->transform().position());
  engine::Ref<BaseCar> pointed;
  for (const auto& car : game->listCarOnArea) {
    if (glm::vec2(car->transform().position()) == at) pointed = car;
  }
  ASSERT_TRUE(pointed);
  EXPECT_EQ(pointed->color, game->listCurrGuest.front()->color);
  run.TapWorld(pointed->startPos);
  ASSERT_TRUE(pointed->hasLeft());
  if (hand->gameObject().activeSelf()) {
    const glm::vec2 next = glm::vec2(hand->transform().position());
    auto car = std::find_if(game->listCarOnArea.begin(), game->listCarOnArea.end(),
                            [&](const auto& c) { return glm::vec2(c->transform().position()) == next; });
    ASSERT_NE(car, game->listCarOnArea.end());
    EXPECT_NE((*car)->color, pointed->color);
  }
  game->SetLevelTotal(2);
  game->ReplayGame();
  hand->Hide();
  game->ShowTut(-1);
  EXPECT_FALSE(hand->gameObject().activeSelf()) << "no hand after the first level";
}

}  // namespace
}  // namespace tests

namespace tests {
namespace {

// The pointer is made once and kept: asking again, or replaying the first level, gives the same one.
TEST(LevelStart, TheHandPointerIsMadeOnceAndKept) {
  GameRun run({.level = 1});
  auto game = run.game();
  engine::Ref<BaseTutorial> first = game->_tutorial();
  ASSERT_TRUE(first);
  EXPECT_EQ(game->_tutorial(), first);
  game->ReplayGame();
  run.Step();
  EXPECT_EQ(game->_tutorial(), first);
  EXPECT_EQ(&first->transform().parent()->gameObject(), &game->gameObject());
}

// The delayed banner shows one second after it starts, once.
TEST(LevelStart, TheDelayedBannerWaitsOneSecond) {
  GameRun run;
  run.Run(3);  // the SDK starts and its banner has loaded
  auto game = run.game();
  auto shown = [&] {
    return std::ranges::count(run.services().localMediation().requests(),
                              Nerav::LocalMediation::Call::ShowBanner, &Nerav::LocalMediation::Request::call);
  };
  const auto before = shown();
  engine::Routine banner = game->ShowBannerAd();
  game->StartRoutine(std::move(banner));
  run.Run(0.9);
  EXPECT_EQ(shown(), before);
  run.Run(0.2);
  EXPECT_EQ(shown(), before + 1);
  run.Run(2);
  EXPECT_EQ(shown(), before + 1);
}

// Levels are read, played and dropped: once the shared assets are in, a round through 150 levels never seen
// before adds to the caches only the few car sprites that those levels alone use, not an entry per level; and
// the local services' records of what they were asked stay bounded.
TEST(LevelStart, LevelsAreNotCachedAndTheRecordsOfRequestsAreBounded) {
  GameRun run;
  run.Run(3);  // the SDK starts: from here on every level start reaches the analytics and the mediation
  auto game = run.game();
  auto round = [&] {
    for (int level = 1; level <= LevelsController::MaxLevel; ++level) {
      game->SetLevelTotal(level);
      game->ReplayGame();
      run.Step();
    }
  };
  round();
  const size_t cached = run.t.assets().cachedCount();
  game->levelCtrl->easyLevel = true;
  round();
  EXPECT_LT(run.t.assets().cachedCount(), cached + 10);

  const auto& requests = run.services().localMediation().requests();
  EXPECT_EQ(requests.size(), Nerav::LocalMediation::kRequestsKept) << "three requests a level start";
  const size_t kept = Nerav::LocalAnalytics::kEventsKept;
  for (size_t i = 0; i < 2 * kept; ++i) LogGameEvent("probe", {{"n", std::to_string(i)}});
  const auto& events = run.services().localAnalytics().events();
  ASSERT_EQ(events.size(), kept);
  EXPECT_EQ(std::get<std::string>(events.back().parameters[0].value), std::to_string(2 * kept - 1));
}

}  // namespace
}  // namespace tests
