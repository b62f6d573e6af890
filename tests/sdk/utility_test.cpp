/*
 * Checks the SDK's helpers: screen measures, the connection text, preferences kept in files or as
 * typed values, the log tag and the loading curtain's text. The screen measures are plain
 * calculations and run without an engine. The other tests use the fixture for its network, data
 * folder, log, frames or preferences, and none of them makes the SDK object.
 */
#include <gtest/gtest.h>

#include "sdk/utility/file_prefs.h"
#include "sdk/utility/nerav_logger.h"
#include "sdk/utility/player_prefs_extra.h"
#include "sdk/utility/screen_utils.h"
#include "sdk/utility/sdk_utils.h"
#include "sdk/widgets/play_loading.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdk_tests {
namespace {

using namespace Nerav;
using Utilities::ScreenUtils;

TEST(ScreenUtils, TabletsDensityAndRoundingHalvesToEven) {
  EXPECT_FALSE(ScreenUtils::IsTablet({1080, 1920}));
  EXPECT_TRUE(ScreenUtils::IsTablet({1536, 2048}));
  // A zero side is answered with false and not treated as an extreme shape.
  EXPECT_FALSE(ScreenUtils::IsTablet({0, 100}));
  EXPECT_EQ(ScreenUtils::ConvertDpToPixel(160, 0), 264) << "an unknown density counts as 264";
  // Pixels are dp * density / 160, so 50 * 420 / 160 = 131.25 becomes 131.
  EXPECT_EQ(ScreenUtils::ConvertDpToPixel(50, 420), 131);
  // At density 160 the value is unchanged, which leaves the rounding alone to be seen: 2.5 goes
  // down to 2 and 3.5 up to 4, where rounding halves up would give 3 and 4.
  EXPECT_EQ(ScreenUtils::ConvertDpToPixel(2.5f, 160), 2);
  EXPECT_EQ(ScreenUtils::ConvertDpToPixel(3.5f, 160), 4);
  EXPECT_EQ(ScreenUtils::ConvertPixelToDp(2.5f, 160), 2);
  EXPECT_FLOAT_EQ(ScreenUtils::ScreenDpi(0.5f), 0.75f);
}

TEST_F(SdkTest, ConnectionTextFollowsReachability) {
  EXPECT_EQ(Utilities::SdkUtils::GetInternetString(), "NoConnection");
  t.network().SetReachability(engine::Reachability::ViaLocalArea);
  EXPECT_EQ(Utilities::SdkUtils::GetInternetString(), "Wifi");
  t.network().SetReachability(engine::Reachability::ViaCarrier);
  EXPECT_EQ(Utilities::SdkUtils::GetInternetString(), "Carrier");
}

TEST_F(SdkTest, FilePrefsReadsTheDefaultWithoutMakingAFile) {
  EXPECT_EQ(Utilities::FilePrefs::GetString("never", "fallback"), "fallback");
  // The file is named after the key with nv_ in front; reading a missing key must leave nothing
  // behind on disk.
  EXPECT_FALSE(std::filesystem::exists(t.dataFolder() / "nv_never"));
  EXPECT_TRUE(Utilities::FilePrefs::SetString("kept", "value"));
  EXPECT_EQ(Utilities::FilePrefs::GetString("kept", ""), "value");
}

TEST_F(SdkTest, SdkLinesCarryTheTag) {
  Utilities::NeravLogger::LogError("broken");
  EXPECT_TRUE(t.log().Contains("[NeravSDK] broken"));
}

TEST_F(SdkTest, TheCurtainShowsWholePercentsOrCyclingDots) {
  engine::Ref<engine::GameObject> object = engine::GameObject::Create("curtain");
  engine::Ref<PlayLoading> percent = object->AddComponent<PlayLoading>();
  t.RunFrames(1);
  EXPECT_EQ(percent->text(), "0");
  percent->SetFill(0.457f);
  // The percentage is cut, not rounded: 0.457 shows as 45, while fill() keeps the exact value.
  EXPECT_EQ(percent->text(), "45");
  EXPECT_FLOAT_EQ(percent->fill(), 0.457f);
  engine::Ref<PlayLoading> dots = engine::GameObject::Create("dots")->AddComponent<PlayLoading>();
  // Set before the component's first frame, so the text starts out as dots and not as a
  // percentage.
  dots->typeTextLoading = TypeTextLoading::Dot;
  t.RunFrames(1);
  EXPECT_EQ(dots->text(), "Loading...");
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    // Just over a second, so that each pass sees one step. The four passes add up to 4.2 seconds,
    // which still means four steps: from three dots round to one, two, three and one again.
    t.RunFor(1.05);
    seen.push_back(dots->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading."}));
  // A negative count gives an empty text.
  EXPECT_EQ(PlayLoading::GenDots(-1), "");
}

}  // namespace
}  // namespace sdk_tests

namespace sdk_tests {
namespace {

struct Score {
  std::string name;
  int32_t points = 0;
  // The names given here are the JSON member names, so changing one would leave values saved under
  // the old name unread.
  void Describe(engine::Fields& f) { f("name", name)("points", points); }
};

TEST_F(SdkTest, TypedPreferencesRoundTripAndMissingKeysGiveTheDefault) {
  using Nerav::Utilities::PlayerPrefsExtra;
  // The typed helpers are static and work on the preferences of the services, which therefore have
  // to be made first.
  Services();
  EXPECT_TRUE(PlayerPrefsExtra::GetBool("switch", true));
  PlayerPrefsExtra::SetBool("switch", false);
  // The default passed is true, so a false result can only come from the stored value.
  EXPECT_FALSE(PlayerPrefsExtra::GetBool("switch", true));
  PlayerPrefsExtra::SetVector3("spot", {1.5f, -2, 3});
  EXPECT_EQ(PlayerPrefsExtra::GetVector3("spot"), glm::vec3(1.5f, -2, 3));
  // The stored text itself is checked, not just the round trip, because values saved earlier must
  // stay readable; whole numbers are written with a decimal, as -2.0.
  EXPECT_EQ(Services().prefs().GetString("spot"), R"({"x":1.5,"y":-2.0,"z":3.0})");
  PlayerPrefsExtra::SetList<Score>("board", {{"ann", 3}, {"bob", 5}});
  const std::vector<Score> board = PlayerPrefsExtra::GetList<Score>("board");
  ASSERT_EQ(board.size(), 2u);
  EXPECT_EQ(board[1].name, "bob");
  EXPECT_EQ(board[1].points, 5);
  EXPECT_TRUE(PlayerPrefsExtra::GetList<Score>("missing").empty());
  // A list is stored as an object with a "list" member. The unknown "rank" and "season" are
  // skipped, and the known members are still read.
  Services().prefs().SetString("later", R"({"list":[{"name":"cy","points":2,"rank":1}],"season":4})");
  EXPECT_EQ(PlayerPrefsExtra::GetList<Score>("later").at(0).points, 2) << "members a later version added";
  Services().prefs().SetString("broken", "{not json");
  // Text that does not parse gives the caller's default and raises no error.
  EXPECT_EQ(PlayerPrefsExtra::GetObject<Score>("broken", {"kept", 1}).name, "kept");
}

}  // namespace
}  // namespace sdk_tests
