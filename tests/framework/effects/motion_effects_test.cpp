/*
 * Drives UI motion components such as button presses, a mover, blinders, a hold bar, a circular
 * layout and shines on a stepped test clock, then checks the scales, positions and events they
 * leave behind. A test builds boxes with Box, adds the component, sets its fields and advances
 * time with t.Step or t.RunFor before reading results. The fixture owns the input state, the UI
 * system and a sound manager, so keys can be queued and clicks counted from the recorded play
 * events.
 */
#include "framework/effects/motion_effects.h"

#include <cmath>
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "framework/effects/appearer.h"
#include "framework/effects/blinders.h"
#include "framework/effects/button_effect.h"
#include "framework/effects/hold_button_in_time.h"
#include "framework/effects/shine.h"
#include "framework/effects/ui_circular_layout_group.h"
#include "framework/utility/extensions.h"
#include "tests/framework/ui/ui_fixture.h"

namespace {

using engine::AudioEventKind;

class MotionTest : public tests::UiTest {
 protected:
  MotionTest() {
    input = std::make_unique<engine::InputState>(t.world());
    uiSystem = std::make_unique<engine::UiSystem>(t.world());
    Add<Zorv::PoolManager>("Pools");
    engine::GameObject& soundObject = *engine::GameObject::Create("Sound");
    // The object stays inactive until soundDataSO is set, so the manager has its data by the time
    // the object becomes active.
    soundObject.SetActive(false);
    soundObject.AddComponent<Zorv::SoundManager>()->soundDataSO =
        t.assets().LoadData<SoundData>("Data/Sounds");
    soundObject.SetActive(true);
    StartUi(std::make_unique<ListUIPopupSO>());
  }
  // The UI system goes before the input state, the reverse of the order in which the constructor
  // made them.
  ~MotionTest() override {
    uiSystem.reset();
    input.reset();
  }
  // Without a parent the box hangs under hud. The cast relies on CreateUiObject giving the object
  // a RectTransform as its transform.
  engine::RectTransform& Box(const std::string& name, glm::vec2 size, engine::Transform* parent = nullptr) {
    engine::GameObject& go = engine::CreateUiObject(name, parent ? parent : &hud->transform());
    auto& rect = static_cast<engine::RectTransform&>(go.transform());
    rect.SetSizeDelta(size);
    return rect;
  }
  // The count covers the play events recorded since the start of the test, so a later result that
  // is still 1 means no new click was played.
  size_t Clicks() {
    size_t n = 0;
    for (const auto& clip : t.sounds().Clips(AudioEventKind::Play)) n += clip == "ui_click";
    return n;
  }

  std::unique_ptr<engine::InputState> input;
  std::unique_ptr<engine::UiSystem> uiSystem;
};

// The pointer handlers are called directly, without going through the input state, so only the
// effect's own reaction is measured.
TEST_F(MotionTest, APressClicksAndSqueezesUnlessTheButtonTakesNoTaps) {
  engine::RectTransform& rect = Box("Play", {200, 100});
  engine::Ref<engine::Button> button = rect.gameObject().AddComponent<engine::Button>();
  engine::Ref<ButtonEffect> effect = rect.gameObject().AddComponent<ButtonEffect>();
  effect->soundName = "car_blocked";  // not used: every press clicks
  engine::PointerEventData data;
  effect->OnPointerDown(data);
  t.RunFor(0.5);
  EXPECT_EQ(Clicks(), 1u);
  EXPECT_TRUE(effect->IsPressed());
  EXPECT_NEAR(rect.localScale().x, 0.9f, 1e-3f);
  effect->OnPointerUp(data);
  t.RunFor(0.5);
  EXPECT_NEAR(rect.localScale().x, 1, 1e-3f);

  // With interactable off the same press has to leave the click count at 1, the pressed flag clear
  // and the scale at rest.
  button->interactable = false;
  effect->OnPointerDown(data);
  t.RunFor(0.5);
  EXPECT_EQ(Clicks(), 1u);
  EXPECT_FALSE(effect->IsPressed());
  EXPECT_NEAR(rect.localScale().x, 1, 1e-3f);
}

// A popup's transition or an appearance may run on the same object as a press or a hold.
TEST_F(MotionTest, PressAndHoldEffectsStopOnlyTheirOwnTweens) {
  engine::RectTransform& press = Box("Play", {200, 100});
  engine::Ref<ButtonEffect> effect = press.gameObject().AddComponent<ButtonEffect>();
  engine::RectTransform& held = Box("Hold", {100, 100});
  held.gameObject().AddComponent<Zorv::HoldButtonInTime>();
  int arrived = 0;
  // Each box gets a 0.4 s move before its press or hold begins. arrived reaches 2 only if neither
  // effect stops a tween that it did not start on its object.
  engine::tween::LocalMove(press, {0, 50, 0}, 0.4f).OnComplete([&] { ++arrived; });
  engine::tween::LocalMove(held, {0, 50, 0}, 0.4f).OnComplete([&] { ++arrived; });
  engine::PointerEventData data;
  effect->OnPointerDown(data);
  input->QueueKey(engine::Key::Escape, true);
  t.RunFor(0.1);
  // Letting go after 0.1 s cuts both effects short. The next 0.5 s covers the remaining 0.3 s of
  // the moves as well as the return to full scale.
  effect->OnPointerUp(data);
  input->QueueKey(engine::Key::Escape, false);
  t.RunFor(0.5);
  EXPECT_EQ(arrived, 2);
  EXPECT_NEAR(press.localScale().x, 1, 1e-3f) << "the press still squeezes and lets go";
  EXPECT_NEAR(held.localScale().x, 1, 1e-3f) << "the hold's last grow still runs to its end";
}

TEST_F(MotionTest, AMoverWithoutNegativesStaysOnOneSideOfItsStart) {
  engine::RectTransform& rect = Box("Bob", {10, 10});
  rect.SetLocalPosition({0, 0, 0});
  engine::Ref<Mover> mover = rect.gameObject().AddComponent<Mover>();
  mover->noNegatives = true;
  // lowest starts high and highest starts low, so a first sample between -1 and 1 replaces both. A
  // mover that never moved would leave highest at 0 and fail the last check.
  float lowest = 1;
  float highest = -1;
  for (int i = 0; i < 240; ++i) {
    t.Step();
    lowest = std::min(lowest, rect.localPosition().y);
    highest = std::max(highest, rect.localPosition().y);
  }
  EXPECT_GE(lowest, 0);
  EXPECT_GT(highest, 0.9f);
}

TEST_F(MotionTest, APulseWaitsForItsAppearerAndTheAppearerIgnoresTheTimeScale) {
  engine::RectTransform& rect = Box("Badge", {10, 10});
  // Both components are added while the object is inactive, so appearAfter is already 0.5 when
  // activation starts them. The pulse's delay then comes out at 0.8, which is 0.3 past the
  // appearer's wait.
  rect.gameObject().SetActive(false);
  engine::Ref<Appearer> appearer = rect.gameObject().AddComponent<Appearer>();
  appearer->appearAfter = 0.5f;
  engine::Ref<Pulsate> pulse = rect.gameObject().AddComponent<Pulsate>();
  rect.gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(pulse->currentDelay, 0.8f);
  EXPECT_FLOAT_EQ(rect.localScale().x, 0);
  // At 0.7 s the appearer's wait of 0.5 s is over while the pulse's delay of 0.8 s is not, so the
  // scale near 1 comes from the appearance alone.
  t.RunFor(0.7);
  EXPECT_NEAR(rect.localScale().x, 1, 0.15f) << "appeared";
  appearer->Hide();
  // At this scale game time hardly advances during the 30 steps, so reaching zero proves that
  // hiding runs on unscaled time.
  engine::Time::SetTimeScale(0.01f);
  for (int i = 0; i < 30; ++i) t.Step();
  EXPECT_FLOAT_EQ(rect.localScale().x, 0) << "hidden in half a second of real time";
  // The time scale is set through a static call rather than on the fixture, so the test puts it
  // back itself.
  engine::Time::SetTimeScale(1);
}

TEST_F(MotionTest, BlindersOpenAgainButCloseOnlyWhenOpen) {
  engine::RectTransform& rect = Box("Blinds", {100, 100});
  engine::RectTransform& left = Box("Left", {50, 100}, &rect);
  engine::RectTransform& right = Box("Right", {50, 100}, &rect);
  engine::Ref<Zorv::Blinders> blinders = rect.gameObject().AddComponent<Zorv::Blinders>();
  blinders->left = left;
  blinders->right = right;
  int opened = 0;
  int closed = 0;
  blinders->openCompleted.AddListener([&] { ++opened; });
  blinders->closeCompleted.AddListener([&] { ++closed; });
  // Nothing has called Open yet: the first opening comes by itself. A half scaled to 0 in x is
  // open, and one scaled to 1 is closed.
  t.RunFor(1);
  EXPECT_EQ(opened, 1) << "opened half a second after the start";
  EXPECT_NEAR(left.localScale().x, 0, 1e-3f);
  // Opening blinders that are already open still raises openCompleted, which takes the count to 2.
  blinders->Open();
  t.RunFor(0.5);
  EXPECT_EQ(opened, 2);
  blinders->Close();
  // The first call has already begun the closing, so this one is ignored; otherwise closed could
  // reach 2.
  blinders->Close();
  t.RunFor(0.5);
  EXPECT_EQ(closed, 1);
  EXPECT_NEAR(right.localScale().x, 1, 1e-3f);
}

TEST_F(MotionTest, HoldingEscapeFiresOnceAndLettingGoEmptiesTheBar) {
  engine::RectTransform& rect = Box("Hold", {100, 100});
  engine::RectTransform& bar = Box("Bar", {100, 10}, &rect);
  engine::Ref<Zorv::HoldButtonInTime> hold = rect.gameObject().AddComponent<Zorv::HoldButtonInTime>();
  hold->bar = bar;
  int fired = 0;
  hold->Completed.AddListener([&] { ++fired; });
  input->QueueKey(engine::Key::Escape, true);
  // The bar's x scale is the progress of the hold: half a second fills about half, so a full hold
  // takes about one second. The tolerance leaves room for a few frames.
  t.RunFor(0.5);
  EXPECT_NEAR(bar.localScale().x, 0.5f, 0.05f);
  // The key has now been down for 2 s, well past a full bar, and the event must still have come
  // just once.
  t.RunFor(1.5);
  EXPECT_EQ(fired, 1);
  input->QueueKey(engine::Key::Escape, false);
  // One step after the release is enough to empty the bar; it does not shrink gradually.
  t.Step();
  EXPECT_FLOAT_EQ(bar.localScale().x, 0);
  // A second hold of 1.5 s would be long enough to complete, so the unchanged count shows that the
  // component does not fire again.
  input->QueueKey(engine::Key::Escape, true);
  t.RunFor(1.5);
  EXPECT_EQ(fired, 1) << "it fires only once";
}

TEST_F(MotionTest, FourChildrenOfASquareCircleSitTopRightBottomLeft) {
  engine::RectTransform& rect = Box("Ring", {300, 300});
  rect.gameObject().AddComponent<UICircularLayoutGroupUI>();
  std::vector<engine::RectTransform*> kids;
  kids.reserve(4);
  for (int i = 0; i < 4; ++i) kids.push_back(&Box("Dot", {10, 10}, &rect));
  t.Step();
  // Half the ring's 300 gives 150; taking off 1 and then 30, half of a child's laid out width of
  // 60, leaves a radius of 119.
  const float r = 150 - 1 - 30;
  // Places follow the order of creation, clockwise from the top. The first child is expected at
  // (0, 119) and the second at (119, 0).
  const glm::vec2 expected[4] = {{0, r}, {r, 0}, {0, -r}, {-r, 0}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 p = kids[i]->localPosition();
    EXPECT_NEAR(p.x, expected[i].x, 0.5f) << i;
    EXPECT_NEAR(p.y, expected[i].y, 0.5f) << i;
    // The children were created 10 wide, so a width of 60 shows that the layout sizes them as well
    // as placing them.
    EXPECT_NEAR(kids[i]->rect().width, 60, 0.01f);
  }
}

TEST_F(MotionTest, AShineSweepsItsCountWithWaitsAndNotAtAllWithoutSpeed) {
  engine::RectTransform& rect = Box("Button", {300, 120});
  // idle keeps its default speed and must not sweep in any of the steps below.
  engine::Ref<Shine> idle = Box("Idle", {10, 10}).gameObject().AddComponent<Shine>();
  engine::Ref<Shine> shine = rect.gameObject().AddComponent<Shine>();
  shine->shineSpeed = 2;
  shine->shineRepeats = 2;
  shine->shineWaitTime = 0.25f;
  int sweeps = 0;
  bool before = false;
  for (int i = 0; i < 150; ++i) {
    t.Step();
    // A sweep is counted when sweeping turns from false to true, so false, true, true, false, true
    // makes 2. The wait between sweeps is what lets the flag drop; without it two sweeps could
    // look like one.
    if (shine->sweeping() && !before) ++sweeps;
    before = shine->sweeping();
    EXPECT_FALSE(idle->sweeping());
  }
  EXPECT_EQ(sweeps, 2);
  EXPECT_NEAR(shine->shinePositon, 1, 0.01f);
}

TEST_F(MotionTest, TheShineBandIsDrawnWithTheSpriteMaterial) {
  engine::RectTransform& rect = Box("Button", {300, 120});
  engine::Ref<Shine> shine = rect.gameObject().AddComponent<Shine>();
  engine::Material glint;
  shine->spriteMaterial = engine::Ref(&glint);
  shine->shineSpeed = 1;
  shine->loop = true;
  // The test never creates ShineFrame or ShineBand. The shine builds them itself, so frames have
  // to run before Find can reach the band.
  t.RunFrames(3);
  engine::Transform* band = rect.Find("ShineFrame/ShineBand");
  ASSERT_TRUE(band);
  engine::Ref<engine::Image> image = band->gameObject().GetComponent<engine::Image>();
  EXPECT_EQ(image->drawColor(1), shine->bandColor) << "a white material changes nothing";
  const engine::Color orange{1, 0.5f, 0, 1};
  // The drawn colour is the band colour multiplied by the material's main colour, so orange keeps
  // red, halves green and removes blue. No frame runs before the next check, so the image must
  // pick up the material's colour when it is asked.
  Extensions::SetColorMaterial(glint, engine::Material::kMainColor, orange);
  EXPECT_EQ(image->drawColor(1), shine->bandColor * orange);
}

}  // namespace

namespace {

TEST_F(MotionTest, AScrollingPictureMovesWithTheGameTime) {
  engine::RectTransform& rect = Box("Stripes", {100, 100});
  engine::Ref<engine::Image> image = rect.gameObject().AddComponent<engine::Image>();
  engine::Ref<ScrollMaterialUI> scroll = rect.gameObject().AddComponent<ScrollMaterialUI>();
  // Only the Y speed is set here; the 0.1 expected for X is the component's default.
  scroll->scrollSpeedY = 0.5f;
  t.RunFor(1);
  // The offset is speed times the clock's total game time, not the time since the component was
  // added. At a time of 1 the offsets would be 0.1 and 0.5.
  const float now = static_cast<float>(engine::Time::time());
  EXPECT_NEAR(image->textureOffset.x, 0.1f * now, 1e-4f);
  EXPECT_NEAR(image->textureOffset.y, 0.5f * now, 1e-4f);
}

}  // namespace
