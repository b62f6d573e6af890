/*
 * Opens the SDL window or offscreen surface and turns SDL's events into engine input. Open()
 * builds the window, its renderer and the Gpu in that order, since each needs the one before, and
 * destruction runs in reverse. After that, Poll() drains the event queue and Present() hands over
 * to the Gpu. Going to the background and back is told twice: at once to the AppEvents listeners,
 * and as flags in the WindowEvents that Poll() returns.
 */
#include "engine/platform/desktop_screen.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/assets/data_error.h"
#include "engine/core/log.h"
#include "engine/platform/app_events.h"
#include "engine/platform/desktop_keys.h"
#include "engine/render/gpu.h"
#include "engine/render/texture.h"
#include "engine/ui/input.h"

namespace engine {

// 1080 x 1920 has a ratio of 1.78, so it gives 1080 * 160 / 360 = 480; 1536 x 2048 has 1.33 and
// gives 1536 * 160 / 768 = 320. The floor of 1 keeps the ratio defined for an empty size.
float DefaultDpi(glm::ivec2 size) {
  const float shorter = static_cast<float>(std::max(1, std::min(size.x, size.y)));
  const float longer = static_cast<float>(std::max(size.x, size.y));
  const float dpAcross = longer / shorter < 1.65f ? 768.0f : 360.0f;
  return shorter * 160.0f / dpAcross;
}

struct DesktopScreen::Native {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Cursor* cursor = nullptr;  // the one made from a picture; null while the default shows
  bool cursorFailed = false;     // said once: a display without cursors (offscreen) keeps its default
  // Remembers the last reported state, so that Poll tells each change once.
  bool minimized = false;
  // Also runs when Open throws halfway, hence the null checks. A Native exists only after the
  // video subsystem has started, so the quit matches one successful init.
  ~Native() {
    if (cursor) SDL_FreeCursor(cursor);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {

// Portrait, as tall as the usable desktop allows, in the screen's proportions.
glm::ivec2 FitToDesktop(glm::ivec2 screen) {
  SDL_Rect usable{0, 0, screen.x, screen.y};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return screen;
  const double margin = 48;  // the title bar and a little air
  double height = std::max(usable.h - margin, 240.0);
  // With 1040 usable units of height and a 1080 x 1920 screen, the height is 1040 - 48 = 992 and
  // the width 992 * 1080 / 1920 = 558. Only when that is too wide does the width decide and the
  // height follow.
  double width = height * screen.x / screen.y;
  if (width > usable.w - margin) {
    width = usable.w - margin;
    height = width * screen.y / screen.x;
  }
  return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

// A small drawn icon: a blue rounded tile with a white arrow, for when no icon file is given.
std::shared_ptr<Texture> DrawnIcon() {
  auto icon = std::make_shared<Texture>(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const float fromMiddleX = std::abs(static_cast<float>(x) - 31.5f);
      // dx and dy are the distances beyond an inner square reaching 20 from the middle. They are
      // zero inside it, so the radius of 11 (121 squared) rounds only the corners.
      const float dx = std::max(fromMiddleX - 20.0f, 0.0f),
                  dy = std::max(std::abs(static_cast<float>(y) - 31.5f) - 20.0f, 0.0f);
      if (dx * dx + dy * dy > 121) continue;
      const bool shaft = fromMiddleX < 5 && y > 26 && y < 50;
      // The head widens by one pixel to each side per row, from row 12 to a half-width of 16 in
      // row 28, where it overlaps the shaft.
      const bool head = y >= 12 && y <= 28 && fromMiddleX <= static_cast<float>(y - 12);
      icon->SetPixel(x, y, shaft || head ? Color32{255, 255, 255, 255} : Color32{58, 124, 255, 255});
    }
  }
  return icon;
}

// The picture as a colour cursor, its hot spot kept on the picture; null when the display makes none.
SDL_Cursor* MakeCursor(const Texture& image, glm::vec2 hotspot) {
  if (image.width() <= 0 || image.height() <= 0) return nullptr;
  // The surface borrows the picture's pixels without copying them, so the picture must outlive it.
  // The const_cast is there because SDL takes a plain void pointer.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels().data()), image.width(),
                                         image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  // SDL refuses a hot spot outside the picture: for a width of 64, x is held to 0..63.
  const glm::ivec2 spot = glm::clamp(glm::ivec2(glm::round(hotspot)), glm::ivec2(0), image.size() - 1);
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, spot.x, spot.y);
  // The cursor has its own copy of the picture by now.
  SDL_FreeSurface(surface);
  return cursor;
}

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
  std::shared_ptr<Texture> icon;
  if (!file.empty()) {
    try {
      icon = Texture::LoadPng(file);
    } catch (const DataError& e) {
      log::Warning("{}", e.what());
    }
  }
  // Reached with no file given and after a failed load alike, so a bad icon never stops the window
  // from opening.
  if (!icon) icon = DrawnIcon();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon->pixels().data(), icon->width(), icon->height(), 32, icon->width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// Reads SDL's error text at once, before the clean-up that follows the throw can change it.
ScreenError NoDisplay(const char* step) {
  // Braces cannot call the explicit constructor that ScreenError inherits from std::runtime_error.
  // NOLINTNEXTLINE(modernize-return-braced-init-list)
  return ScreenError(
      fmt::format("cannot open the game window ({}: {}); run it on a desktop, or set "
                  "SDL_VIDEODRIVER=offscreen to draw without one",
                  step, SDL_GetError()));
}

}  // namespace

std::unique_ptr<DesktopScreen> DesktopScreen::Open(const ScreenOptions& options) {
  // The hints come before the video start and the renderer's creation, which read them.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // An earlier offscreen screen of this run must not keep a later window off the display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, options.offscreen ? "offscreen" : nullptr);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplay("no video");

  std::unique_ptr<DesktopScreen> screen(new DesktopScreen());
  // From here on, any throw lets the destructors undo what has been made so far.
  screen->native_ = std::make_unique<Native>();
  // At least 1 x 1, because FitToDesktop divides by both sides.
  screen->size_ = glm::max(options.size, glm::ivec2(1));
  glm::ivec2 window = options.window;
  // One missing side is enough for both to be chosen here.
  if (window.x <= 0 || window.y <= 0)
    window = options.offscreen ? screen->size_ : FitToDesktop(screen->size_);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  Native& n = *screen->native_;
  n.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window.x,
                              window.y, flags);
  if (!n.window) throw NoDisplay("no window");
  n.renderer = SDL_CreateRenderer(n.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!n.renderer) throw NoDisplay("no GL renderer");
  SDL_RendererInfo info;
  // Another renderer is accepted with a warning, as the driver hint is only a wish.
  if (SDL_GetRendererInfo(n.renderer, &info) == 0 && std::string_view(info.name) != "opengles2") {
    log::Warning("drawing with the {} renderer: edges may look jagged", info.name);
  }
  // SDL now scales and letterboxes the screen into the window, and reports mouse positions in
  // screen pixels, which Poll relies on.
  SDL_RenderSetLogicalSize(n.renderer, screen->size_.x, screen->size_.y);
  SetIcon(n.window, options.icon);
  screen->gpu_ = std::make_unique<Gpu>(n.renderer, screen->size_);
  screen->dpi_ = options.dpi > 0 ? options.dpi : DefaultDpi(screen->size_);
  screen->safeArea_ = glm::vec4(0, 0, screen->size_.x, screen->size_.y);
  return screen;
}

DesktopScreen::~DesktopScreen() {
  // An explicit order is needed: members are destroyed in reverse of their declaration, and this
  // keeps the rule visible if they are ever moved.
  gpu_.reset();  // textures go before their renderer
  native_.reset();
}

WindowEvents DesktopScreen::Poll(InputState& input) {
  WindowEvents events;
  SDL_Event e;
  // Pixel centres, with y upwards.
  const auto toScreen = [this](int x, int y) {
    // SDL counts y downwards from the top. On a screen 1920 high, its pixel (0, 0) becomes (0.5,
    // 1919.5) and (0, 1919) becomes (0.5, 0.5).
    return glm::vec2(glm::ivec2(x, size_.y - y)) + glm::vec2(0.5f, -0.5f);
  };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        events.quit = true;
        break;
      case SDL_APP_DIDENTERBACKGROUND:
        AppEvents::Get().RaiseFromSdl(e.type);
        events.toBackground = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        AppEvents::Get().RaiseFromSdl(e.type);
        events.toForeground = true;
        break;
      case SDL_APP_LOWMEMORY:
        // Sets no flag: only the AppEvents listeners hear of low memory.
        AppEvents::Get().RaiseFromSdl(e.type);
        break;
      case SDL_WINDOWEVENT:
        // On the desktop, minimising (or hiding) the window is what going to the background is on a phone.
        if ((e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) &&
            !native_->minimized) {
          // A window that is minimised and then hidden sends both events; the second finds the
          // flag set and is ignored.
          native_->minimized = events.toBackground = true;
          AppEvents::Get().background.Invoke();
        } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                   native_->minimized) {
          native_->minimized = false;
          events.toForeground = true;
          AppEvents::Get().foreground.Invoke();
        } else if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
          input.QueuePointerLeave();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const int button = MouseButtonIndex(e.button.button);
        // Buttons without an index, such as the side buttons, are dropped.
        if (button < 0) break;
        input.QueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                           toScreen(e.button.x, e.button.y), button);
        // A finger that lifts is gone, where a mouse stays over the window.
        if (e.type == SDL_MOUSEBUTTONUP && e.button.which == SDL_TOUCH_MOUSEID) input.QueuePointerLeave();
        break;
      }
      case SDL_MOUSEMOTION:
        input.QueuePointer(PointerAction::Move, toScreen(e.motion.x, e.motion.y));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key repeats its down event; only the first press is queued.
        if (e.key.repeat == 0) input.QueueKey(KeyFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        break;
      default:
        break;
    }
  }
  return events;
}

void DesktopScreen::Present() { gpu_->Present(); }

glm::ivec2 DesktopScreen::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(native_->window, &w, &h);
  return {w, h};
}

void DesktopScreen::SetWindowSize(glm::ivec2 size) { SDL_SetWindowSize(native_->window, size.x, size.y); }

uint32_t DesktopScreen::windowId() const { return SDL_GetWindowID(native_->window); }

void DesktopScreen::ShowCursor(const Cursor& cursor) {
  Native& n = *native_;
  SDL_Cursor* made = cursor.image ? MakeCursor(*cursor.image, cursor.hotspot) : nullptr;
  if (cursor.image && !made && !n.cursorFailed) {
    n.cursorFailed = true;
    log::Warning("the pointer keeps the default arrow: this display makes no cursor ({})", SDL_GetError());
  }
  // The default is named outright, because SDL_SetCursor(nullptr) only redraws the current cursor.
  SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
  // The old cursor goes only after the new one is set: freeing the cursor in use makes SDL switch
  // to the default arrow.
  if (n.cursor) SDL_FreeCursor(n.cursor);
  n.cursor = made;
}

}  // namespace engine
