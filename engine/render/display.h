// Display: the screen side of a running engine over one screen: drawing (Graphics), the UI's layout and
// events (UiSystem) and the input state, hooked into the world's frame. Over a desktop window it also takes
// the window's events; call Pump() once before each frame, in the background too, so that a restored window
// is noticed.
//
//   Display display(engine);   // over the engine's platform screen: its loaders, its background handling
//   while (!engine.world().quitRequested()) { display.Pump(); engine.Frame(); ... }
#pragma once

#include <functional>
#include <memory>

#include "engine/platform/desktop_screen.h"
#include "engine/render/graphics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"

namespace engine {

class Engine;

class Display {
 public:
  // Over a running engine's screen; registers the sprite, texture and font loaders with its assets.
  explicit Display(Engine& engine);
  // `setBackground` is told when the window goes to the background (true) and comes back (false).
  Display(World& world, Screen& screen, std::function<void(bool)> setBackground = {});
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  Graphics& graphics() { return *graphics_; }
  InputState& input() { return *input_; }
  // The desktop window, or null on a headless screen.
  DesktopScreen* window() const { return window_; }

  // Takes the window's events: input for the next frame, a quit request, the background.
  WindowEvents Pump();

 private:
  World& world_;
  DesktopScreen* window_;
  std::function<void(bool)> setBackground_;
  std::unique_ptr<InputState> input_;
  std::unique_ptr<Graphics> graphics_;
  std::unique_ptr<UiSystem> ui_;
};

}  // namespace engine
