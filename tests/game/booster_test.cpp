// The boosters in play: shuffle, sort, the VIP slot and opening a locked slot by tapping it.
#include <gtest/gtest.h>

#include <map>

#include "game/data/car_data.h"
#include "game/tracking/tracking.h"
#include "game/view/booster_popups.h"
#include "tests/game/play_helpers.h"

namespace tests {
namespace {

// The parameter is the frame rate, handed to GameRun as fps, so that timed steps are tried with
// long and short frames.
class Booster : public ::testing::TestWithParam<int> {};

// Groups the colours on the board by car size. A multiset keeps duplicates: cars of one size with
// colours 1, 1, 2 may become 2, 1, 1 and still compare equal, while a colour that moves to another
// size or gets lost changes the map.
std::map<int, std::multiset<int>> ColoursBySize(const GamePlay& game) {
  std::map<int, std::multiset<int>> colours;
  for (const auto& car : game.listCarOnArea) colours[car->size].insert(car->color);
  return colours;
}

TEST_P(Booster, ShuffleSwapsColoursWithinEachSizeAndIgnoresTapsMeanwhile) {
  GameRun run({.level = 27, .fps = GetParam()});
  auto game = run.game();
  const auto before = ColoursBySize(*game);
  // Colours by place in the list, to tell below whether a car has changed. This relies on the
  // shuffle recolouring the cars where they are and leaving the list's order alone.
  std::vector<int> colours;
  for (const auto& car : game->listCarOnArea) colours.push_back(car->color);
  game->ShuffleCar();
  const size_t onBoard = game->listCarOnArea.size();
  // The condition accepts any car that is clear to leave. Had the tap worked, the car would have
  // left listCarOnArea and the size would be one smaller.
  TapClearCar(run, [](const BaseCar&) { return true; });
  EXPECT_EQ(game->listCarOnArea.size(), onBoard) << "taps are ignored while the shuffle runs";
  run.Run(1.3);
  EXPECT_FALSE(game->isShuffle);
  EXPECT_EQ(ColoursBySize(*game), before);
  // One changed car is enough, because a car may well draw the colour it had before.
  int changed = 0;
  for (size_t i = 0; i < colours.size(); ++i) changed += game->listCarOnArea[i]->color != colours[i];
  EXPECT_GT(changed, 0);
  for (const auto& car : game->listCarOnArea) {
    // A mystery car does not show its colour, so its sprite is not the one looked up here.
    if (car->isMystery) continue;
    EXPECT_EQ(car->spriteRenderer->sprite.path,
              CarData::Instance()->GetSpriteDirect(car->color, car->size, car->dirDefault).path)
        << "every car shows its real colour again";
  }
}

TEST_P(Booster, LevelStartEndsAShuffle) {
  GameRun run({.level = 27, .fps = GetParam()});
  auto game = run.game();
  game->ShuffleCar();
  // Half a second is less than the 1.3 the test above gives a shuffle to finish, so the replay
  // cuts into it.
  run.Run(0.5);
  game->ReplayGame();
  // Read straight after the replay, before another frame runs. Anything left of the old shuffle
  // would recolour cars during the 1.5 seconds below and show up against this list.
  std::vector<int> colours;
  for (const auto& car : game->listCarOnArea) colours.push_back(car->color);
  EXPECT_FALSE(game->isShuffle);
  run.Run(1.5);
  for (size_t i = 0; i < colours.size(); ++i) EXPECT_EQ(game->listCarOnArea[i]->color, colours[i]);
}

TEST_P(Booster, SortBringsTheParkedCarsGuestsToTheHead) {
  GameRun run({.level = 1, .fps = GetParam()});
  auto game = run.game();
  const int head = game->listCurrGuest.front()->color;
  // A car of another colour than the first guest's finds nobody to board it, so it stays parked
  // until the sort.
  auto parked = TapClearCar(run, [&](const BaseCar& car) { return car.color != head; });
  ASSERT_TRUE(parked);
  ASSERT_TRUE(run.RunUntil([&] { return !game->listCarOnPark.empty(); }, 3));
  std::multiset<int> all(game->totalGuestColor.begin(), game->totalGuestColor.end());
  game->SortGuest(5);
  ASSERT_GE(game->totalGuestColor.size(), parked->posSit.size());
  // The queue stores colours one higher than cars and guests do: for a parked car of colour 2 with
  // six places, the first six entries must be 3.
  for (size_t i = 0; i < parked->posSit.size(); ++i) EXPECT_EQ(game->totalGuestColor[i], parked->color + 1);
  EXPECT_EQ(std::multiset<int>(game->totalGuestColor.begin(), game->totalGuestColor.end()), all);
  // The guests standing on the board must be recoloured along with the stored queue, or a car
  // would be filled by guests of a colour they do not show.
  for (size_t k = 0; k < game->listCurrGuest.size(); ++k)
    EXPECT_EQ(game->listCurrGuest[k]->color, game->totalGuestColor[k] - 1);
  EXPECT_TRUE(run.RunUntil([&] { return game->listCarOnPark.empty(); }, 10))
      << "the parked car fills and leaves";
}

TEST_P(Booster, VipSendsTheNextTappedCarStraightToTheVipSlot) {
  GameRun run({.level = 27, .fps = GetParam()});
  auto game = run.game();
  engine::Ref<BaseCar> blocked;
  for (const auto& car : game->listCarOnArea) {
    // An ordinary tap would not let this car go, since its way is not clear. FrontCarAt makes sure
    // that a tap on its position reaches this car and not another one lying over it.
    if (car->IDGate < 0 && !IsClear(*car) && FrontCarAt(*game, car->startPos) == car) blocked = car;
  }
  ASSERT_TRUE(blocked);
  game->UnlockVipSlot();
  EXPECT_TRUE(game->parkingCtrl->parkingCover->activeSelf());
  // Cleared so that the count at the end covers just the sounds made from the VIP tap on.
  run.t.sounds().Clear();
  run.TapWorld(blocked->startPos);
  EXPECT_TRUE(blocked->hasLeft());
  // The booster is used up by this one car.
  EXPECT_FALSE(game->isShowVip);
  ASSERT_TRUE(run.RunUntil([&] { return !game->listCarOnPark.empty(); }, 3));
  EXPECT_EQ(blocked->GetPark(), game->parkingCtrl->vipParkingSpace);
  EXPECT_FALSE(game->parkingCtrl->parkingCover->activeSelf());
  const auto sounds = run.Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "car_move_to_pick_up"), 0);
}

// With every slot taken, a tap with the VIP booster armed leaves the car tappable and the booster armed.
TEST_P(Booster, VipWithoutAFreeSlotKeepsTheCarAndTheBooster) {
  GameRun run({.level = 27, .fps = GetParam()});
  auto game = run.game();
  game->UnlockVipSlot();
  // The empty body is intended: each call takes a free slot, and the loop ends when none is left
  // and the answer is null.
  while (game->parkingCtrl->GetPackTarget()) {
  }
  engine::Ref<BaseCar> car = game->listCarOnArea.front();
  run.TapWorld(car->startPos);
  EXPECT_FALSE(car->hasLeft());
  EXPECT_TRUE(game->isShowVip);
  // The car must be listed once, neither taken off the board nor put back twice, and no drive may
  // be counted that would never end.
  EXPECT_EQ(std::count(game->listCarOnArea.begin(), game->listCarOnArea.end(), car), 1);
  EXPECT_TRUE(car->colliderTouch->enabled());
  EXPECT_EQ(game->countCarMove, 0);
}

TEST_P(Booster, TappingALockedSlotOffersItAndOpeningItCountsTheUnlock) {
  GameRun run({.level = 1, .fps = GetParam()});
  auto game = run.game();
  run.Run(3);  // the first rewarded video loads
  ParkingCtrl& parking = *game->parkingCtrl;
  run.TapWorld(glm::vec2(parking.parkingSpaces[0]->transform().position()));
  EXPECT_FALSE(run.IsOpen<UnlockParkingPopup>()) << "an open slot takes no tap";
  const int free = parking.GetParkAvailable();
  // Four slots are open by default, indexes 0 to 3, so index 4 is the first locked one.
  run.TapWorld(glm::vec2(parking.parkingSpaces[4]->transform().position()));
  ASSERT_TRUE(run.IsOpen<UnlockParkingPopup>());
  EXPECT_EQ(run.EventNames().back(), "parkslot_click");
  run.TapButton(run.Popup<UnlockParkingPopup>()->_unlockButton, 0);
  run.WatchVideo();
  EXPECT_EQ(parking.GetParkAvailable(), free + 1);
  EXPECT_TRUE(parking.parkingSpaces[4]->CheckUnlocked());
  EXPECT_EQ(Tracking::Booster, "unlock1");
  // Opening a slot that is already open changes nothing.
  const int unlocks = Tracking::NumUnlock, opened = parking.countSlotUnlock;
  parking.parkingSpaces[4]->SetUnLock(true);
  EXPECT_EQ(Tracking::NumUnlock, unlocks);
  EXPECT_EQ(parking.countSlotUnlock, opened);
  EXPECT_EQ(parking.GetParkAvailable(), free + 1);
}

// A frame lasts about 33 ms at 30 and 7 ms at 144. The six tests run at all three rates, which
// makes 18 cases.
INSTANTIATE_TEST_SUITE_P(Rates, Booster, ::testing::Values(30, 60, 144));

}  // namespace
}  // namespace tests
