/*
 * Start() sizes the strip from AdsManager's adaptive banner height, then deactivates its own
 * object. SetHeight() records the height even when the transform is no RectTransform.
 */
#include "sdk/widgets/banner_background.h"

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads/ads_manager.h"

namespace Nerav {

void BannerBackground::Describe(engine::Fields& f) {
  f("canvas", canvas)("bannerHeightInDp", bannerHeightInDp);
  f("bannerMinHeightInLocal", bannerMinHeightInLocal);
}

void BannerBackground::Start() {
  // A missing canvas or a scale of zero or less counts as 1.
  const float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
  SetHeight(AdsManager::GetBannerHeight(AdUnitSize::Adaptive, scale, false));
  gameObject().SetActive(false);
}

void BannerBackground::SetHeight(float height) {
  height_ = height;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()))
    rect->SetSizeWithCurrentAnchors(1, height);
}

}  // namespace Nerav
