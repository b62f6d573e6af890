// Screen measurements: tablets, density and the dp-pixel conversions. The rules are pure functions of the
// screen's numbers; the short forms read the running engine's screen (a 1080 x 1920 phone at 420 dpi when
// the platform has none, as in headless runs).
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Nerav::Utilities {

struct ScreenMetrics {
  glm::ivec2 size{1080, 1920};
  float dpi = 420;
  glm::vec4 safeArea{0, 0, 1080, 1920};  // x, y from the bottom-left, width, height

  static ScreenMetrics Current();
};

class ScreenUtils {
 public:
  static bool IsTablet(glm::ivec2 size);
  static float ScreenDpi(float reportedDpi);
  // Rounded to the nearest integer, halves to the even neighbour.
  static int ConvertDpToPixel(float size, float reportedDpi);
  static int ConvertPixelToDp(float size, float reportedDpi);

  static bool IsTablet() { return IsTablet(ScreenMetrics::Current().size); }
  static float ScreenDpi() { return ScreenDpi(ScreenMetrics::Current().dpi); }
  static int ConvertDpToPixel(float size) { return ConvertDpToPixel(size, ScreenMetrics::Current().dpi); }
  static int ConvertPixelToDp(float size) { return ConvertPixelToDp(size, ScreenMetrics::Current().dpi); }
  static bool IsLandscape();
  static bool IsPortrait();
};

}  // namespace Nerav::Utilities
