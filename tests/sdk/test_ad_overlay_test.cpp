// The test-ad overlay drawn offscreen: what a player sees and taps.
#include "sdk/local/test_ad_overlay.h"

#include <gtest/gtest.h>

#include "engine/platform/desktop_screen.h"
#include "engine/render/graphics.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_ui_types.h"
#include "sdk/purchases/iap_manager.h"
#include "sdk/widgets/play_loading.h"
#include "tests/sdk/ads_fixture.h"

namespace sdk_tests {
namespace {

using namespace Nerav;

// Runs the ads fixture with a real offscreen screen, graphics, input and UI, so that tests can tap
// the overlay by position and save pictures of it.
class OverlayTest : public AdsTest {
 protected:
  void SetUp() override {
    // Types and loaders are registered before anything that draws is made, which includes StartAds
    // and the overlay at the end.
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderLoaders(t.assets());
    engine::ScreenOptions options;
    options.size = kScreen;
    options.offscreen = true;
    auto screen = engine::DesktopScreen::Open(options);
    // The raw pointer is taken before the platform receives ownership in the next line; the
    // graphics below are built on it.
    screen_ = screen.get();
    t.engine().platform().screen = std::move(screen);
    graphics_ = std::make_unique<engine::Graphics>(t.world(), *screen_, &screen_->gpu());
    // Frames are not presented by themselves; the pictures come from the explicit screenshot
    // calls.
    graphics_->presentEachFrame = false;
    input_ = std::make_unique<engine::InputState>(t.world());
    ui_ = std::make_unique<engine::UiSystem>(t.world());
    t.world().CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    StartAds();
    overlay_ = TestAdOverlay::Make(Services());
  }
  // Released in reverse order of creation, while the base fixture's engine, with the world and the
  // screen they were given, still exists.
  void TearDown() override {
    ui_.reset();
    input_.reset();
    graphics_.reset();
  }
  // Taps a point given in canvas units (1080 x 1920, from the bottom-left).
  void Tap(glm::vec2 units) {
    // The factor is 960 / 1920 = 0.5, so the canvas point (540, 560) becomes the pixel (270, 280).
    const glm::vec2 pixels = units * (static_cast<float>(kScreen.y) / 1920.0f);
    input_->QueuePointer(engine::PointerAction::Down, pixels);
    input_->QueuePointer(engine::PointerAction::Up, pixels);
    // The events are only queued above; the frames let the UI take them up.
    t.RunFrames(2);
  }
  void Keep(const std::string& name) {
    // The path is relative to the working directory. The pictures are for looking at, and no test
    // compares them.
    std::filesystem::create_directories("build/shots/tests");
    graphics_->SaveScreenshot("build/shots/tests/" + name + ".png");
  }

  // Half of 1080 x 1920 in both directions, which is why Tap can use one factor for x and y.
  static constexpr glm::ivec2 kScreen{540, 960};
  engine::DesktopScreen* screen_ = nullptr;
  std::unique_ptr<engine::Graphics> graphics_;
  std::unique_ptr<engine::InputState> input_;
  std::unique_ptr<engine::UiSystem> ui_;
  engine::Ref<TestAdOverlay> overlay_;
};

TEST_F(OverlayTest, ARewardedTestAdIsDrawnOverEverythingAndItsCloseButtonCloses) {
  ASSERT_TRUE(RunUntil([] { return AdsManager::VideoReward::IsLoaded(); }, 5));
  std::optional<AdShowStatus> answer;
  AdsManager::VideoReward::Show(
      "", RewardDoneCallback([&](AdShowStatus s, const std::optional<Data::AdRewarded>&) { answer = s; }));
  t.RunFor(1);
  Keep("sdk_rewarded_counting_down");
  // With the second before it this makes 3.2 seconds, past the 3-second countdown, so closing now
  // earns the reward and the answer is ShowOK.
  t.RunFor(2.2);
  Keep("sdk_rewarded_test_ad");
  // A pixel near the corner, away from the card in the middle, so it shows the dimmed background.
  const engine::Color32 dim = graphics_->Screenshot()->GetPixel32(10, 10);
  EXPECT_LT(dim.r, 60) << "the game is dimmed";
  Tap({540, 1920 / 2 - 400});  // the close button
  ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 1));
  EXPECT_EQ(*answer, AdShowStatus::ShowOK);
  EXPECT_FALSE(Mediation().showing().has_value());
}

TEST_F(OverlayTest, TheStoreSheetConfirmsAPurchaseWithATap) {
  ASSERT_TRUE(RunUntil([] { return IAPManager::IsInitialized(); }));
  // Shown before the purchase so that the banner is on screen for the last picture, once the sheet
  // has closed.
  AdsManager::Banner::Show();
  // at() throws for an unknown key, so this counts on Show having added the banner within its own
  // call, before it is loaded.
  ASSERT_TRUE(RunUntil([&] { return Mediation().banners().at("local-banner").loaded; }, 5));
  std::optional<PurchaseResultStatus> result;
  int granted = 0;
  IAPManager::AddPurchaseSuccessListener(
      PurchaseSuccessListener([&](const std::string&, int) { ++granted; }));
  IAPManager::BuyProduct("com.tozzle.game.tozzlecoin3",
                         PurchaseDoneCallback([&](const PurchaseResult& r) { result = r.Status; }));
  ASSERT_TRUE(RunUntil([&] { return Services().localBilling().sheet().has_value(); }, 2));
  // The sheet exists in the store's state first; the overlay needs frames to build its button
  // before a tap can hit it.
  t.RunFrames(2);
  Keep("sdk_store_sheet");
  Tap({540, 1920 / 2 - 250});  // the buy button
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 2));
  EXPECT_EQ(*result, PurchaseResultStatus::Success);
  EXPECT_EQ(granted, 1);
  t.RunFrames(2);
  Keep("sdk_test_banner");
}

TEST_F(OverlayTest, TheLoadingCurtainShowsItsProgressWhileAnAppOpenAdLoads) {
  AdsManager::SetIsCanShowPopupOpenAd(true);
  // Going to the background and coming back is what brings up the app-open ad. The clock is
  // advanced by hand, so 20 seconds away pass without running frames.
  t.engine().SetBackground(true);
  t.clock().Advance(20);
  t.engine().SetBackground(false);
  t.RunFor(1);
  PlayLoading& curtain = *Get<AdsManager>().playLoading();
  ASSERT_TRUE(curtain.progressSlider);
  EXPECT_GT(curtain.progressSlider->fillAmount, 0.05f);
  // The text drawn must agree with what the curtain reports, so this fails if the label is not
  // refreshed.
  EXPECT_EQ(curtain.txtLoading->text(), curtain.text());
  Keep("sdk_loading_curtain");
  // The ad follows the curtain, so this wait begins while the curtain is still up.
  ASSERT_TRUE(RunUntil([&] { return Mediation().showing().has_value(); }, 4));
  t.RunFrames(2);
  Keep("sdk_app_open_test_ad");
}

TEST_F(OverlayTest, TheCardFitsTheScreenFromTabletToTallPhone) {
  const auto* card = dynamic_cast<const engine::RectTransform*>(overlay_->transform().Find("TestAd/Card"));
  ASSERT_TRUE(card);
  const auto scaler = overlay_->GetComponent<engine::CanvasScaler>();
  for (const glm::ivec2 screen : {glm::ivec2{1080, 1920}, {1080, 2400}, {1080, 2520}, {1536, 2048}}) {
    // Canvas units times the scale for that screen give pixels. The widest shape here is 1536 /
    // 2048 = 0.75, where height is the tighter side, and the narrowest 1080 / 2520 = 0.43, where
    // width is. ScaleFor takes the size as an argument, so the real screen is not resized.
    const glm::vec2 pixels = card->sizeDelta() * scaler->ScaleFor(screen);
    EXPECT_LT(pixels.x, float(screen.x)) << screen.x << "x" << screen.y;
    EXPECT_LT(pixels.y, float(screen.y)) << screen.x << "x" << screen.y;
  }
}

}  // namespace
}  // namespace sdk_tests
