// The level generator: the cars it takes, the queue it builds, and a built level played to a win.
#include "samples/level_design/gen_level.h"

#include <gtest/gtest.h>

#include "framework/debug/gizmos.h"
#include "framework/save/json_text.h"
#include "tests/game/game_fixture.h"

namespace tests {
namespace {

// One call of ColourQueue: the queue's length, the place where the chosen colour should start, and
// how many places it must get.
struct QueueCase {
  const char* name;
  int count, startAt, seats;
  std::vector<int> mine;  // the places that get the chosen colour
};

class ColourQueueTest : public testing::TestWithParam<QueueCase> {};

TEST_P(ColourQueueTest, GivesTheChosenCarExactlyItsSeats) {
  const QueueCase& c = GetParam();
  // 8 is the chosen car's colour and 5 the one for all other guests.
  const auto queue = ColourQueue(c.count, c.startAt, c.seats, 8, 5);
  ASSERT_EQ(queue.size(), size_t(c.count));
  std::vector<int> mine;
  for (int i = 0; i < c.count; ++i) {
    EXPECT_TRUE(queue[i] == 8 || queue[i] == 5);
    if (queue[i] == 8) mine.push_back(i);
  }
  // Comparing the whole list of places catches a missing, an extra and a misplaced guest alike.
  EXPECT_EQ(mine, c.mine);
}

// The start is held between 0 and count - seats. With 14 guests and 4 seats the last start is 10,
// so 10 stays; with 12 it is 8, so 10 moves to 8; with 6 guests and 6 seats only 0 is left; -3
// becomes 0.
INSTANTIATE_TEST_SUITE_P(Cases, ColourQueueTest,
                         testing::Values(QueueCase{"DefaultsSizeZero", 20, 10, 4, {10, 11, 12, 13}},
                                         QueueCase{"EndsAtTheBack", 14, 10, 4, {10, 11, 12, 13}},
                                         QueueCase{"MovedForwardToFit", 12, 10, 4, {8, 9, 10, 11}},
                                         QueueCase{"ShortQueueStillGetsAll", 6, 10, 6, {0, 1, 2, 3, 4, 5}},
                                         QueueCase{"NegativeStartFromTheFront", 8, -3, 4, {0, 1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A generator at `at` with cars below it; positions are world positions.
struct Board {
  explicit Board(glm::vec2 at = {0, 0}) {
    gen = engine::GameObject::Create("Generator")->AddComponent<GenLevel>();
    gen->transform().SetPosition(glm::vec3(at, 0));
  }
  // Cars are named Car0, Car1 and so on in the order they are made, which the error test relies on
  // for its message.
  engine::Ref<BaseCar> Car(glm::vec2 at, int size = 1, int dir = 0) {
    auto car = engine::GameObject::Create("Car" + std::to_string(count++), &gen->transform())
                   ->AddComponent<BaseCar>();
    // Set in world space after the car has its parent, so the generator's own position is not
    // added to it.
    car->transform().SetPosition(glm::vec3(at, 0));
    car->size = size;
    car->dirDefault = dir;
    return car;
  }
  engine::Ref<GenLevel> gen;
  int count = 0;
};

TEST(GenLevel, TakesTheCarsInsideTheRectangleEdgesIncluded) {
  TestEngine t;
  Board board({1, 1});
  // The centre is the generator's (1, 1) plus this offset, (2, 1); half the box, 2 by 1, on each
  // side gives the ranges noted below.
  board.gen->_offset = {1, 0};
  board.gen->_boxSize = {4, 2};  // x 0 to 4, y 0 to 2
  board.Car({4, 0}, 0, 3);       // on the right edge
  board.Car({4.01f, 1});         // just outside
  auto inside = board.Car({2, 1.5f}, 2, 6);
  // A car below another car, on the rectangle's top left corner: it shows that the search goes
  // deeper than direct children and that corners count as inside.
  auto nested = engine::GameObject::Create("Nested", &inside->transform())->AddComponent<BaseCar>();
  nested->transform().SetPosition({0, 2, 0});
  board.gen->Mycar = inside;
  // The chosen car has 10 of the 18 seats, so the last possible start is 8 and 2 can stay.
  board.gen->MycolorStartAt = 2;  // fits without moving: places 2 to 11
  ASSERT_EQ(board.gen->SaveLevel(), std::nullopt);
  const LevelData& level = board.gen->LevelEditor->LevelData;
  ASSERT_EQ(level.CarInfo.size(), 3u);
  // Cars other than the chosen one get colour 5, and the chosen one gets 8. The entries follow the
  // order of the hierarchy, with the nested car last.
  EXPECT_EQ(level.CarInfo[0].carColor, 5);
  EXPECT_EQ(level.CarInfo[0].carSize, 0);
  EXPECT_EQ(level.CarInfo[0].carDirection, 3);
  EXPECT_FLOAT_EQ(level.CarInfo[0].carPosition.x, 4);
  EXPECT_EQ(level.CarInfo[1].carColor, 8);
  EXPECT_EQ(level.CarInfo[1].carSize, 2);
  EXPECT_FLOAT_EQ(level.CarInfo[1].carPosition.y, 1.5f);
  EXPECT_FLOAT_EQ(level.CarInfo[2].carPosition.y, 2);
  // Seats by size: 4 for size 0, 10 for size 2, and 4 for the nested car, which keeps its default
  // size.
  EXPECT_EQ(level.GuestColor.size(), 4u + 10 + 4);
  EXPECT_EQ(level.ParkingSpaceInit, 4);
  EXPECT_TRUE(level.GarageInfo.empty());
  EXPECT_TRUE(level.ConveyorBeltInfo.empty());
  // The dereference in the message is evaluated only when the check fails, and then there is an
  // error to show.
  EXPECT_EQ(CheckLevel(level), std::nullopt) << *CheckLevel(level);
}

TEST(GenLevel, ZeroRectangleKeepsOnlyTheCarAtItsCentre) {
  TestEngine t;
  Board board;
  // The box is left at its default size of zero, so even a thousandth of a unit off the centre is
  // outside.
  board.Car({0, 0.001f});
  auto centre = board.Car({0, 0});
  board.gen->Mycar = centre;
  ASSERT_EQ(board.gen->SaveLevel(), std::nullopt);
  EXPECT_EQ(board.gen->LevelEditor->LevelData.CarInfo.size(), 1u);
  // The one captured car has size 1 and so 6 seats; all six guests are its own, wherever the
  // stretch is asked to start.
  EXPECT_EQ(board.gen->LevelEditor->LevelData.GuestColor, std::vector<int>(6, 8));
}

TEST(GenLevel, ChosenCarOutsideOrBadColoursAreClearErrorsAndKeepTheLastLevel) {
  TestEngine t;
  Board board;
  board.gen->_boxSize = {2, 2};
  auto in = board.Car({0, 0}), out = board.Car({5, 0});
  board.gen->Mycar = in;
  // A good save comes first, so that there is a level for the failed ones to leave alone.
  ASSERT_EQ(board.gen->SaveLevel(), std::nullopt);
  const auto before = board.gen->LevelEditor->LevelData.GuestColor;
  struct Case {
    engine::Ref<BaseCar> chosen;
    int mine;
    const char* message;
  };
  // The last case goes back to the car inside, so the colour is the only thing wrong with it.
  for (const Case& c : {Case{out, 8, "\"Car1\" is not inside the capture rectangle"},
                        Case{nullptr, 8, "no car is chosen"}, Case{in, 9, "colours must be 1 to 8"}}) {
    board.gen->Mycar = c.chosen;
    board.gen->myColor = c.mine;
    // Cleared for each case, so a message found below was logged by this save and not by an
    // earlier one.
    t.log().Clear();
    const auto error = board.gen->SaveLevel();
    ASSERT_TRUE(error.has_value()) << c.message;
    EXPECT_NE(error->find(c.message), std::string::npos) << *error;
    EXPECT_TRUE(t.log().Contains(c.message));
    EXPECT_EQ(board.gen->LevelEditor->LevelData.GuestColor, before);
  }
}

TEST(GenLevel, DrawsItsCaptureRectangleInGreen) {
  TestEngine t;
  Board board({1, 2});
  board.gen->_offset = {1, 0};
  board.gen->_boxSize = {4, 2};
  // Inverted limits: the first line drawn replaces both, whatever its position.
  glm::vec3 low(1e9f), high(-1e9f);
  int lines = 0;
  Zorv::Gizmos::SetLineSink([&](const glm::vec3& from, const glm::vec3& to, const engine::Color& color) {
    EXPECT_EQ(color.g, 1);
    EXPECT_EQ(color.r, 0);
    low = glm::min(low, glm::min(from, to));
    high = glm::max(high, glm::max(from, to));
    ++lines;
  });
  t.Step();
  // The sink refers to this test's local variables, so it has to be removed before they go out of
  // scope.
  Zorv::Gizmos::SetLineSink({});
  EXPECT_GT(lines, 0);
  // The centre is (1, 2) + (1, 0) = (2, 2) and the half size is 2 by 1, which gives x from 0 to 4
  // and y from 1 to 3.
  EXPECT_EQ(low, glm::vec3(0, 1, 0));
  EXPECT_EQ(high, glm::vec3(4, 3, 0));
}

TEST(GenLevel, ShuffleListKeepsTheElements) {
  std::vector<int> list(50);
  for (int i = 0; i < 50; ++i) list[i] = i;
  auto shuffled = list;
  GenLevel::ShuffleList(shuffled);
  EXPECT_NE(shuffled, list);  // 1 in 50! to fail by chance
  // Sorting must give back 0 to 49, so an element lost or doubled by the shuffle would show.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, list);
}

// The repository's assets with level 1 replaced by `level`.
std::filesystem::path AssetsWithLevelOne(const TempFolder& folder, const LevelData& level) {
  auto root = folder.path() / "assets";
  std::filesystem::create_directories(root / "level");
  // Everything but the level folder is linked to the repository. That folder is a real one, so the
  // write below lands in the temporary folder and Level1.json is its only level.
  for (const auto& entry : std::filesystem::directory_iterator(RepositoryAssets())) {
    if (entry.path().filename() != "level")
      std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
  }
  // The path is relative to the temporary folder and has to agree with root above. The cast is
  // needed because the field visitor takes a mutable reference; here the level is only written
  // out.
  folder.Write(
      "assets/level/NewLevels/Level1.json",
      Zorv::json_text::Write([&](engine::Fields& f) { f("levelData", const_cast<LevelData&>(level)); },
                             Zorv::json_text::Form::Pretty));
  return root;
}

TEST(GenLevel, SavedLevelLoadsAndIsWon) {
  // Lives outside the block so that the level outlasts the engine it was built in, which is gone
  // before the game starts its own.
  std::optional<Root> built;
  {
    TestEngine t;
    Board board({0, -3});
    board.gen->_boxSize = {4, 4};
    board.Car({-0.569f, -2.397f});
    board.gen->Mycar = board.Car({0.569f, -2.397f});
    board.Car({-0.569f, -4.065f}, 1, 4);
    board.Car({0.569f, -4.065f}, 1, 4);
    // Four cars of 6 seats make 24 guests, so the last start that fits is 24 - 6 = 18.
    board.gen->MycolorStartAt = 20;  // past the fit: the stretch moves forward to places 18 to 23
    ASSERT_EQ(board.gen->SaveLevel(), std::nullopt);
    built = board.gen->LevelEditor;
  }
  TempFolder folder;
  GameRun run({.assets = AssetsWithLevelOne(folder, built->LevelData)});
  run.CloseOffers();
  auto game = run.game();
  ASSERT_EQ(game->listCarOnArea.size(), 4u);
  // Loops over a copy, so the game is free to change its own list as the tapped cars leave.
  for (const auto& car : std::vector(game->listCarOnArea)) {
    run.TapWorld(car->RestingPosition());
    run.Run(0.5);
  }
  // Waits for at most 60 seconds; guests still in the queue at that point are counted in the
  // failure message.
  EXPECT_TRUE(run.RunUntil([&] { return game->isWon(); }, 60))
      << "guests left: " << game->totalGuestColor.size();
}

}  // namespace
}  // namespace tests
