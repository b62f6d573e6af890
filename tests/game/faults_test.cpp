// What must hold however fast the player taps and whenever a level starts again.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

#include "framework/registry/main.h"
#include "framework/sound/sound_manager.h"
#include "game/board/car_sources.h"
#include "game/data/game_data.h"
#include "game/play/game_events.h"
#include "game/view/level_end_popups.h"
#include "tests/game/play_helpers.h"
#include "tests/game/solution_player.h"

namespace tests {
namespace {

TEST(Faults, FastTapsOnABlockedCarLeaveItAndItsBlockerAtRest) {
  GameRun run({.level = 27});
  auto game = run.game();
  engine::Ref<BaseCar> blocked;
  for (const auto& car : game->listCarOnArea) {
    // Picks a car whose way is not clear and which a tap on its position really reaches. The loop
    // has no break, so the last such car in the list is used.
    if (!IsClear(*car) && FrontCarAt(*game, car->startPos) == car) blocked = car;
  }
  ASSERT_TRUE(blocked);
  std::map<BaseCar*, glm::vec2> rest;
  for (const auto& car : game->listCarOnArea) rest[car.get()] = car->startPos;
  // The taps come one frame apart, so later ones fall into the bump that an earlier one started.
  // They aim at the resting place, wherever the car is at that moment.
  for (int i = 0; i < 12; ++i) {
    run.TapWorld(blocked->startPos);
    run.Step();
  }
  EXPECT_FALSE(blocked->hasLeft()) << "a blocked car never drives through its blocker";
  run.Run(1);
  for (const auto& car : game->listCarOnArea) {
    // Compared exactly, without a tolerance: the cars have to end on startPos itself, so even a
    // small drift left over from repeated bumps fails.
    EXPECT_EQ(glm::vec2(car->transform().position()), rest[car.get()]) << "every car is back where it rests";
  }
}

TEST(Faults, ALevelStartLeavesNothingOfTheOldLevelRunning) {
  GameRun run({.level = 1});
  auto game = run.game();
  // Two cars are sent off, and 0.05 seconds later both are still on their way when the level
  // starts again.
  ASSERT_TRUE(TapClearCar(run, [](const BaseCar&) { return true; }));
  ASSERT_TRUE(TapClearCar(run, [](const BaseCar&) { return true; }));
  run.Run(0.05);
  // Leaves a stop of the belts without its matching release; the level start has to bring the
  // count back to 0, or the belts of the new level would stay held.
  game->StopAllConveyor(false);  // as a belt car's bump does
  game->ReplayGame();
  EXPECT_EQ(game->countStopAllConveyor, 0);
  // Time enough for a car of the old level to reach a slot, if its drive had survived the restart.
  run.Run(3);
  EXPECT_TRUE(game->listCarOnPark.empty()) << "no car of the old level arrives in the new one";
  EXPECT_EQ(game->countCarMove, 0);
  // Level 1 has four cars, so the two that were sent off must be back on the board, and all four
  // default slots must be free.
  EXPECT_EQ(game->listCarOnArea.size(), 4u);
  for (const auto& car : game->listCarOnArea)
    EXPECT_EQ(glm::vec2(car->transform().position()), car->startPos);
  EXPECT_EQ(game->parkingCtrl->GetParkAvailable(), 4);
}

TEST(Faults, ALevelIsWonOnceAndEachFullCarPaysOnce) {
  GameRun run({.level = 1});
  auto game = run.game();
  int coins = 0;
  // Subscribed before the first move so that no payment is missed. The sum is taken from the
  // events, so a car that pays twice takes it above 24.
  Main::EventBus()->Subscribe<AddCoinGameEvent>(
      engine::Delegate<void(AddCoinGameEvent&)>([&](AddCoinGameEvent& e) { coins += e.Coin; }));
  SolutionPlayer player(run, "NewLevels", 1);
  ASSERT_TRUE(player.PlayAll()) << player.failure;
  ASSERT_TRUE(run.RunUntil([&] { return game->isWon(); }, 30));
  // Both calls look at the queue again after the level is already won, which must not count as a
  // second win.
  game->SortGuest(5);  // a booster in the second after the win
  game->CheckNextGuest(false, false);
  run.Run(3);
  // Level 1 was won once, so the counter stands at 2; a second win would have made it 3.
  EXPECT_EQ(game->LevelTotal(), 2);
  EXPECT_TRUE(run.IsOpen<WinPopup>());
  const auto sounds = run.Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ui_popup_win"), 1) << "the win popup opens once";
  EXPECT_EQ(coins, 4 * 6) << "four cars, six coins each";
}

TEST(Faults, AParkedCarShowsItsOpenTop) {
  GameRun run({.level = 1});
  auto game = run.game();
  auto car =
      TapClearCar(run, [&](const BaseCar& c) { return c.color != game->listCurrGuest.front()->color; });
  ASSERT_TRUE(car);
  ASSERT_TRUE(run.RunUntil([&] { return !game->listCarOnPark.empty(); }, 3));
  run.Step();
  EXPECT_EQ(car->spriteRenderer->sprite.path, fmt::format("Cars/{}/Size{}/Open", car->color, car->size));
  EXPECT_FALSE(car->spriteRenderer->flipX);
}

TEST(Faults, AFullCarDrivesOffWithItsRoofOn) {
  GameRun run({.level = 1});
  auto game = run.game();
  auto car =
      TapClearCar(run, [&](const BaseCar& c) { return c.color == game->listCurrGuest.front()->color; });
  ASSERT_TRUE(car);
  const std::string open = fmt::format("Cars/{}/Size{}/Open", car->color, car->size);
  // The car's own sprite marks the two moments: it becomes the open one when the car parks and
  // stops being it when the car leaves. The path is built beforehand from the car's colour and
  // size.
  ASSERT_TRUE(run.RunUntil([&] { return car->spriteRenderer->sprite.path == open; }, 3)) << "it parks";
  ASSERT_TRUE(run.RunUntil([&] { return car->spriteRenderer->sprite.path != open; }, 10))
      << "it fills and leaves";
  EXPECT_TRUE(car->gameObject().activeSelf()) << "still on its way out";
  EXPECT_EQ(car->spriteRenderer->sprite.path, fmt::format("Cars/{}/Size{}/4", car->color, car->size));
  // A place in the list may hold an empty Ref, so that is tested first; a guest who is still there
  // must at least be hidden.
  for (const auto& guest : car->listGuest) EXPECT_FALSE(guest && guest->gameObject().activeSelf());
}

TEST(Faults, SoundOffSilencesEffectsAndTheContinueAndOnStartsTheMusic) {
  GameRun run({.level = 2});
  auto game = run.game();
  ASSERT_TRUE(Main::Sound()) << "the scene's sound service plays the board's sounds";
  EXPECT_EQ(run.Music(), "music_ingame");
  GameData::SetMusic(false);
  // The level starts again with the sound already off, and the sounds are cleared after that, so
  // whatever is recorded from here on was played against the setting.
  game->ReplayGame();
  run.t.sounds().Clear();
  // Cars that no waiting guest wants fill the slots, which leads to the continue; UnlockAndSort
  // then runs it while the sound is still off.
  ASSERT_TRUE(FillWithUnwantedCars(run));
  run.Run(3);
  game->UnlockAndSort();
  run.Step();
  EXPECT_TRUE(run.Sounds().empty());
  EXPECT_EQ(run.Music(), "");
  GameData::SetMusic(true);
  // Changing the stored setting is followed by this call, which has to bring the music back
  // without another level start.
  game->ApplySoundSetting();
  EXPECT_EQ(run.Music(), "music_ingame");
}

TEST(Faults, RecyclingABeltCarMovesEveryOtherCarExactlyOnce) {
  GameRun run({.level = 103});
  auto game = run.game();
  ASSERT_FALSE(game->listConveyorBelt.empty());
  ConveyorBelt& belt = *game->listConveyorBelt.front();
  int checked = 0;
  // Runs for at most 480 frames and stops early once two recyclings have been seen.
  for (int frame = 0; frame < 60 * 8 && checked < 2; ++frame) {
    std::map<BaseCar*, float> x;
    for (const auto& car : belt.listCarTf) {
      // The car at the exit goes back to the pool, which may hand the same object out again at once.
      if (car->transform().position().x < ConveyorBelt::kExitX) x[car.get()] = car->transform().position().x;
    }
    const int recycled = belt.recycled;
    run.Step();
    // Frames without a recycling are passed over. When a car leaves the list while the belt moves
    // its cars, the others are at risk of being skipped or moved twice.
    if (belt.recycled == recycled) continue;
    ++checked;
    for (const auto& car : belt.listCarTf) {
      if (!x.count(car.get())) continue;  // a car that came onto the belt this frame
      // The belt moves one unit a second, so the step equals the frame's length: at 60 frames a
      // second about 0.0167. A skipped car would show 0 and one moved twice 0.0333, both far
      // outside the tolerance.
      EXPECT_NEAR(car->transform().position().x - x[car.get()], float(run.frame()), 1e-4);
    }
  }
  // Fails if the belt recycled fewer than two cars in that time, since the loop would then have
  // checked too little.
  EXPECT_EQ(checked, 2);
}

}  // namespace
}  // namespace tests

namespace tests {
namespace {

// Each guest who takes a seat gives one heavy pulse, and none while the player has vibration off.
TEST(Faults, BoardingPulsesOnlyWithVibrationOn) {
  for (const bool on : {true, false}) {
    // A new run for each setting, so that pulses from the first pass cannot be counted in the
    // second.
    GameRun run({.level = 1});
    GameData::SetVibration(on);
    auto game = run.game();
    const int head = game->listCurrGuest.front()->color;
    // The car has the colour of the first guest, so boarding starts as soon as it parks.
    auto car = TapClearCar(run, [&](const BaseCar& c) { return c.color == head; });
    ASSERT_TRUE(car);
    ASSERT_TRUE(run.RunUntil([&] { return car->listGuest.size() >= 2; }, 5));
    // Gives the second guest's pulse time to come before the pulses are read. More guests may sit
    // down meanwhile, so the check asks for at least two.
    run.Run(0.2);
    const auto& pulses = run.t.pulses().pulses();
    if (on) {
      EXPECT_GE(pulses.size(), 2u);
      EXPECT_EQ(std::count(pulses.begin(), pulses.end(), engine::Pulse::Heavy), long(pulses.size()));
    } else {
      EXPECT_TRUE(pulses.empty());
    }
  }
}

}  // namespace
}  // namespace tests
