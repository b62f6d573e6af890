/*
 * Converts the screen from pixels to dp, asks the banner height service for a height and limits
 * the answer.
 */
#include "sdk/ads/nerav_vesk_plugin.h"

#include <algorithm>

#include "engine/core/log.h"
#include "sdk/services/services.h"
#include "sdk/utility/screen_utils.h"

namespace Nerav {

float NeravVeskPlugin::GetAdmobAdaptiveBannerHeight(int widthInDp) {
  using Utilities::ScreenUtils;
  const Utilities::ScreenMetrics screen = Utilities::ScreenMetrics::Current();
  const int screenWidthDp = ScreenUtils::ConvertPixelToDp(static_cast<float>(screen.size.x), screen.dpi);
  const int screenHeightDp = ScreenUtils::ConvertPixelToDp(static_cast<float>(screen.size.y), screen.dpi);
  const int width = widthInDp < 1 ? screenWidthDp : widthInDp;
  const float answer = Services::Current().bannerHeight().AdaptiveBannerHeight(width, true);
  // The floor is applied last, so it wins on a short screen: 300 dp gives a cap of 45 and a result
  // of 50, while 800 dp caps at 120.
  const float result = std::max(std::min(answer, 0.15f * static_cast<float>(screenHeightDp)), 50.0f);
  engine::log::Info("NeravVeskPlugin: adaptive banner height {} dp", result);
  return result;
}

}  // namespace Nerav
