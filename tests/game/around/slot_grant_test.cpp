// The extra parking slot as a purchase grant in a game scene without a board: it is kept for the next level,
// never lost and never a crash.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "game/board/parking_space.h"
#include "game/data/game_data.h"
#include "game/play/game_play.h"
#include "game/startup/global_manager.h"
#include "tests/game/around/around_fixture.h"

namespace around_tests {
namespace {

class SlotGrantWithoutBoard : public AroundTest {};

// A scene that counts as the game scene but holds no board: the slot waits for the next level start, the
// coins reach the balance, and no bare play controller is made up on the way.
TEST_F(SlotGrantWithoutBoard, TheSlotIsKeptForTheNextLevel) {
  StartSdk("Game", 1);
  StartMain();
  engine::GameObject::Create("Global")->AddComponent<GlobalManager>();
  t.Step();
  GlobalManager::instance->OnBuyPackSuccess("com.tozzle.game.tozzleunlockparking", 1);
  EXPECT_TRUE(GameData::IsUnlockParkingSpace());
  EXPECT_EQ(ParkingCtrl::numUnlockDefault(), 5) << "one more than the default of 4";
  EXPECT_EQ(GameData::CoinData(), 9000);
  EXPECT_FALSE(GamePlay::Instance());
  EXPECT_FALSE(t.world().FindFirstObjectByType<GamePlay>(true));
}

}  // namespace
}  // namespace around_tests
