#include "sdk/widgets/play_loading.h"

#include "engine/assets/fields.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "sdk/utility/screen_utils.h"

namespace Nerav {

void PlayLoading::Describe(engine::Fields& f) { f("typeTextLoading", typeTextLoading); }

std::string PlayLoading::GenDots(int n) {
  return n > 0 ? std::string(static_cast<size_t>(n), '.') : std::string();
}

// Tablets see the curtain's content a quarter larger.
void PlayLoading::OnEnable() {
  const auto& children = transform().children();
  if (children.empty()) return;
  const float scale = Utilities::ScreenUtils::IsTablet() ? 1.25f : 1.0f;
  children.front()->SetLocalScale({scale, scale, 0});
}

void PlayLoading::Start() {
  ShowText(typeTextLoading == TypeTextLoading::Percent ? "0" : "Loading" + GenDots(numDot_));
}

void PlayLoading::Update() {
  if (typeTextLoading != TypeTextLoading::Dot) return;
  timeCheck_ += engine::Time::deltaTime();
  if (timeCheck_ <= 1) return;
  numDot_ = numDot_ >= 3 ? 1 : numDot_ + 1;
  ShowText("Loading" + GenDots(numDot_));
  timeCheck_ = 0;
}

void PlayLoading::SetFill(float percent) {
  if (typeTextLoading == TypeTextLoading::Percent) ShowText(std::to_string(static_cast<int>(percent * 100)));
  fill_ = percent;
}

void PlayLoading::ShowText(std::string text) { text_ = std::move(text); }

}  // namespace Nerav
