// The race row's car: it drives along its lane to its tickets, then its scale shakes and comes to rest.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/ranking/ranking_popup.h"
#include "tests/support/test_engine.h"

namespace {

TEST(RaceRowTest, ARowDrivesToItsTicketsThenShakesBackToItsScale) {
  tests::TestEngine t;
  engine::GameObject& row = engine::CreateUiObject("Row", nullptr);
  engine::Ref<ContentRankUI> ui = row.AddComponent<ContentRankUI>();
  engine::GameObject& car = engine::CreateUiObject("Car", &row.transform());
  ui->carRaceImage = car.AddComponent<engine::Image>();
  ui->Initialize("Ace", "", 2, 3, false, false);
  EXPECT_EQ(car.transform().localPosition(), glm::vec3(0)) << "starts at the lane's start";
  t.Step(0.45);
  EXPECT_EQ(car.transform().localPosition().x, 0) << "waits half a second";
  // The drive takes half a second after the wait; the shake follows it.
  double elapsed = 0.45;
  while (car.transform().localScale() == glm::vec3(1) && elapsed < 1.5) {
    t.Step(1.0 / 60);
    elapsed += 1.0 / 60;
  }
  EXPECT_GT(elapsed, 0.99) << "the shake comes after the drive";
  EXPECT_LT(elapsed, 1.2) << "within a few frames of the drive's end";
  EXPECT_EQ(car.transform().localPosition().x, 30) << "three tickets, ten units each";
  t.Step(0.2);
  EXPECT_EQ(car.transform().localScale(), glm::vec3(1)) << "the shake ends where the scale rests";
  ui->Initialize("Ace", "", 2, 5, false, true);
  EXPECT_EQ(car.transform().localPosition().x, 50) << "a finished race places the car at once";
}

}  // namespace
