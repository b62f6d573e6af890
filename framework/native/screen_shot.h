// ScreenShot: saves a PNG picture of the screen. TakeScreenShot starts a routine that waits for the end of
// the frame, reads the drawn screen, and writes "ScreenShotImage_<yyyyMMddhhmmss>.png" (12-hour clock hour)
// into the picture folder; when that name is already taken, a counter is added ("..._2.png"), so that no
// picture replaces an earlier one. The folder is "/sdcard/DCIM/ScreenShots/" on Android and the user's
// pictures folder elsewhere, unless `folder` names another.
//
// The screen is read through the capture installed with SetCapture, else through the engine's drawing.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Zorv {

struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // 24-bit RGB, rows from the top of the screen
};

class ScreenShot : public engine::Component {
 public:
  using Capture = std::function<std::optional<ScreenImage>()>;

  static void SetCapture(Capture capture);
  static std::filesystem::path DefaultFolder();
  // "ScreenShotImage_" + the local time as yyyyMMddhhmmss + ("_" + counter when above 1) + ".png".
  static std::string FileName(const std::tm& localTime, int counter = 1);

  std::string folder;  // empty: DefaultFolder()

  void Describe(engine::Fields& f) override;
  void TakeScreenShot();

 private:
  engine::Routine IEScreenShot();
  void Save(const std::filesystem::path& target);
};

}  // namespace Zorv
