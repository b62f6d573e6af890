// The game scene with its HUD and popups, driven by taps on the screen through the local services.
#include "framework/logging/logg.h"
#include "framework/ui/ui_manager.h"
#include "game/view/gameplay_ui.h"
#include "tests/game/around/around_fixture.h"

namespace around_tests {
namespace {

TEST_F(AroundTest, TheGameSceneBuildsItsHudAndPopups) {
  StartSdk("Boot", 0);
  ASSERT_TRUE(t.scenes().LoadScene("Game"));
  t.RunFrames(3);
  EXPECT_TRUE(t.world().FindFirstObjectByType<UIManager>(true));
  EXPECT_TRUE(t.world().FindFirstObjectByType<GameplayUI>(true));
  Zorv::Logg::isLogEnabled = true;
  ASSERT_TRUE(Main::UI());
  EXPECT_TRUE(Main::UI()->GetScreen<GameplayUI>());
}

}  // namespace
}  // namespace around_tests
