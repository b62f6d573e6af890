#include <gtest/gtest.h>

#include "sdk/utility/file_prefs.h"
#include "sdk/utility/nerav_logger.h"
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
  EXPECT_FALSE(ScreenUtils::IsTablet({0, 100}));
  EXPECT_EQ(ScreenUtils::ConvertDpToPixel(160, 0), 264) << "an unknown density counts as 264";
  EXPECT_EQ(ScreenUtils::ConvertDpToPixel(50, 420), 131);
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
  EXPECT_EQ(percent->text(), "45");
  EXPECT_FLOAT_EQ(percent->fill(), 0.457f);
  engine::Ref<PlayLoading> dots = engine::GameObject::Create("dots")->AddComponent<PlayLoading>();
  dots->typeTextLoading = TypeTextLoading::Dot;
  t.RunFrames(1);
  EXPECT_EQ(dots->text(), "Loading...");
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    t.RunFor(1.05);
    seen.push_back(dots->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading."}));
  EXPECT_EQ(PlayLoading::GenDots(-1), "");
}

}  // namespace
}  // namespace sdk_tests
