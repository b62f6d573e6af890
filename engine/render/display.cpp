/*
 * Joins input, drawing and UI to one world and screen, and passes a desktop window's events on to
 * them. Pump() polls the window into the input state, then reports quit and background changes,
 * through the callback if one was given and otherwise straight to the world with the current real
 * time.
 */
#include "engine/render/display.h"

#include "engine/engine.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/world.h"

namespace engine {

Display::Display(World& world, Screen& screen, std::function<void(bool)> setBackground)
    : world_(world),
      window_(dynamic_cast<DesktopScreen*>(&screen)),
      setBackground_(std::move(setBackground)) {
  // Input first: its hook turns the queued events into the frame's state before the UI dispatches them.
  input_ = std::make_unique<InputState>(world);
  graphics_ = std::make_unique<Graphics>(world, screen, window_ ? &window_->gpu() : nullptr);
  ui_ = std::make_unique<UiSystem>(world);
}

Display::Display(Engine& engine)
    : Display(engine.world(), *engine.platform().screen,
              [&engine](bool background) { engine.SetBackground(background); }) {
  RegisterRenderLoaders(engine.assets());
}

Display::~Display() = default;

WindowEvents Display::Pump() {
  // A screen that is not a DesktopScreen left window_ null in the constructor's cast, so there are
  // no events to take.
  if (!window_) return {};
  const WindowEvents events = window_->Poll(*input_);
  if (events.quit) world_.RequestQuit();
  if (events.toBackground) {
    if (setBackground_) {
      setBackground_(true);
    } else {
      world_.SetBackground(true, world_.clock().realtimeSinceStartup());
    }
  }
  if (events.toForeground) {
    if (setBackground_) {
      setBackground_(false);
    } else {
      world_.SetBackground(false, world_.clock().realtimeSinceStartup());
    }
  }
  return events;
}

}  // namespace engine
