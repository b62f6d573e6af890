// The shipped UI art on a 1080 x 1920 canvas: a HUD row and a popup, built from the atlases under the
// repository's assets, drawn offscreen and kept as a picture for a person to judge. Skipped until
// the atlases are there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace tests {
namespace {

using namespace engine;

// Nodes are placed by their distance from the canvas's top-left corner, so positions can be read
// straight off the kept picture. Picture and Label each put one graphic on a node that Place
// makes.
class ShippedArtLook : public RenderFixture {
 protected:
  void SetUp() override {
    const char* repository = std::getenv("TOZZLE_ASSETS");
    // The null test comes first because a path cannot be built from a null pointer. A skip in
    // SetUp also skips the test body, so canvas_ is not used while still null.
    if (!repository || !std::filesystem::exists(std::filesystem::path(repository) / "atlases/atlas0.json") ||
        !std::filesystem::exists(std::filesystem::path(repository) / "Fonts/CherryBomb-Regular.otf")) {
      GTEST_SKIP() << "the shipped atlases and font are not in assets/ yet";
    }
    Open({1080, 1920});
    // This replaces the fixture's assets with ones rooted at the repository, so the loaders are
    // registered on the new instance before anything loads through it.
    assets_ = std::make_unique<Assets>(repository);
    RegisterRenderLoaders(*assets_);
    AddCamera(12, Color::FromHex(0xEDF0F7));
    GameObject& canvas = CreateUiObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    canvas_ = &canvas.transform();
  }
  RectTransform& Place(Transform& parent, glm::vec2 centreFromTop, glm::vec2 size) {
    auto& r = static_cast<RectTransform&>(CreateUiObject("Node", &parent).transform());
    // Both anchors sit on the parent's top-left corner and y grows upwards, hence the minus below:
    // a centre of {70, 68} becomes the anchored position (70, -68).
    r.SetAnchors({0, 1}, {0, 1});
    r.SetSizeDelta(size);
    r.SetAnchoredPosition({centreFromTop.x, -centreFromTop.y});
    return r;
  }
  Ref<Image> Picture(Transform& parent, const std::string& sprite, glm::vec2 centre, glm::vec2 size) {
    Ref<Image> image = Place(parent, centre, size).gameObject().AddComponent<Image>();
    image->sprite = assets_->Load<Sprite>(sprite);
    // A bordered sprite is sliced to fill the whole size. One without a border, or a null one, is
    // drawn simple and keeps its proportions.
    image->type = image->sprite && image->sprite->hasBorder() ? ImageType::Sliced : ImageType::Simple;
    image->preserveAspect = image->type == ImageType::Simple;
    return image;
  }
  Ref<Text> Label(Transform& parent, const std::string& text, glm::vec2 centre, glm::vec2 size,
                  int fontSize) {
    Ref<Text> label = Place(parent, centre, size).gameObject().AddComponent<Text>();
    label->font = assets_->Load<Font>("Fonts/CherryBomb-Regular");
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = TextAnchor::MiddleCenter;
    label->outlineWidth = 0.085f;
    label->outlineColor = Color::FromHex(0x27305A);
    label->shadowOffset = {0, -0.06f};
    label->shadowColor = Color::FromHex(0x27305A);
    return label;
  }
  Transform* canvas_ = nullptr;
};

TEST_F(ShippedArtLook, AHudAndAPopupDrawFromTheAtlases) {
  Transform& hud = *canvas_;
  Picture(hud, "UI/Button/Blue", {70, 68}, {100, 100});
  Picture(hud, "Icons/Settings", {70, 64}, {64, 64});
  Picture(hud, "UI/Panel/Level", {540, 68}, {270, 88});
  Label(hud, "Level 27", {540, 64}, {250, 80}, 52);
  Picture(hud, "UI/Panel/Counter", {942, 68}, {244, 80});
  Picture(hud, "Icons/Coin", {850, 68}, {84, 84});
  Label(hud, "2480", {960, 66}, {150, 70}, 44);
  // Centres 230 apart under buttons 190 wide leave gaps of 40, and the row is centred on 540, half
  // the canvas width.
  const float shopX[] = {195, 425, 655, 885};
  const char* names[] = {"Shop", "VIP", "Sort", "Shuffle"};
  for (int i = 0; i < 4; ++i) {
    Picture(hud, i == 0 ? "UI/Button/Orange" : "UI/Button/Blue", {shopX[i], 1828}, {190, 120});
    Label(hud, names[i], {shopX[i], 1856}, {180, 50}, 34);
  }
  // The popup over a dim.
  Ref<Image> dim = Picture(hud, "UI/White", {540, 960}, {1080, 1920});
  // Overrides Picture's choice, since a dim that kept the sprite's proportions could leave parts
  // of the canvas uncovered.
  dim->type = ImageType::Simple;
  dim->preserveAspect = false;
  dim->color = Color::FromHex(0x141838, 0.74f);
  Picture(hud, "UI/Panel/Popup", {540, 900}, {760, 620});
  Picture(hud, "UI/Ribbon/Purple", {540, 620}, {520, 120});
  Label(hud, "Sort guests", {540, 612}, {460, 90}, 60);
  Picture(hud, "UI/Button/Close", {880, 630}, {90, 90});
  Ref<Text> hint = Label(hud, "Line up the queue to match your parked cars", {540, 880}, {600, 120}, 40);
  // Label's white-on-ink look is turned round here: ink letters without outline or shadow, to be
  // read on the cream page.
  hint->color = Color::FromHex(0x27305A);
  hint->outlineWidth = 0;
  hint->shadowColor = Color::Clear();
  Picture(hud, "UI/Button/Gold", {380, 1080}, {300, 120});
  Label(hud, "1500", {400, 1074}, {200, 80}, 48);
  Picture(hud, "UI/Button/Green", {700, 1080}, {300, 120});
  Label(hud, "Free", {700, 1074}, {200, 80}, 48);
  auto frame = Frame();
  Keep(*frame, "shipped_art_look");
  // Drawn over the dim: the popup's page is cream and its second button green.
  const Color32 page = frame->GetPixel32(540, 780);
  // Row 780 is bare page, between the ribbon's end at 680 and the hint's start at 820. A page
  // under the dim would be far darker.
  EXPECT_GT(page.r, 230);
  EXPECT_GT(page.g, 220);
  const Color32 green = frame->GetPixel32(620, 1100);
  EXPECT_GT(green.g, green.r + 40);
  // The scene holds 25 graphics, 15 pictures and 10 labels, so it stays within 12 calls only if
  // they share batches.
  EXPECT_LE(graphics_->lastFrame().drawCalls, 12);
}

}  // namespace
}  // namespace tests
