/*
 * Builds the test ad, store sheet and banner strips as UI objects in code, then refreshes them
 * each frame from a TestAdScreen snapshot. Make sets up the canvas and calls Build, which creates
 * both panels hidden and wires their buttons. A button only tells the local mediation or billing
 * what was pressed; the panels change when LateUpdate next reads the services' state. Strips are
 * created when first needed and reused afterwards.
 */
#include "sdk/local/test_ad_overlay.h"

#include "engine/assets/assets.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/local/local_services.h"
#include "sdk/local/test_ad_screen.h"

namespace Nerav {
namespace {

using engine::Color;

const Color kDim = Color::FromHex(0x141838, 0.74f);
const Color kInk = Color::FromHex(0x27305A);
const Color kBlue = Color::FromHex(0x2F8BF0);
const Color kGreen = Color::FromHex(0x3FBE2E);
const Color kStrip = Color::FromHex(0x4A4D58);

// The cast is unchecked, so pass only objects whose transform is a RectTransform, such as those
// made by CreateUiObject.
engine::RectTransform& Rect(engine::GameObject& go) {
  return static_cast<engine::RectTransform&>(go.transform());
}

// A rectangle of the colour, or of the shipped nine-slice art when a sprite is named.
engine::Ref<engine::Image> Box(engine::Transform& parent, const char* name, glm::vec2 at, glm::vec2 size,
                               Color color, const char* sprite = nullptr) {
  engine::GameObject& go = engine::CreateUiObject(name, &parent);
  Rect(go).SetSizeDelta(size);
  Rect(go).SetAnchoredPosition(at);
  engine::Ref<engine::Image> image = go.AddComponent<engine::Image>();
  image->color = color;
  if (sprite) {
    image->sprite = engine::Assets::Current().Load<engine::Sprite>(sprite);
    image->type = engine::ImageType::Sliced;
  }
  return image;
}

}  // namespace

// The overlay keeps a plain pointer to services, which must outlive it. The pointer has to be set
// before the first LateUpdate, which uses it without a null check.
engine::Ref<TestAdOverlay> TestAdOverlay::Make(LocalServices& services) {
  engine::GameObject& root = engine::CreateUiObject("TestAdOverlay");
  engine::DontDestroyOnLoad(root);
  engine::Ref<engine::Canvas> canvas = root.AddComponent<engine::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  engine::Ref<engine::CanvasScaler> scaler = root.AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  // Like the game's canvas: the whole reference fits, so the card keeps its margins on a tall phone too.
  scaler->screenMatchMode = engine::ScreenMatchMode::Expand;
  engine::Ref<TestAdOverlay> overlay = root.AddComponent<TestAdOverlay>();
  overlay->services_ = &services;
  overlay->Build();
  return overlay;
}

engine::Ref<engine::Text> TestAdOverlay::MakeText(engine::Transform& parent, glm::vec2 at, glm::vec2 size,
                                                  int fontSize, Color color) {
  engine::GameObject& go = engine::CreateUiObject("Text", &parent);
  Rect(go).SetSizeDelta(size);
  Rect(go).SetAnchoredPosition(at);
  engine::Ref<engine::Text> text = go.AddComponent<engine::Text>();
  text->font = engine::Assets::Current().Load<engine::Font>("Fonts/CherryBomb-Regular");
  text->fontSize = fontSize;
  text->color = color;
  text->alignment = engine::TextAnchor::MiddleCenter;
  // Labels lie on top of button faces and must not take the tap meant for the button.
  text->raycastTarget = false;
  // White doubles as the style switch: white text gets a dark outline and shadow, while
  // ink-coloured text stays plain. A slightly different white would lose both.
  if (color == Color::White()) {
    text->outlineWidth = 0.085f;
    text->outlineColor = kInk;
    text->shadowOffset = {0, -0.06f};
    text->shadowColor = kInk;
  }
  return text;
}

// The colour only selects the art, green for kGreen and blue for anything else; the image itself
// is given white. The text object comes back through label so that LateUpdate can change its
// wording.
engine::Ref<engine::Button> TestAdOverlay::MakeButton(engine::Transform& parent, glm::vec2 at, glm::vec2 size,
                                                      Color color, engine::Ref<engine::Text>& label) {
  engine::Ref<engine::Image> face =
      Box(parent, "Button", at, size, Color::White(), color == kGreen ? "UI/Button/Green" : "UI/Button/Blue");
  label = MakeText(face->transform(), {0, 8}, size, 56, Color::White());
  return face->gameObject().AddComponent<engine::Button>();
}

// Positions count from the parent's centre with y upwards. The card is 1100 high, so y 550 is its
// top edge and the badge straddles it, half above and half below. With two buttons, the primary
// spans -325 to -175 and the secondary -495 to -365, which leaves 40 units between them and 55
// below.
TestAdOverlay::Panel TestAdOverlay::MakePanel(const char* name, bool twoButtons) {
  Panel panel;
  engine::GameObject& root = engine::CreateUiObject(name, &transform());
  Rect(root).Stretch();
  panel.root = root;
  engine::Ref<engine::Image> dim = root.AddComponent<engine::Image>();  // takes every tap meant for the game
  dim->color = kDim;
  engine::Ref<engine::Image> card =
      Box(root.transform(), "Card", {0, 0}, {900, 1100}, Color::White(), "UI/Panel/Popup");
  engine::Transform& c = card->transform();
  engine::Ref<engine::Image> badge =
      Box(c, "Badge", {0, 550}, {480, 130}, Color::White(), "UI/Panel/CardGold");
  panel.title = MakeText(badge->transform(), {0, 4}, {480, 130}, 64, Color::White());
  panel.line1 = MakeText(c, {0, 280}, {820, 120}, 72, kInk);
  panel.line2 = MakeText(c, {0, 100}, {820, 180}, 56, kInk);
  panel.line3 = MakeText(c, {0, -80}, {820, 120}, 40, kInk);
  // A panel with one button leaves secondary and secondaryLabel unset, so only code dealing with
  // the sheet may use them.
  if (twoButtons) {
    panel.primary = MakeButton(c, {0, -250}, {640, 150}, kGreen, panel.primaryLabel);
    panel.secondary = MakeButton(c, {0, -430}, {640, 130}, kBlue, panel.secondaryLabel);
  } else {
    panel.primary = MakeButton(c, {0, -400}, {640, 150}, kBlue, panel.primaryLabel);
  }
  // Hidden until LateUpdate finds something to show, so an empty panel neither appears nor blocks
  // the game.
  root.SetActive(false);
  return panel;
}

// The handlers look the service up through services_ at the moment of the click and leave the
// panels alone; hiding a panel here as well would give its visibility a second owner beside
// LateUpdate.
void TestAdOverlay::Build() {
  ad_ = MakePanel("TestAd", false);
  ad_.primary->onClick.Add(
      engine::Delegate<void()>::Bind(*this, [this] { services_->localMediation().CloseShowing(); }));
  sheet_ = MakePanel("StoreSheet", true);
  sheet_.primary->onClick.Add(
      engine::Delegate<void()>::Bind(*this, [this] { services_->localBilling().ConfirmSheet(); }));
  sheet_.secondary->onClick.Add(
      engine::Delegate<void()>::Bind(*this, [this] { services_->localBilling().CancelSheet(); }));
}

// The size and the empty label are only a start, as LateUpdate sets both for every strip it shows.
// LateUpdate finds the label as the strip's first child, so nothing may be put before it.
engine::Ref<engine::GameObject> TestAdOverlay::MakeStrip() {
  engine::Ref<engine::Image> strip =
      Box(transform(), "TestBanner", {0, 0}, {1080, 150}, kStrip, "UI/Panel/AdSlot");
  strip->raycastTarget = true;  // a tap on the ad is the ad's, not the game's
  MakeText(strip->transform(), {0, 0}, {1000, 140}, 44, Color::White());
  strip->transform().SetSiblingIndex(0);  // behind the full-screen panels
  return strip->gameObject();
}

void TestAdOverlay::LateUpdate() {
  const engine::Rect canvas = static_cast<engine::RectTransform&>(transform()).rect();
  const float scale = GetComponent<engine::Canvas>()->scaleFactor;
  // A scale of zero or less is replaced by 1, so the banner height is never worked out from an
  // unusable scale.
  const float bannerHeight = AdsManager::GetBannerHeight(AdUnitSize::Adaptive, scale > 0 ? scale : 1, true);
  const TestAdScreen screen =
      TestAdScreen::Of(services_->localMediation(), services_->localBilling(), canvas.size(), bannerHeight);

  // Visibility follows the optional every frame, and the texts are written only while it holds a
  // value. The sheet below works the same way.
  ad_.root->SetActive(screen.fullscreen.has_value());
  if (screen.fullscreen) {
    ad_.title->SetText(screen.fullscreen->badge);
    ad_.line1->SetText(screen.fullscreen->title);
    // The countdown is empty for every format but the rewarded one, which is when the thanks are
    // shown instead.
    ad_.line2->SetText(screen.fullscreen->countdown.empty() ? "Thanks for watching"
                                                            : screen.fullscreen->countdown);
    ad_.line3->SetText("A local test ad: nothing leaves this device");
    ad_.primaryLabel->SetText(screen.fullscreen->close);
  }
  sheet_.root->SetActive(screen.sheet.has_value());
  if (screen.sheet) {
    sheet_.title->SetText("TEST STORE");
    sheet_.line1->SetText(screen.sheet->title);
    sheet_.line2->SetText(screen.sheet->price);
    sheet_.line3->SetText(screen.sheet->notice);
    sheet_.primaryLabel->SetText(screen.sheet->confirm);
    sheet_.secondaryLabel->SetText(screen.sheet->cancel);
  }
  while (strips_.size() < screen.strips.size()) strips_.push_back(MakeStrip());
  // The pool grows to the largest number of strips seen and never shrinks; surplus strips are
  // hidden. A strip is tied to an index, not to an ad unit, so it may be a banner in one frame and
  // an MREC in the next. That is why label, size and position are all written again each time.
  for (size_t i = 0; i < strips_.size(); ++i) {
    const bool shown = i < screen.strips.size();
    strips_[i]->SetActive(shown);
    if (!shown) continue;
    const TestAdScreen::Box& b = screen.strips[i].box;
    engine::RectTransform& r = Rect(*strips_[i]);
    r.SetSizeDelta({b.width, b.height});
    // Converts the box's bottom-left corner into a centre measured from the canvas centre. On a
    // 1080 x 1920 canvas, a 1080 x 150 banner at (0, 0) lands at x = 0 + 540 - 540 = 0 and y = 0 +
    // 75 - 960 = -885.
    r.SetAnchoredPosition({b.x + b.width / 2 - canvas.width / 2, b.y + b.height / 2 - canvas.height / 2});
    strips_[i]->transform().children().front()->gameObject().GetComponent<engine::Text>()->SetText(
        "TEST AD  " + screen.strips[i].label);
    // The label takes the size of the box so that its centred text stays in the middle of a banner
    // and an MREC alike.
    static_cast<engine::RectTransform*>(strips_[i]->transform().children().front())
        ->SetSizeDelta({b.width, b.height});
  }
}

}  // namespace Nerav
