/*
 * Computes the texts and boxes to draw from the current state of the local mediation and billing,
 * without touching UI objects. Of only reads the two services and builds a fresh result, so
 * nothing carries over between calls and an empty optional means nothing to show.
 */
#include "sdk/local/test_ad_screen.h"

#include <fmt/format.h>

#include <cmath>

namespace Nerav {
namespace {

const char* TitleOf(MediationFormat format) {
  switch (format) {
    case MediationFormat::Rewarded:
      return "Rewarded video";
    case MediationFormat::AppOpen:
      return "App open";
    default:
      return "Interstitial";
  }
}

// Where the service puts a view of this size at its position, inside a canvas of the given size.
TestAdScreen::Box Place(MediationBannerPosition position, glm::vec2 size, glm::vec2 canvas) {
  using P = MediationBannerPosition;
  // Starts at bottom centre, and the tests below move x and y independently. A 900 x 750 view at
  // TopRight on a 1080 x 1920 canvas gets x = 180 and y = 1170.
  float x = (canvas.x - size.x) / 2, y = 0;
  if (position == P::TopLeft || position == P::BottomLeft || position == P::CenterLeft) x = 0;
  if (position == P::TopRight || position == P::BottomRight || position == P::CenterRight)
    x = canvas.x - size.x;
  if (position == P::TopLeft || position == P::TopCenter || position == P::TopRight) y = canvas.y - size.y;
  if (position == P::Centered || position == P::CenterLeft || position == P::CenterRight)
    y = (canvas.y - size.y) / 2;
  return {x, y, size.x, size.y};
}

}  // namespace

TestAdScreen TestAdScreen::Of(const LocalMediation& mediation, const LocalBilling& billing, glm::vec2 canvas,
                              float bannerHeight) {
  TestAdScreen screen;
  if (const auto& ad = mediation.showing()) {
    Fullscreen full;
    full.title = TitleOf(ad->format);
    full.close = "Close";
    if (ad->format == MediationFormat::Rewarded) {
      const double left = mediation.RewardSecondsLeft();
      // Rounding up shows "Reward in 3" with 2.1 seconds left and keeps 1 on screen through the
      // last second, so 0 never appears.
      full.countdown =
          left > 0 ? fmt::format("Reward in {}", static_cast<int>(std::ceil(left))) : "Reward earned";
      if (left > 0) full.close = "Close without reward";
    }
    screen.fullscreen = full;
  }
  for (const auto& [unitId, view] : mediation.banners()) {
    // Hidden or unloaded views add no strip, so a strip's index can shift from frame to frame.
    if (!view.visible || !view.loaded) continue;
    const bool mrec = view.format == MediationFormat::MRec;
    // An MREC is 300 x 250 dp; the canvas is laid out for 1080 units across a 360-dp-wide phone.
    const float unitsPerDp = canvas.x / 360.0f;
    const glm::vec2 size = mrec ? glm::vec2(300, 250) * unitsPerDp : glm::vec2(canvas.x, bannerHeight);
    screen.strips.push_back({mrec ? "Test MREC" : "Test banner", Place(view.position, size, canvas)});
  }
  if (const auto& product = billing.sheet()) {
    Sheet sheet;
    sheet.title = product->title;
    sheet.price = product->localizedPriceString;
    screen.sheet = sheet;
  }
  return screen;
}

}  // namespace Nerav
