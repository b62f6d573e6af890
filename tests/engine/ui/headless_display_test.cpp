// The screen side over the tests' headless engine: a UI answers queued taps under a manual clock, and a
// frame builds its draw lists with no GPU at all.
#include <gtest/gtest.h>

#include "engine/platform/headless_screen.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "tests/support/test_engine.h"

namespace tests {
namespace {

using namespace engine;

TEST(HeadlessDisplay, ATapOnAButtonClicksItWithNothingDrawn) {
  TestEngine t;
  t.engine().platform().screen = std::make_unique<HeadlessScreen>(glm::ivec2(1080, 1920));
  Display display(t.engine());
  EXPECT_EQ(display.window(), nullptr);
  if (t.assets().Exists("Fonts/CherryBomb-Regular.otf")) {
    EXPECT_TRUE(t.assets().Load<Font>("Fonts/CherryBomb-Regular")) << "the display registers the loaders";
  }
  t.world().CreateScene("Headless", 0);
  t.world().CreateObject("EventSystem").AddComponent<EventSystem>();
  GameObject& canvas = CreateUiObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<CanvasScaler>();
  GameObject& go = CreateUiObject("Play", &canvas.transform());
  static_cast<RectTransform&>(go.transform()).SetSizeDelta({300, 120});
  go.AddComponent<Image>();
  int clicks = 0;
  go.AddComponent<Button>()->onClick.Add(Delegate<void()>([&clicks] { ++clicks; }));
  t.Step();
  display.input().QueuePointer(PointerAction::Down, {540, 960});
  display.input().QueuePointer(PointerAction::Up, {540, 960});
  t.Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(display.graphics().lastFrame().quads, 1) << "the button's image, listed though not drawn";
  EXPECT_EQ(display.Pump().quit, false);
}

// A canvas may wake before the display that draws it, as one made at start-up does: it is drawn all the same,
// as cameras and renderers made before it are.
TEST(HeadlessDisplay, ACanvasMadeBeforeTheDisplayIsDrawn) {
  TestEngine t;
  t.engine().platform().screen = std::make_unique<HeadlessScreen>(glm::ivec2(1080, 1920));
  t.world().CreateScene("Headless", 0);
  GameObject& canvas = CreateUiObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& go = CreateUiObject("Strip", &canvas.transform());
  static_cast<RectTransform&>(go.transform()).SetSizeDelta({1080, 150});
  go.AddComponent<Image>();
  t.Step();
  Display display(t.engine());
  t.Step();
  EXPECT_EQ(display.graphics().lastFrame().quads, 1) << "the strip";
}

}  // namespace
}  // namespace tests
