// The popup layer drawn for real at phone size: a dimmed popup opening with its scale transition, a gold
// button with its shine mid-sweep, a speech line with a highlight, and a coin burst on its way to the coin
// counter. The frames are kept under build/shots/tests/ to be looked at beside the mock-ups. Skipped until
// the shipped atlases and font are in assets/.
#include <cmath>
#include <cstdlib>

#include "engine/assets/types.h"
#include "engine/register_types.h"
#include "engine/tween/runner.h"
#include "framework/effects/shine.h"
#include "framework/effects/spawn_image_builder.h"
#include "framework/effects/speech_bubble.h"
#include "framework/pool/pool_manager.h"
#include "framework/register_ui_types.h"
#include "framework/registry/main.h"
#include "framework/ui/popup_manager.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/log_capture.h"

namespace tests {
namespace {

// An image whose copies keep their sprite: the engine's Image names a field "type", which a copy reads as
// the component's type, so templates holding one cannot be copied yet.
class CoinIcon : public Image {
 public:
  void Describe(Fields& f) override {
    Graphic::Describe(f);  // NOLINT(bugprone-parent-virtual-call): past Image's own fields, on purpose
    // A copy carries over the fields described here, so without this line the coins cloned for the
    // burst would have no sprite.
    f("sprite", sprite);
  }
};

// Builds what a popup needs around the render fixture: registered types, a tween runner, the
// shipped assets, a camera, the pools, Main and a scaled canvas. The helpers then place nodes,
// pictures and labels by centre and size.
class PopupLook : public RenderFixture {
 protected:
  void SetUp() override {
    // The asset folder comes from the environment. An unset variable or either file missing skips
    // the test.
    const char* repository = std::getenv("TOZZLE_ASSETS");
    if (!repository || !std::filesystem::exists(std::filesystem::path(repository) / "atlases/atlas1.json") ||
        !std::filesystem::exists(std::filesystem::path(repository) / "Fonts/CherryBomb-Regular.otf")) {
      // Skipping returns from SetUp() at once but TearDown() still runs, so everything there must
      // cope with a runner that was never made.
      GTEST_SKIP() << "the shipped atlases and font are not in assets/ yet";
    }
    RegisterEngineTypes();
    RegisterFrameworkUiTypes();
    Types::Register<CoinIcon>("CoinIcon");
    // Main is shut down here as well as in TearDown(), so nothing an earlier test registered is
    // still in place when a new Main is added below.
    Main::Shutdown(ShutdownType::None);
    Open({540, 960});
    runner_ = std::make_unique<tween::Runner>(*world_);
    assets_.reset();  // first, so that the current assets never name a freed one
    assets_ = std::make_unique<Assets>(repository);
    RegisterRenderLoaders(*assets_);
    AddCamera(12, Color::FromHex(0xEDF0F7));
    world_->CreateObject("Pools").AddComponent<Zorv::PoolManager>();
    world_->CreateObject("Main").AddComponent<Main>();
    GameObject& canvas = CreateUiObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    canvas_ = &canvas.transform();
  }
  void TearDown() override {
    // The runner was built on the world, so it goes before the base class takes its own things
    // down.
    runner_.reset();
    Main::Shutdown(ShutdownType::None);
    RenderFixture::TearDown();
  }
  RectTransform& Place(Transform& parent, glm::vec2 centre, glm::vec2 size) {
    // CreateUiObject() gives its object a RectTransform, which is what makes this downcast valid.
    auto& r = static_cast<RectTransform&>(CreateUiObject("Node", &parent).transform());
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(centre);
    return r;
  }
  Ref<Image> Picture(Transform& parent, const std::string& sprite, glm::vec2 centre, glm::vec2 size) {
    Ref<Image> image = Place(parent, centre, size).gameObject().AddComponent<Image>();
    image->sprite = assets_->Load<Sprite>(sprite);
    // A sprite with a border is sliced so that its corners keep their shape when stretched. A
    // sprite that failed to load falls back to Simple without being dereferenced.
    image->type = image->sprite && image->sprite->hasBorder() ? ImageType::Sliced : ImageType::Simple;
    return image;
  }
  Ref<Text> Label(Transform& parent, const std::string& text, glm::vec2 centre, glm::vec2 size, int fontSize,
                  Color ink = Color::White()) {
    Ref<Text> label = Place(parent, centre, size).gameObject().AddComponent<Text>();
    label->font = assets_->Load<Font>("Fonts/CherryBomb-Regular");
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = ink;
    label->alignment = TextAnchor::MiddleCenter;
    // White text gets an outline and a shadow to stand out from the coloured art, while dark ink
    // on the light panel is drawn plain. The ink colour alone decides this, so passing white
    // explicitly has the same effect as the default.
    if (ink == Color::White()) {
      label->outlineWidth = 0.085f;
      label->outlineColor = Color::FromHex(0x27305A);
      label->shadowOffset = {0, -0.06f};
      label->shadowColor = Color::FromHex(0x27305A);
    }
    return label;
  }
  void Run(double seconds) {
    // Counts sixty frames to a second: 0.1 gives 6 and 0.55 gives 33. Rounding keeps a product
    // that lands just under a whole number from losing a frame.
    for (long i = 0; i < std::lround(seconds * 60); ++i) Frame();
  }

  LogCapture log_;
  std::unique_ptr<tween::Runner> runner_;
  Transform* canvas_ = nullptr;
};

TEST_F(PopupLook, APopupOpensOverTheDimWithAShiningButtonAndCoinsFlyToTheCounter) {
  Transform& hud = *canvas_;
  Picture(hud, "UI/Panel/Counter", {402, 892}, {244, 80});
  // Kept in a variable because the coin burst further down flies to this picture.
  Ref<Image> counterCoin = Picture(hud, "Icons/Coin", {310, 892}, {84, 84});
  Label(hud, "2480", {420, 890}, {150, 70}, 44);

  Ref<Zorv::PopupManager> manager =
      Place(hud, {0, 0}, {1080, 1920}).gameObject().AddComponent<Zorv::PopupManager>();
  RectTransform& root = Place(manager->transform(), {0, 0}, {1080, 1920});
  Ref<Image> dim = root.gameObject().AddComponent<Image>();
  dim->color = Color::FromHex(0x141838, 0.74f);
  Ref<Zorv::UITransition> transition = root.gameObject().AddComponent<Zorv::UITransition>();
  RectTransform& panel =
      static_cast<RectTransform&>(Picture(root, "UI/Panel/Popup", {0, 0}, {760, 640})->transform());
  // The transition works on the panel alone. The dim sits on the root, its parent, and so does not
  // scale along with it.
  transition->contentUI = &panel;
  transition->_openingTweenSettings = {Zorv::TransitionType::Scale, 0.3f, true, Ease::OutBack, 0.3f};
  Label(panel, "Level 27 complete", {0, 200}, {700, 80}, 48, Color::FromHex(0x27305A));
  // Left empty because the speech bubble writes into this text when it is shown.
  Ref<Text> words = Label(panel, "", {0, 70}, {680, 120}, 40, Color::FromHex(0x27305A));
  Ref<Zorv::SpeechBubble> bubble = words->gameObject().AddComponent<Zorv::SpeechBubble>();
  bubble->textArea = words;
  bubble->highlightColor = Color::FromHex(0xD81F36);
  RectTransform& button =
      static_cast<RectTransform&>(Picture(panel, "UI/Button/Gold", {0, -170}, {420, 130})->transform());
  Label(button, "Next level", {0, 6}, {380, 100}, 52);
  Ref<Shine> shine = button.gameObject().AddComponent<Shine>();
  shine->shineSpeed = 1.2f;
  shine->loop = true;
  shine->shineWaitTime = 0.4f;
  Ref<Zorv::Popup> popup = root.gameObject().AddComponent<Zorv::Popup>();
  // This popup does not come from a list the manager preloads, so it is tied to the manager by
  // hand, once its transition is set up.
  popup->Initialize(manager.get());

  // The template is given a RectTransform explicitly, which the cast on the next line depends on.
  engine::GameObject& coin = world_->CreateTemplateObject("Coin", nullptr, std::make_unique<RectTransform>());
  static_cast<RectTransform&>(coin.transform()).SetSizeDelta({64, 64});
  // CoinIcon rather than Image, since the effect makes its coins by copying this object.
  Ref<CoinIcon> coinImage = coin.AddComponent<CoinIcon>();
  coinImage->sprite = assets_->Load<Sprite>("Icons/Coin");
  Ref<UIMoveEffect> effect = CreateUiObject("CoinEffect", &hud).AddComponent<UIMoveEffect>();
  effect->iconClones = {coin};
  effect->canvas = hud.gameObject().GetComponent<Canvas>();
  effect->randomX = {-60, 60};
  effect->randomY = {-40, -70};
  effect->jumpPower = 120;
  // Gives the new components one frame before anything is shown.
  Frame();

  manager->Show(popup, true);
  bubble->Show("Tap the (red) car first", false);
  // Short enough that the picture catches the popup still opening. The full second after it lets
  // the opening finish before the coins start.
  Run(0.1);
  Keep(*Frame(), "popup_opening");
  Run(1.0);
  SpawnImageBuilder().SetStartTransform(button).SetEndPoint(counterCoin->transform()).BuildWithTransform();
  Run(0.55);
  std::shared_ptr<Texture> frame = Frame();
  Keep(*frame, "popup_open_coins");
  // A template that cannot be copied leaves this message, so its absence shows that the coins were
  // really cloned.
  EXPECT_FALSE(log_.Contains("cannot be copied"));
  // Waits for the highlight to be well across the button, but for 120 frames at most, so a shine
  // that never sweeps ends in the assertion below and not in an endless loop.
  for (int i = 0; i < 120 && !(shine->sweeping() && shine->shinePositon > 0.45f); ++i) Frame();
  ASSERT_TRUE(shine->sweeping());
  Keep(*Frame(), "popup_button_shine");
  EXPECT_NEAR(transition->canvasGroup()->alpha, 1, 1e-6f);
  // The message stays as it was passed in, parentheses included, whatever the text area displays.
  EXPECT_EQ(bubble->message, "Tap the (red) car first");
}

}  // namespace
}  // namespace tests
