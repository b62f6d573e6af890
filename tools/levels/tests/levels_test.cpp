// The written level sets: every level keeps the rules, and its recorded tap order wins it in the rule
// model, tapping points that reach the named car and no other.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>

#include "bands.h"
#include "board_model.h"
#include "car_shapes.h"
#include "game.h"
#include "level_json.h"
#include "rules_check.h"

namespace levels {
namespace {

std::string root() { return LEVELS_REPO_ROOT; }
std::string level_path(LevelSet s, int n) {
  return root() + "/assets/level/" + set_name(s) + "/Level" + std::to_string(n) + ".json";
}
std::string solution_path(LevelSet s, int n) {
  return root() + "/tests/levels/solutions/" + set_name(s) + "/Level" + std::to_string(n) + ".json";
}

// Turns a recorded tap into a model car id. A board car is named by its id, a garage car by its
// garage and release number, a belt car by its belt and index: garage 1 with release 0 is
// garage_cars[1][0]. Using at makes a wrong number throw.
int model_id(const BoardModel& m, const nlohmann::json& tap) {
  if (tap.contains("car")) return tap["car"].get<int>();
  if (tap.contains("garage")) return m.garage_cars.at(tap["garage"].get<int>()).at(tap["release"].get<int>());
  return m.belt_cars.at(tap["belt"].get<int>()).at(tap["index"].get<int>());
}

bool point_reaches_only(const BoardModel& m, const Game& g, int id, Vec2 p) {
  for (size_t j = 0; j < m.cars.size(); ++j) {
    const ModelCar& c = m.cars[j];
    if (c.source == Source::belt || !g.present(int(j))) continue;
    // The touch outline is used here, not the driving outline. The point must lie inside it for
    // the named car and outside it for the other cars present.
    bool inside = contains(translated(car_shapes().touch[c.size][c.dir], c.pos), p);
    if (inside != (int(j) == id)) return false;
  }
  return true;
}

// The levels are checked with the game's car tables once they exist, like the tool makes them.
class LevelSetTest : public testing::TestWithParam<LevelSet> {
 protected:
  // This runs once before the tests of the suite, so the shapes are settled before a level is
  // measured with them.
  static void SetUpTestSuite() { use_car_data_if_present(root() + "/assets/Data/CarData.json"); }
};

TEST_P(LevelSetTest, EveryLevelKeepsTheRulesAndItsSolutionWins) {
  for (int n = 1; n <= kLevelsPerSet; ++n) {
    SCOPED_TRACE(level_path(GetParam(), n));
    Level level = level_from_json_file(level_path(GetParam(), n));
    std::vector<std::string> problems = rule_problems(level);
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    BoardModel m = build_model(level);
    std::ifstream in(solution_path(GetParam(), n));
    ASSERT_TRUE(in) << "no solution";
    nlohmann::json taps = nlohmann::json::parse(in);
    Game g(m);
    for (const auto& tap : taps) {
      int id = model_id(m, tap);
      std::vector<int> allowed = g.tappable();
      // A tap that is not allowed ends the test here, before the game is asked to play it.
      ASSERT_NE(std::find(allowed.begin(), allowed.end(), id), allowed.end()) << tap.dump();
      if (tap.contains("point")) {
        Vec2 p{tap["point"]["x"].get<double>(), tap["point"]["y"].get<double>()};
        // The point is checked before the tap, while the board still holds the cars the player
        // would see.
        EXPECT_TRUE(point_reaches_only(m, g, id, p)) << tap.dump();
      }
      g.tap(id);
    }
    EXPECT_TRUE(g.won());
  }
}

TEST_P(LevelSetTest, NoLayoutComesTwice) {
  std::map<std::vector<std::tuple<long, long, int>>, int> seen;
  for (int n = 1; n <= kLevelsPerSet; ++n) {
    Level level = level_from_json_file(level_path(GetParam(), n));
    // The key holds positions in hundredths and sizes, so x of 1.234 becomes 123. Levels that
    // differ only in colours or directions count as the same layout.
    std::vector<std::tuple<long, long, int>> key;
    for (const auto& c : level.cars)
      key.emplace_back(std::lround(c.pos.x * 100), std::lround(c.pos.y * 100), c.size);
    // Sorting makes the order in which the cars are listed irrelevant.
    std::sort(key.begin(), key.end());
    // When the key is already there, emplace keeps the earlier entry, so the message can name the
    // level that came first.
    auto [it, fresh] = seen.emplace(key, n);
    EXPECT_TRUE(fresh) << "level " << n << " repeats level " << it->second;
  }
}

// The hand pointer of the first level shows, for the first guest whose colour has not been tapped
// yet, the first car of that colour on the board; following it must win.
TEST_P(LevelSetTest, FollowingTheHandPointerWinsTheFirstLevel) {
  Level level = level_from_json_file(level_path(GetParam(), 1));
  BoardModel m = build_model(level);
  std::vector<int> colours;
  for (const auto& c : m.cars) colours.push_back(c.colour);
  // unique finds only neighbouring duplicates, hence the sort first.
  std::sort(colours.begin(), colours.end());
  EXPECT_EQ(std::unique(colours.begin(), colours.end()), colours.end()) << "every car has its own colour";
  Game g(m);
  std::vector<int> picked;
  while (!g.won()) {
    int target = -1;
    for (int colour : g.waiting_guests(14))
      if (std::find(picked.begin(), picked.end(), colour) == picked.end()) {
        // The search stops at the lowest id that is present and has the colour.
        for (int id = 0; id < int(m.cars.size()) && target < 0; ++id)
          if (g.present(id) && m.cars[id].colour == colour) target = id;
        // Only the first guest with an untapped colour counts. If no car of that colour is on the
        // board, target stays -1 and the check below fails instead of trying a later guest.
        break;
      }
    ASSERT_GE(target, 0) << "the pointer hides before the level is won";
    std::vector<int> allowed = g.tappable();
    ASSERT_NE(std::find(allowed.begin(), allowed.end(), target), allowed.end())
        << "the pointer shows a blocked car";
    // Recording the colour makes the loop finite: a colour is pointed at once, and when none is
    // left the check above ends the test.
    picked.push_back(m.cars[target].colour);
    g.tap(target);
  }
}

// The set's name becomes part of the test name, so a failure shows which set it belongs to.
INSTANTIATE_TEST_SUITE_P(Sets, LevelSetTest, testing::Values(LevelSet::normal, LevelSet::easy),
                         [](const auto& info) { return set_name(info.param); });

}  // namespace
}  // namespace levels
