/*
 * Plays opening and closing transitions on a 600 x 800 UI object and samples opacity, scale or
 * position while they run. Open and Close set the kind and start the transition, and their
 * callbacks count completions in opened and closed. Tests then advance the engine's clock: about
 * half the default duration to sample the middle, and well past it to see the end state. Settings
 * not touched by a test keep their defaults.
 */
#include "framework/ui/ui_transition.h"

#include "engine/scene/world.h"
#include "tests/framework/ui/ui_fixture.h"

namespace {

using Zorv::TransitionType;

class TransitionTest : public tests::UiTest {
 protected:
  // The group is looked up after the transition is added, because adding the transition is what
  // puts a CanvasGroup on the object.
  TransitionTest() {
    engine::GameObject& go = engine::CreateUiObject("Popup");
    rect = static_cast<engine::RectTransform*>(&go.transform());
    rect->SetSizeDelta({600, 800});
    move = go.AddComponent<Zorv::UITransition>();
    group = go.GetComponent<engine::CanvasGroup>();
  }
  void Open(TransitionType type) {
    move->_openingTweenSettings.transition = type;
    move->PlayOpeningTransition([this] { ++opened; });
  }
  void Close(TransitionType type) {
    move->_closingTweenSettings.transition = type;
    move->PlayClosingTransition([this] { ++closed; });
  }

  engine::RectTransform* rect = nullptr;
  engine::Ref<Zorv::UITransition> move;
  engine::Ref<engine::CanvasGroup> group;
  int opened = 0;
  int closed = 0;
};

TEST_F(TransitionTest, AFadeRunsLinearlyInRealTimeAndCompletesOnce) {
  ASSERT_TRUE(group) << "the transition brings its group opacity";
  move->_openingTweenSettings.ease = engine::Ease::OutBounce;  // not used: useEase is off
  // With the time scale at 0, scaled time stands still, so the fade can advance only on unscaled
  // time. The scale is global and is set back to 1 at the end of the test.
  engine::Time::SetTimeScale(0);
  Open(TransitionType::Fade);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  t.Step(0.001);
  t.RunFor(0.125);
  EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
  EXPECT_EQ(opened, 0);
  // 0.126 s gave about half opacity, so the default fade lasts about 0.25 s; the total of 0.326 s
  // lies past its end.
  t.RunFor(0.2);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_EQ(opened, 1);
  engine::Time::SetTimeScale(1);
}

TEST_F(TransitionTest, EaseWinsOverACurveAndACurveOverLinear) {
  move->_openingTweenSettings.useCustomCurve = true;
  move->_openingTweenSettings.curve = engine::AnimationCurve::Linear(0, 0, 1, 0.2f);  // a fifth of the way
  Open(TransitionType::Fade);
  t.Step(0.001);
  t.RunFor(0.125);
  // At half time the curve yields 0.5 * 0.2 = 0.1, where a linear fade would be at 0.5.
  EXPECT_NEAR(group->alpha, 0.1f, 0.02f) << "the curve shaped it";
  t.RunFor(0.3);
  // useCustomCurve stays on, so both shapes are requested and the result shows which one wins:
  // out-quad gives 1 - (1 - 0.5)^2 = 0.75, the curve 0.1.
  move->_openingTweenSettings.useEase = true;
  move->_openingTweenSettings.ease = engine::Ease::OutQuad;
  Open(TransitionType::Fade);
  t.Step(0.001);
  t.RunFor(0.125);
  EXPECT_NEAR(group->alpha, 0.75f, 0.05f) << "out-quad is three quarters there at half time";
}

TEST_F(TransitionTest, ScaleGrowsFromInitScaleAndAClosedScaleIsResetAtTheEnd) {
  move->_openingTweenSettings.initScale = 0;
  Open(TransitionType::Scale);
  EXPECT_FLOAT_EQ(rect->localScale().x, 0);
  t.RunFor(0.4);
  EXPECT_FLOAT_EQ(rect->localScale().x, 1);
  Close(TransitionType::Scale);
  t.Step(0.001);
  t.RunFor(0.125);
  EXPECT_NEAR(rect->localScale().x, 0.5f, 0.05f);
  t.RunFor(0.2);
  EXPECT_EQ(closed, 1);
  // The shrink was heading for 0, as the half-way value of 0.5 shows. Full size here comes from
  // the reset after the closing, without which the object would stay invisibly small.
  EXPECT_FLOAT_EQ(rect->localScale().x, 1);
}

TEST_F(TransitionTest, SlidesMoveOnlyTheContentFromTheirSide) {
  engine::GameObject& inner = engine::CreateUiObject("Content", rect);
  auto* content = static_cast<engine::RectTransform*>(&inner.transform());
  // Differs from the outer 600 x 800, so the start offsets of 500 and 700 show that the content's
  // own size is measured.
  content->SetSizeDelta({500, 700});
  move->contentUI = content;
  struct Case {
    TransitionType type;
    glm::vec2 start;
  };
  // The name gives the direction of travel: SlideRight starts one content width to the left, at
  // -500, and moves right to 0.
  for (const Case& c :
       {Case{TransitionType::SlideRight, {-500, 0}}, Case{TransitionType::SlideLeft, {500, 0}},
        Case{TransitionType::SlideUp, {0, -700}}, Case{TransitionType::SlideDown, {0, 700}}}) {
    Open(c.type);
    EXPECT_EQ(content->anchoredPosition(), c.start) << engine::EnumName(c.type);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0));
    t.RunFor(0.4);
    EXPECT_EQ(content->anchoredPosition(), glm::vec2(0));
  }
  // Closing keeps the same direction, from 0 towards +500, so it passes 250 at half time.
  move->_closingTweenSettings.transition = TransitionType::SlideRight;
  move->PlayClosingTransition([] {});
  t.Step(0.001);
  t.RunFor(0.125);
  EXPECT_NEAR(content->anchoredPosition().x, 250, 25) << "it leaves to the right";
}

TEST_F(TransitionTest, TheLastCallWinsAndAnUnknownKindNeverCompletes) {
  Open(TransitionType::Fade);
  t.RunFor(0.1);
  Close(TransitionType::Fade);
  t.RunFor(0.5);
  EXPECT_EQ(opened, 0) << "the cut-off opening never completes";
  EXPECT_EQ(closed, 1);
  // No enumerator has this value. The callback is dropped, so a caller waiting for it would wait
  // forever.
  Open(static_cast<TransitionType>(9));
  t.RunFor(0.5);
  EXPECT_EQ(opened, 0);
  Open(TransitionType::None);
  EXPECT_EQ(opened, 1) << "None completes at once";
}

}  // namespace

namespace {

TEST_F(TransitionTest, WithoutARectangleOnlyTheFadeMovesAndTheRestCompletesAtOnce) {
  // Create makes an object with a plain transform, unlike CreateUiObject, so scale and slide have
  // nothing to work on. The callback still runs within the call, and no caller is left waiting.
  engine::GameObject& plain = *engine::GameObject::Create("Plain");
  engine::Ref<Zorv::UITransition> bare = plain.AddComponent<Zorv::UITransition>();
  int done = 0;
  bare->_openingTweenSettings.transition = TransitionType::Scale;
  bare->PlayOpeningTransition([&done] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(t.log().Contains("UITransition on Plain: no UI rectangle to move"));
  // A fade needs only the CanvasGroup, so it runs its normal course here: opacity drops to 0 at
  // once and completion comes after the duration.
  bare->_openingTweenSettings.transition = TransitionType::Fade;
  bare->PlayOpeningTransition([&done] { ++done; });
  EXPECT_FLOAT_EQ(bare->canvasGroup()->alpha, 0);
  t.RunFor(0.4);
  EXPECT_EQ(done, 2);
}

}  // namespace
