// The screen: its fixed size for the run, density, safe area, the pointer's picture, the window's events and
// the presented frame. Implemented by the render layer (desktop window, offscreen, headless).
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

namespace engine {

class Texture;

// The pointer's picture: `image` with its hot spot (the pixel that points, from the picture's top-left), or
// no image for the system's default arrow.
struct Cursor {
  std::shared_ptr<const Texture> image;
  glm::vec2 hotspot{0};
  friend bool operator==(const Cursor&, const Cursor&) = default;
};

class Screen {
 public:
  virtual ~Screen() = default;
  // The screen size in pixels, fixed for the run, as on a phone.
  virtual glm::ivec2 size() const = 0;
  // Pixels per inch of the simulated phone.
  virtual float dpi() const = 0;
  // The part of the screen free of notches and bars: x, y (from the bottom-left), width, height in pixels.
  virtual glm::vec4 safeArea() const = 0;

  // The cursor shown over the screen from now on; asking for the one shown changes nothing.
  void SetCursor(const Cursor& cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    ShowCursor(cursor_);
  }
  const Cursor& cursor() const { return cursor_; }

 protected:
  // Hands the cursor to the system; a headless screen only keeps it.
  virtual void ShowCursor(const Cursor& /*cursor*/) {}

 private:
  Cursor cursor_;
};

}  // namespace engine
