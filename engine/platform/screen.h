// The screen: its fixed size for the run, density, safe area, the window's events and the presented frame.
// Implemented by the render layer (desktop window, offscreen, headless).
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Screen {
 public:
  virtual ~Screen() = default;
  // The screen size in pixels, fixed for the run, as on a phone.
  virtual glm::ivec2 size() const = 0;
  // Pixels per inch of the simulated phone.
  virtual float dpi() const = 0;
  // The part of the screen free of notches and bars: x, y (from the bottom-left), width, height in pixels.
  virtual glm::vec4 safeArea() const = 0;
};

}  // namespace engine
