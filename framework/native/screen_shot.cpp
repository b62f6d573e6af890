/*
 * Saves the drawn screen as a PNG under a name not yet in use. TakeScreenShot starts a routine
 * that fixes the target folder, waits for the end of the frame and calls Save. Save takes the
 * pixels from the installed capture or the engine, checks their size, encodes them in memory and
 * then writes the file. An unusable picture, or an exception while making the folder or writing,
 * is logged and ends the save.
 */
#include "framework/native/screen_shot.h"

#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include <cstdlib>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "framework/save/atomic_file.h"

namespace Zorv {
namespace {

ScreenShot::Capture& Installed() {
  static ScreenShot::Capture capture;
  return capture;
}

// The PNG encoder may deliver its output in several pieces, so each is appended; context is the
// vector that Save passes in.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// The installed capture, else the engine's drawing of the screen when there is one.
std::optional<ScreenImage> ReadScreen() {
  // An installed capture has the last word: when it returns nothing, the engine's drawing is not
  // tried.
  if (Installed()) return Installed()();
  if (engine::Graphics* graphics = engine::Graphics::Current()) {
    if (std::shared_ptr<engine::Texture> shot = graphics->Screenshot()) {
      ScreenImage image{shot->width(), shot->height(), {}};
      const engine::PixelBuffer& rgba = shot->pixels();
      image.rgb.reserve(rgba.size() / 4 * 3);
      // Copies three bytes of every four, dropping alpha. The i + 3 bound keeps a trailing partial
      // pixel from being read past the end.
      for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        image.rgb.insert(image.rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
      return image;
    }
  }
  return std::nullopt;
}

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

void ScreenShot::SetCapture(Capture capture) { Installed() = std::move(capture); }

std::filesystem::path ScreenShot::DefaultFolder() {
#ifdef __ANDROID__
  return "/sdcard/DCIM/ScreenShots/";
#else
  // A variable that is set but empty counts as unset. With neither variable usable, the result is
  // Pictures under the working directory.
  if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) return pictures;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / "Pictures";
#endif
}

std::string ScreenShot::FileName(const std::tm& t, int counter) {
  // Hours 0 and 12 both become 12, and 15 becomes 03 in the stamp. Pictures taken twelve hours
  // apart can therefore share a stamp, which the counter in Save resolves.
  const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  const std::string stamp = fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", t.tm_year + 1900, t.tm_mon + 1,
                                        t.tm_mday, hour12, t.tm_min, t.tm_sec);
  return "ScreenShotImage_" + stamp + (counter > 1 ? "_" + std::to_string(counter) : "") + ".png";
}

void ScreenShot::Describe(engine::Fields& f) { f("folder", folder); }

void ScreenShot::TakeScreenShot() {
  engine::Routine routine = IEScreenShot();
  StartRoutine(std::move(routine));
}

engine::Routine ScreenShot::IEScreenShot() {
  // Read before the wait, so changing folder during the frame affects later pictures only.
  const std::filesystem::path target = folder.empty() ? DefaultFolder() : std::filesystem::path(folder);
  co_await engine::EndOfFrame();
  Save(target);
}

void ScreenShot::Save(const std::filesystem::path& target) {
  std::optional<ScreenImage> image = ReadScreen();
  // The encoder reads width * height * 3 bytes without knowing the buffer's length, so the size
  // must match exactly: a 2 by 2 picture needs 12 bytes. The cast comes first so that the product
  // is computed in size_t.
  if (!image || image->width <= 0 || image->height <= 0 ||
      image->rgb.size() != static_cast<size_t>(image->width) * image->height * 3) {
    engine::log::Error("ScreenShot: the screen could not be read");
    return;
  }
  std::vector<uint8_t> png;
  stbi_write_png_to_func(&AppendBytes, &png, image->width, image->height, 3, image->rgb.data(),
                         image->width * 3);
  const std::tm now = LocalNow();
  std::filesystem::path file;
  // The empty path forces a first pass; the counter then rises until a name is free.
  for (int counter = 1; file.empty() || std::filesystem::exists(file); ++counter)
    file = target / FileName(now, counter);
  try {
    std::filesystem::create_directories(target);
    WriteFileAtomically(file, png);
  } catch (const std::exception& e) {
    engine::log::Error("ScreenShot: {}", e.what());
    return;
  }
  engine::log::Info("ScreenShot saved at " + file.string());
}

}  // namespace Zorv
