// The timed covers run their opener's action once, after they have closed; the update notice goes for good.
#include "engine/ui/graphic.h"
#include "game/view/notice_popups.h"
#include "tests/game/around/flow_fixture.h"

namespace around_tests {
namespace {

TEST(CoverFlowTest, TheLoadingBarFillsThenRunsItsActionOnceAfterClosing) {
  GameFlow flow(3);
  int done = 0;
  auto bar = Main::UI()->ShowPopup<LoadingPopup>(true);
  ASSERT_TRUE(bar);
  bar->OnLoadingComplete = [&done] { ++done; };
  // Read partway: the bar is still filling after 1.2 seconds and has filled and closed by 2.7.
  flow.run.Run(1.2);
  EXPECT_GT(bar->_loadingImage->fillAmount, 0.0f);
  EXPECT_LT(bar->_loadingImage->fillAmount, 1.0f);
  flow.run.Run(1.5);
  EXPECT_EQ(done, 1);
  // The popup is hidden, not destroyed, so its image can still be read below.
  EXPECT_FALSE(bar->gameObject().activeSelf());
  EXPECT_EQ(bar->_loadingImage->fillAmount, 1.0f);
  // Time for a repeated call to show up, had the action stayed armed.
  flow.run.Run(2);
  EXPECT_EQ(done, 1) << "once a showing";
}

TEST(CoverFlowTest, ASceneCoverWaitsItsSecondsAndTheUpdateNoticeGoesForGood) {
  GameFlow flow(3);
  int done = 0;
  auto cover = Main::UI()->ShowPopup<TransitionScenePopup>(true);
  ASSERT_TRUE(cover);
  cover->OnLoadingComplete = [&done] { ++done; };
  // The wait ends between 1.3 and 2.1 seconds; the two runs add up to 2.1.
  flow.run.Run(1.3);
  EXPECT_EQ(done, 0);
  flow.run.Run(0.8);
  EXPECT_EQ(done, 1);
  auto notice = Main::UI()->ShowPopup<UpdateVersionPopup>(true);
  ASSERT_TRUE(notice);
  flow.run.Run(0.5);
  flow.Tap(notice->_btnClose);
  // The reference turns false only when the object is gone; a hidden popup would still test true.
  EXPECT_FALSE(notice) << "destroyed, not hidden";
}

}  // namespace
}  // namespace around_tests
