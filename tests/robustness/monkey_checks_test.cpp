// The monkey's rules catch a board that breaks them: each case damages a running level one way and expects
// the rule that guards it to name the damage.
#include "tests/robustness/monkey_checks.h"

#include <functional>
#include <memory>
#include <string>

#include "tests/robustness/monkey_game.h"

namespace monkey {
namespace {

struct Damage {
  const char* name;
  std::function<void(GamePlay&)> apply;
  std::function<std::optional<std::string>(GamePlay&)> check;
  const char* expected;
};

std::optional<std::string> Seats(GamePlay& game) { return CheckSeats(game, BoardOf(game)); }
std::optional<std::string> Slots(GamePlay& game) { return CheckSlots(game, BoardOf(game)); }

// Sends the first car that can go to a slot on its way there.
engine::Ref<BaseCar> SendOneCar(MonkeyGame& game) {
  for (const auto& car : std::vector(game.run.game()->listCarOnArea)) {
    game.run.TapWorld(car->startPos);
    if (car->hasLeft()) return car;
  }
  return nullptr;
}

// One running level for all the cases: the game takes long to start under the sanitizers.
class MonkeyChecks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { game_ = std::make_unique<MonkeyGame>(2, glm::ivec2(1080, 1920), ""); }
  static void TearDownTestSuite() { game_.reset(); }
  static std::unique_ptr<MonkeyGame> game_;
};
std::unique_ptr<MonkeyGame> MonkeyChecks::game_;

// A queue that does not take a seat waiting for its head: the car is listed as parked, with nobody told.
TEST_F(MonkeyChecks, AHeadGuestLeftBesideAFreeSeatIsReported) {
  MonkeyGame& game = *game_;
  GamePlay& play = *game.run.game();
  game.run.Run(2);  // the queue has walked up and the head has found no seat
  QueueWatch watch;
  const int head = play.listCurrGuest.front()->color;
  engine::Ref<BaseCar> fake;
  for (const auto& car : play.listCarOnArea)
    if (car->color == head && !fake) fake = car;
  ASSERT_TRUE(fake) << "level 2 has a car for its first guest";
  play.listCarOnPark.push_back(fake);
  std::optional<std::string> found;
  for (int frame = 0; frame < 60 * 10 && !found; ++frame) {
    game.run.Step();
    found = watch.Check(play, game.run.frame());
  }
  std::erase(play.listCarOnPark, fake);
  ASSERT_TRUE(found.has_value());
  EXPECT_NE(found->find("has waited"), std::string::npos) << *found;
}

TEST_F(MonkeyChecks, EachRuleNamesTheDamageDoneToARunningLevel) {
  const Damage damages[] = {
      {"a guest too many", [](GamePlay& g) { g.totalGuestColor.push_back(g.totalGuestColor.front()); }, Seats,
       "guests to come but"},
      {"a car's colour changed",
       [](GamePlay& g) { g.listCarOnArea.front()->color = (g.listCarOnArea.front()->color + 1) % 8; }, Seats,
       "seats to fill"},
      {"a taken slot freed",
       [](GamePlay& g) {
         for (BaseCar* car : BoardOf(g).cars)
           if (car->hasLeft()) g.parkingCtrl->AddPark(*car->GetPark());
       },
       Slots, "both free and taken"},
      {"a free slot listed twice",
       [](GamePlay& g) {
         g.parkingCtrl->listParkAvailable.push_back(g.parkingCtrl->listParkAvailable.front());
       },
       Slots, "on the free list twice"},
      {"negative coins", [](GamePlay&) { GameData::SetCoinData(-6); }, [](GamePlay&) { return CheckCoins(); },
       "coins are -6"},
  };
  MonkeyGame& game = *game_;
  GamePlay& play = *game.run.game();
  ASSERT_TRUE(SendOneCar(game));
  for (const Damage& damage : damages) {
    ASSERT_EQ(Seats(play), std::nullopt) << damage.name << ": the level as it plays";
    ASSERT_EQ(Slots(play), std::nullopt) << damage.name << ": the level as it plays";
    ASSERT_EQ(CheckCoins(), std::nullopt) << damage.name << ": the level as it plays";
    // What the damages touch, to be put back for the next one.
    const std::vector<int> guests = play.totalGuestColor;
    const auto free = play.parkingCtrl->listParkAvailable;
    const int colour = play.listCarOnArea.front()->color, coins = GameData::CoinData();
    damage.apply(play);
    const std::optional<std::string> found = damage.check(play);
    ASSERT_TRUE(found.has_value()) << damage.name;
    EXPECT_NE(found->find(damage.expected), std::string::npos) << damage.name << ": " << *found;
    play.totalGuestColor = guests;
    play.parkingCtrl->listParkAvailable = free;
    play.listCarOnArea.front()->color = colour;
    GameData::SetCoinData(coins);
  }
}

TEST_F(MonkeyChecks, TheLevelCounterMayMoveOnlyByOneWin) {
  GamePlay& play = *game_->run.game();
  LevelWatch watch(play);
  EXPECT_EQ(watch.Check(play), std::nullopt);
  play.SetLevelTotal(play.LevelTotal() + 1);
  EXPECT_NE(watch.Check(play).value_or("").find("without a win"), std::string::npos);
  EXPECT_EQ(watch.Check(play), std::nullopt) << "a jump is reported once";
  play.SetLevelTotal(play.LevelTotal() - 1);
  EXPECT_TRUE(watch.Check(play).has_value()) << "nor does it go back";
}

}  // namespace
}  // namespace monkey
