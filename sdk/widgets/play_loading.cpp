/*
 * Shows how far a load has come as a bar and a text. SetFill drives the bar, and in Percent mode
 * the text as well; in Dot mode Update moves the text on its own clock, whatever the progress is.
 * Both write through ShowText, which keeps the words even when no label is there to show them. A
 * curtain without a bar builds a plain one in Awake, and standardBarWidth_ above zero then tells
 * SetFill to size that bar itself.
 */
#include "sdk/widgets/play_loading.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/render/font.h"
#include "engine/render/graphics.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "sdk/utility/screen_utils.h"

namespace Nerav {

void PlayLoading::Describe(engine::Fields& f) {
  f("typeTextLoading", typeTextLoading)("progressSlider", progressSlider)("txtLoading", txtLoading);
}

void PlayLoading::Awake() {
  // Only the bar is looked at: a curtain that has its own keeps all its art, and a run without
  // graphics builds nothing, so every later use of the bar or the label must allow for none.
  if (!progressSlider && engine::Graphics::Current()) BuildStandardCurtain();
}

void PlayLoading::BuildStandardCurtain() {
  using engine::Color;
  engine::GameObject& root = engine::CreateUiObject("CurtainCanvas", &transform());
  engine::Ref<engine::Canvas> canvas = root.AddComponent<engine::Canvas>();
  canvas->sortingOrder = 29000;  // above the game, below the test ads it waits for
  root.AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
  auto box = [](engine::Transform& parent, glm::vec2 at, glm::vec2 size, Color color) {
    engine::GameObject& go = engine::CreateUiObject("Box", &parent);
    auto& rect = static_cast<engine::RectTransform&>(go.transform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    engine::Ref<engine::Image> image = go.AddComponent<engine::Image>();
    image->color = color;
    return image;
  };
  engine::Ref<engine::Image> dim = box(root.transform(), {0, 0}, {0, 0}, Color::FromHex(0x141838, 0.9f));
  static_cast<engine::RectTransform&>(dim->transform()).Stretch();  // and it takes every tap
  box(root.transform(), {0, -120}, {760, 56}, Color::FromHex(0x27305A));
  progressSlider = box(root.transform(), {-370, -120}, {0, 38}, Color::FromHex(0x8FE84E));
  // With the pivot on its left edge the bar stays at x = -370 and grows to the right. At the full
  // 740 it ends at 370, which leaves 10 units of the 760 wide backing free on either side.
  static_cast<engine::RectTransform&>(progressSlider->transform()).SetPivot({0, 0.5f});
  progressSlider->type = engine::ImageType::Filled;
  progressSlider->fillMethod = engine::FillMethod::Horizontal;
  progressSlider->fillAmount = 0;
  standardBarWidth_ = 740;
  engine::GameObject& label = engine::CreateUiObject("Loading", &root.transform());
  static_cast<engine::RectTransform&>(label.transform()).SetSizeDelta({760, 120});
  static_cast<engine::RectTransform&>(label.transform()).SetAnchoredPosition({0, 20});
  txtLoading = label.AddComponent<engine::Text>();
  txtLoading->font = engine::Assets::Current().Load<engine::Font>("Fonts/CherryBomb-Regular");
  txtLoading->fontSize = 72;
  txtLoading->alignment = engine::TextAnchor::MiddleCenter;
  txtLoading->outlineWidth = 0.085f;
  txtLoading->outlineColor = Color::FromHex(0x27305A);
}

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
  // The count runs 1, 2, 3, 1; since numDot_ begins at 3, the text Start shows has three dots and
  // the first change drops to one.
  numDot_ = numDot_ >= 3 ? 1 : numDot_ + 1;
  ShowText("Loading" + GenDots(numDot_));
  timeCheck_ = 0;
}

void PlayLoading::SetFill(float percent) {
  // The cast cuts the fraction off, so 0.999 shows as 99 and 100 appears only once the progress is
  // full.
  if (typeTextLoading == TypeTextLoading::Percent) ShowText(std::to_string(static_cast<int>(percent * 100)));
  fill_ = percent;
  if (!progressSlider) return;
  progressSlider->fillAmount = percent;
  // The standard bar is a plain rectangle, which shows its progress by its width.
  if (standardBarWidth_ > 0) {
    // Half way, 740 * 0.5 gives a width of 370 and the right end stands at x = 0.
    static_cast<engine::RectTransform&>(progressSlider->transform())
        .SetSizeDelta({standardBarWidth_ * percent, 38});
  }
}

void PlayLoading::ShowText(std::string text) {
  text_ = std::move(text);
  if (txtLoading) txtLoading->SetText(text_);
}

}  // namespace Nerav
