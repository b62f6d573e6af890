/*
 * Reads the running engine's screen, or keeps the ScreenMetrics defaults without one, and derives
 * shape tests and density conversions from it. Both conversions go through ScreenDpi(), so a
 * reported density of zero never becomes a divisor.
 */
#include "sdk/utility/screen_utils.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace Nerav::Utilities {

ScreenMetrics ScreenMetrics::Current() {
  ScreenMetrics metrics;
  // Engine::Current() is only asked when an engine runs; tools and plain tests get the default phone.
  if (engine::World::HasCurrent()) {
    if (const engine::Screen* screen = engine::Engine::Current().platform().screen.get()) {
      metrics.size = screen->size();
      metrics.dpi = screen->dpi();
      metrics.safeArea = screen->safeArea();
    }
  }
  return metrics;
}

bool ScreenUtils::IsTablet(glm::ivec2 size) {
  const float shorter = static_cast<float>(std::min(size.x, size.y));
  const float longer = static_cast<float>(std::max(size.x, size.y));
  // Orientation does not matter: 1536 x 2048 gives 1.33, a tablet, and 1920 x 1080 gives 1.78, not
  // one. An empty size is rejected before the division.
  return shorter > 0 && longer / shorter < 1.65f;
}

float ScreenUtils::ScreenDpi(float reportedDpi) {
  if (reportedDpi <= 0) return 264;
  if (reportedDpi <= 1) return reportedDpi * 1.5f;
  return reportedDpi;
}

int ScreenUtils::ConvertDpToPixel(float size, float reportedDpi) {
  // At 420 dpi, 50 dp is 131.25, so 131 pixels.
  return static_cast<int>(std::nearbyint(ScreenDpi(reportedDpi) * size / 160.0f));
}

int ScreenUtils::ConvertPixelToDp(float size, float reportedDpi) {
  return static_cast<int>(std::nearbyint(size * 160.0f / ScreenDpi(reportedDpi)));
}

bool ScreenUtils::IsLandscape() {
  const glm::ivec2 size = ScreenMetrics::Current().size;
  // A square screen is neither landscape nor portrait.
  return size.x > size.y;
}

bool ScreenUtils::IsPortrait() {
  const glm::ivec2 size = ScreenMetrics::Current().size;
  return size.x < size.y;
}

}  // namespace Nerav::Utilities
