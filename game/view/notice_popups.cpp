#include "game/view/notice_popups.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/scene/world.h"
#include "framework/utility/extensions.h"

void LoadingAdsPopup::Describe(engine::Fields& f) {
  Popup::Describe(f);
  f("_wheel", _wheel);
}

void LoadingAdsPopup::Show() {
  if (transform().parent()) Extensions::SetTopSibling(transform());
  Popup::Show();
}

// One turn a second, in real time, so that a paused game still shows the purchase under way.
void LoadingAdsPopup::Update() {
  if (!_wheel) return;
  const float angle =
      -360.0f * float(engine::Time::unscaledTime() - std::floor(engine::Time::unscaledTime()));
  _wheel->SetLocalEulerAngles(glm::vec3(0, 0, angle));
}
