// DesktopScreen: the game's window, or an offscreen surface that draws the same pixels with no display.
//
// The screen has a fixed size for the run (1080 x 1920 unless asked otherwise), as on a phone. The window is
// portrait, by default as tall as the desktop allows, resizable: the screen is scaled into it, letterboxed,
// and drawn at the window's full pixel density. Minimising sends the game to the background; closing the
// window and SIGTERM ask it to quit.
#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/screen.h"

namespace engine {

class Gpu;
class InputState;

struct ScreenOptions {
  glm::ivec2 size{1080, 1920};  // the screen size in pixels
  glm::ivec2 window{0, 0};      // the window's size in desktop units; 0: as tall as fits the desktop
  std::string title = "Tozzle";
  std::filesystem::path icon;  // a PNG; empty or unreadable: a drawn icon
  bool offscreen = false;      // draw with no display (tests, screenshots)
  bool hidden = false;
  float dpi = 0;  // of the simulated device; 0: DefaultDpi of the size
};

// The density a desktop window stands in for: a phone is 360 dp across its shorter side (a 1080-wide phone
// gives 480), a tablet-shaped screen (under 1.65 : 1) 768 dp, so that things sized in dp, such as a banner,
// keep the share of the screen they have on the device.
float DefaultDpi(glm::ivec2 size);

// Raised when no window can be opened; the message is one line for the player.
class ScreenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the window reported since the last poll.
struct WindowEvents {
  bool quit = false;
  bool toBackground = false;
  bool toForeground = false;
};

class DesktopScreen final : public Screen {
 public:
  static std::unique_ptr<DesktopScreen> Open(const ScreenOptions& options);
  ~DesktopScreen() override;

  glm::ivec2 size() const override { return size_; }
  float dpi() const override { return dpi_; }
  glm::vec4 safeArea() const override { return safeArea_; }
  void SetSafeArea(const glm::vec4& area) { safeArea_ = area; }

  Gpu& gpu() { return *gpu_; }
  // Hands pointer and key events to the input queue and reports what happened to the window.
  WindowEvents Poll(InputState& input);
  void Present();
  // The window's size in desktop units (for tests of the letterbox).
  glm::ivec2 windowSize() const;
  void SetWindowSize(glm::ivec2 size);
  uint32_t windowId() const;

 protected:
  void ShowCursor(const Cursor& cursor) override;

 private:
  DesktopScreen() = default;
  struct Native;
  std::unique_ptr<Native> native_;
  std::unique_ptr<Gpu> gpu_;
  glm::ivec2 size_{0};
  glm::vec4 safeArea_{0};
  float dpi_ = 0;
};

}  // namespace engine
