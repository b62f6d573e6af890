// Level files that are missing or wrong, and levels shorter than the queue, in a copy of the game's assets.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/game/play_helpers.h"
#include "tests/support/temp_folder.h"

namespace tests {
namespace {

// The game's assets with the level files replaced: the other folders are links to the repository's.
class LevelFiles : public ::testing::Test {
 protected:
  // Runs before each test body, so the folder tree is ready before a test writes its levels and
  // starts a GameRun on it.
  void SetUp() override {
    const auto source = RepositoryAssets();
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
      // The level folder must not be linked: the writes below would then go through the link into
      // the repository's own level files.
      if (entry.path().filename() != "level")
        std::filesystem::create_directory_symlink(entry.path(), folder_.path() / entry.path().filename());
    }
    std::filesystem::create_directories(levels());
  }
  std::filesystem::path levels() const { return folder_.path() / "level/NewLevels"; }
  // Call it before the GameRun is made, because its constructor already loads the scene and starts
  // the level.
  void Write(int level, const std::string& text) {
    std::ofstream(levels() / ("Level" + std::to_string(level) + ".json")) << text;
  }
  // One car of four seats facing up, in the open, and its four guests.
  static std::string SmallLevel(int colour, int guests) {
    std::string queue;
    // Colour 3 with 4 guests gives "3, 3, 3, 3". A count other than the car's four seats makes a
    // level that is refused, as the seats case below needs.
    for (int i = 0; i < guests; ++i) queue += (i ? ", " : "") + std::to_string(colour);
    return R"({"levelData": {"ParkingSpaceInit": 4, "GuestColor": [)" + queue + R"(],
      "CarInfo": [{"carColor": )" +
           std::to_string(colour) + R"(, "carSize": 0, "carPosition": {"x": 0, "y": -3, "z": 0},
                   "carDirection": 0, "isMysteryCar": false}], "GarageInfo": [], "ConveyorBeltInfo": []}})";
  }
  TempFolder folder_;
};

// A full queue holds 14 guests; this level has only four, and one car takes them all, so a single
// tap wins and moves the counter from 1 to 2.
TEST_F(LevelFiles, AShortLevelIsPlayedWithTheQueueItHas) {
  Write(1, SmallLevel(3, 4));
  GameRun run({.level = 1, .assets = folder_.path()});
  auto game = run.game();
  ASSERT_EQ(game->listCurrGuest.size(), 4u);
  EXPECT_FALSE(game->isWon());
  run.Run(1);
  ASSERT_TRUE(TapClearCar(run, [](const BaseCar&) { return true; }));
  EXPECT_TRUE(run.RunUntil([&] { return game->isWon(); }, 10));
  EXPECT_EQ(game->LevelTotal(), 2);
}

TEST_F(LevelFiles, AMissingOrInvalidLevelIsLoggedAndTheNextValidOnePlayed) {
  struct Case {
    const char* what;
    std::string text;  // empty: no file
    const char* cause;
  };
  const std::vector<Case> cases = {
      {"missing", "", "the level file is missing"},
      {"malformed", "{\"levelData\": ", ".json"},
      {"colour", SmallLevel(9, 4), "colour 9 is not 1 to 8"},
      {"seats", SmallLevel(3, 5), "colour 3 has 5 guests for 4 seats"},
      {"direction", R"({"levelData": {"GuestColor": [1, 1, 1, 1], "CarInfo": [{"carColor": 1, "carSize": 0,
         "carPosition": {"x": 0, "y": 0, "z": 0}, "carDirection": 8}], "GarageInfo": [], "ConveyorBeltInfo": []}})",
       "direction 8 is not 0 to 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty folder, so the one without text has no Level5 file whatever
    // ran before it.
    std::filesystem::remove_all(levels());
    std::filesystem::create_directories(levels());
    if (!c.text.empty()) Write(5, c.text);
    // Colour 2 appears in none of the cases, so the car's colour tells which file was played.
    Write(6, SmallLevel(2, 4));
    GameRun run({.level = 5, .assets = folder_.path()});
    auto game = run.game();
    EXPECT_TRUE(run.t.log().Contains("level/NewLevels/Level5")) << "the log names the file";
    EXPECT_TRUE(run.t.log().Contains(c.cause));
    ASSERT_EQ(game->listCarOnArea.size(), 1u) << "the next valid level is played";
    // Files count colours from 1 and the game from 0: Level6's colour 2 is read as 1.
    EXPECT_EQ(game->listCarOnArea[0]->color, 1);
    EXPECT_EQ(game->LevelTotal(), 5) << "the level counter is untouched";
  }
}

}  // namespace
}  // namespace tests
