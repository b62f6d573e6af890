// The real window: a click sent by xdotool under Xvfb presses a button, letterboxed at any window size, and
// the mouse taken off it leaves no pointer; SIGTERM arrives as a quit; no display gives one clear line.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/desktop_screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "tests/support/log_capture.h"

namespace tests {
namespace {

using namespace engine;

bool OnPath(const char* tool) {
  return std::system(fmt::format("command -v {} >/dev/null 2>&1", tool).c_str()) == 0;
}

// Sets an environment variable (or removes it, given no value) until the scope ends, however it ends.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* previous = std::getenv(name)) previous_ = previous;
    Set(value);
  }
  ~ScopedEnv() { Set(previous_ ? previous_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const char* value) const {
    if (value) {
      ::setenv(name_, value, 1);
    } else {
      ::unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> previous_;
};

// An X server of its own for the test, named in DISPLAY while it lives, and stopped when it ends.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    number_ = 70 + static_cast<int>(::getpid() % 200);
    pid_ = ::fork();
    if (pid_ == 0) {
      const std::string display = ":" + std::to_string(number_);
      ::execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1000x1000x24", "-nolisten", "tcp", nullptr);
      ::_exit(127);
    }
    const auto socket = std::filesystem::path("/tmp/.X11-unix") / ("X" + std::to_string(number_));
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ready_ = std::filesystem::exists(socket);
    useDisplay_.emplace("DISPLAY", name().c_str());
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool ready() const { return ready_; }
  std::string name() const { return ":" + std::to_string(number_); }

 private:
  int number_ = 0;
  pid_t pid_ = -1;
  bool ready_ = false;
  std::optional<ScopedEnv> useDisplay_;
};

// A window with one button, run through the Display as the game's loop does.
struct ClickScene {
  World world;
  std::unique_ptr<DesktopScreen> screen;
  std::unique_ptr<Display> display;
  int clicks = 0;

  explicit ClickScene(const ScreenOptions& options) {
    world.CreateScene("Window", 0);
    screen = DesktopScreen::Open(options);
    display = std::make_unique<Display>(world, *screen);
    world.CreateObject("EventSystem").AddComponent<EventSystem>();
    GameObject& canvas = CreateUiObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    GameObject& go = CreateUiObject("Button", &canvas.transform());
    static_cast<RectTransform&>(go.transform()).SetSizeDelta({300, 200});
    go.AddComponent<Image>()->color = Color::FromHex(0x3FBE2E);
    go.AddComponent<Button>()->onClick.Add(Delegate<void()>([this] { ++clicks; }));
  }
  // Runs frames for a while, as the game's loop does, or until `clicks` reaches a count.
  void Run(double seconds, int untilClicks = -1) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    double t = world.clock().realtimeSinceStartup();
    while (std::chrono::steady_clock::now() < end && clicks != untilClicks) {
      display->Pump();
      world.Frame(t += 1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
};

TEST(DesktopWindow, AClickFromXdotoolPressesAButtonAtAnyWindowSize) {
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  VirtualDisplay display;
  ASSERT_TRUE(display.ready()) << "Xvfb did not start";
  {
    ClickScene scene({.size = {1080, 1920}, .window = {270, 480}, .title = "Tozzle click test"});
    scene.Run(0.3);
    const std::string click = fmt::format(
        "DISPLAY={} xdotool search --sync --name 'Tozzle click test' mousemove --window %1 {} {} click 1",
        display.name(), 135, 240);
    ASSERT_EQ(std::system(click.c_str()), 0);
    scene.Run(5, 1);
    EXPECT_EQ(scene.clicks, 1) << "the click at the window's centre lands on the button";
    // A wide window letterboxes the screen: its centre is still the button, its side bars are not.
    scene.screen->SetWindowSize({600, 480});
    scene.Run(0.3);
    const auto at = [&](int x, int y) {
      return fmt::format(
          "DISPLAY={} xdotool search --name 'Tozzle click test' mousemove --window %1 {} {} click 1",
          display.name(), x, y);
    };
    ASSERT_EQ(std::system(at(300, 240).c_str()), 0);
    scene.Run(5, 2);
    EXPECT_EQ(scene.clicks, 2);
    ASSERT_EQ(std::system(at(20, 240).c_str()), 0);
    scene.Run(0.4);
    EXPECT_EQ(scene.clicks, 2) << "a click on the letterbox is no click on the game";
    // The mouse taken off the window leaves no pointer over the game.
    EXPECT_TRUE(scene.display->input().hasPointer());
    const std::string away = fmt::format("DISPLAY={} xdotool mousemove 900 900", display.name());
    ASSERT_EQ(std::system(away.c_str()), 0);
    for (int i = 0; i < 100 && scene.display->input().hasPointer(); ++i) scene.Run(0.05);
    EXPECT_FALSE(scene.display->input().hasPointer());
  }
}

// Where the screen fills the window, the camera's colour is a clear of it; a letterboxed window has it drawn
// as a quad over the screen alone, so that the bars beside it stay black.
TEST(DesktopWindow, TheBackgroundClearsAFittingWindowAndIsAQuadInALetterboxedOne) {
  if (!OnPath("Xvfb")) GTEST_SKIP() << "needs Xvfb";
  VirtualDisplay display;
  ASSERT_TRUE(display.ready()) << "Xvfb did not start";
  {
    ClickScene scene({.size = {1080, 1920}, .window = {270, 480}, .title = "Tozzle letterbox test"});
    scene.world.CreateObject("Camera").AddComponent<Camera>()->backgroundColor = Color::FromHex(0xD8DEEC);
    scene.Run(0.2);
    const Gpu& gpu = scene.screen->gpu();
    EXPECT_TRUE(gpu.screenFillsWindow());
    EXPECT_EQ(scene.display->graphics().lastFrame().quads, 1) << "the button alone";
    scene.screen->SetWindowSize({600, 480});
    scene.Run(0.3);
    EXPECT_FALSE(gpu.screenFillsWindow());
    EXPECT_EQ(scene.display->graphics().lastFrame().quads, 2) << "the button and the background";
  }
}

TEST(DesktopWindow, HidingTheWindowGoesToTheBackgroundAndShowingItComesBack) {
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  VirtualDisplay display;
  ASSERT_TRUE(display.ready()) << "Xvfb did not start";
  {
    ClickScene scene({.size = {270, 480}, .window = {270, 480}, .title = "Tozzle background test"});
    scene.Run(0.2);
    auto pumpUntil = [&](bool background) {
      for (int i = 0; i < 300 && scene.world.inBackground() != background; ++i) {
        scene.display->Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      return scene.world.inBackground() == background;
    };
    const auto tool = [&](const char* action) {
      return fmt::format("DISPLAY={} xdotool search --name 'Tozzle background test' {}", display.name(),
                         action);
    };
    ASSERT_EQ(std::system(tool("windowunmap").c_str()), 0);
    EXPECT_TRUE(pumpUntil(true)) << "hidden: in the background";
    ASSERT_EQ(std::system(tool("windowmap").c_str()), 0);
    EXPECT_TRUE(pumpUntil(false)) << "shown again: back";
  }
}

TEST(DesktopWindow, ALargerWindowDrawsAtItsOwnDensity) {
  if (!OnPath("Xvfb")) GTEST_SKIP() << "needs Xvfb";
  VirtualDisplay display;
  ASSERT_TRUE(display.ready()) << "Xvfb did not start";
  {
    ClickScene scene({.size = {270, 480}, .window = {540, 960}, .title = "Tozzle density test"});
    scene.Run(0.2);
    EXPECT_FLOAT_EQ(scene.display->graphics().pixelScale(), 2);
    auto picture = scene.display->graphics().Screenshot();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), glm::ivec2(540, 960)) << "read back at the window's pixels";
    // The button (300 x 200 reference units on a 1080-wide layout) spans a quarter of the width.
    // (The virtual pointer may rest on it, tinting it slightly for hover.)
    const Color32 centre = picture->GetPixel32(270, 480), outside = picture->GetPixel32(270 - 80, 480);
    EXPECT_NEAR(centre.g, 0xBE, 12);
    EXPECT_NEAR(centre.r, 0x3F, 12);
    EXPECT_EQ(outside, (Color32{0, 0, 0, 255}));
    picture->SavePng("shots/tests/window_density.png");
  }
}

TEST(DesktopWindow, TheDensityMakesAPhone360DpAndATablet768DpAcross) {
  struct Case {
    glm::ivec2 size;
    float dpi;
  };
  for (const Case c : {Case{{1080, 1920}, 480}, Case{{1080, 2400}, 480}, Case{{1920, 1080}, 480},
                       Case{{1536, 2048}, 320}, Case{{2048, 1536}, 320}}) {
    EXPECT_FLOAT_EQ(DefaultDpi(c.size), c.dpi) << c.size.x << "x" << c.size.y;
  }
  // A 90-dp tablet banner takes under a tenth of the screen, as on the device.
  EXPECT_LT(90 * DefaultDpi({1536, 2048}) / 160, 0.1f * 2048);
}

TEST(DesktopWindow, SigtermArrivesAsAQuit) {
  ScreenOptions options;
  options.size = {90, 160};
  options.offscreen = true;
  auto screen = DesktopScreen::Open(options);
  InputState input;
  ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
  bool quit = false;
  for (int i = 0; i < 50 && !quit; ++i) {
    quit = screen->Poll(input).quit;
    if (!quit) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(quit);
}

// Under X the picture becomes the pointer (a hot spot off the picture is kept on it); the offscreen driver
// makes no cursors, which is said once however often one is asked for.
TEST(DesktopWindow, ACursorPictureBecomesThePointerWhereTheDisplayMakesCursors) {
  if (!OnPath("Xvfb")) GTEST_SKIP() << "needs Xvfb";
  VirtualDisplay display;
  ASSERT_TRUE(display.ready()) << "Xvfb did not start";
  const Cursor pen{.image = std::make_shared<Texture>(16, 16, Color32{20, 20, 20, 255}), .hotspot = {40, -3}};
  for (const bool offscreen : {false, true}) {
    ScreenOptions options;
    options.size = {90, 160};
    options.offscreen = offscreen;
    auto screen = DesktopScreen::Open(options);
    LogCapture log;
    for (const Cursor& cursor : {pen, Cursor{}, pen}) {
      screen->SetCursor(cursor);
      EXPECT_EQ(screen->cursor(), cursor);
    }
    EXPECT_EQ(log.Count("the pointer keeps the default arrow"), offscreen ? 1u : 0u) << offscreen;
  }
}

TEST(DesktopWindow, NoDisplayIsOneClearLine) {
  const ScopedEnv noDisplay("DISPLAY", nullptr);
  const ScopedEnv x11("SDL_VIDEODRIVER", "x11");
  ScreenOptions options;
  try {
    DesktopScreen::Open(options);
    ADD_FAILURE() << "a window opened without a display";
  } catch (const ScreenError& e) {
    const std::string line = e.what();
    EXPECT_NE(line.find("cannot open the game window"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace tests
