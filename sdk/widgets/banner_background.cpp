#include "sdk/widgets/banner_background.h"

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "sdk/ads/ads_manager.h"

namespace Nerav {

void BannerBackground::Describe(engine::Fields& f) {
  f("canvasScaleFactor", canvasScaleFactor)("bannerHeightInDp", bannerHeightInDp);
  f("bannerMinHeightInLocal", bannerMinHeightInLocal);
}

void BannerBackground::Start() {
  SetHeight(AdsManager::GetBannerHeight(AdUnitSize::Adaptive, canvasScaleFactor, false));
  gameObject().SetActive(false);
}

void BannerBackground::SetHeight(float height) { height_ = height; }

}  // namespace Nerav
