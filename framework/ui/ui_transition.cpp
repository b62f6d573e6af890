/*
 * Animates a panel in and out by fading, scaling or sliding it. Both Play calls first put the
 * panel at rest, then build a tween from their settings and pass it to ApplyTween, which sets
 * timing and easing and reports the end to the caller. Fades act on the canvas group, the other
 * movements on the target rectangle. With no transition set, completion is reported before the
 * Play call returns.
 */
#include "framework/ui/ui_transition.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"

namespace Zorv {

using engine::Tween;
using engine::tween::Axis;

void TweenSettings::Describe(engine::Fields& f) {
  f("transition", transition)("time", time)("useEase", useEase)("ease", ease)("initScale", initScale);
  f("useCustomCurve", useCustomCurve)("curve", curve);
}

void UITransition::Describe(engine::Fields& f) {
  f("contentUI", contentUI)("_openingTweenSettings", _openingTweenSettings);
  f("_closingTweenSettings", _closingTweenSettings);
}

void UITransition::Initialize() {
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
  // The cast gives null on an object with a plain transform; fades still work there, while scaling
  // and sliding have nothing to move.
  _rectTransform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
}

engine::RectTransform* UITransition::TargetRectTransform() const {
  // The assigned content moves in place of the whole object, so a backdrop outside it stays still.
  if (contentUI) return contentUI.get();
  return _rectTransform.get();
}

void UITransition::ResetTransitionState() {
  // Lets a transition be played on a component that nobody has initialised yet.
  if (!_canvasGroup) Initialize();
  engine::RectTransform* target = TargetRectTransform();
  // A movement runs on the target and a fade on the group, so both are cleared; a tween left over
  // from an interrupted transition would go on writing over the new one.
  if (target) engine::tween::KillTweensOf(*target);
  engine::tween::KillTweensOf(*_canvasGroup);
  _canvasGroup->alpha = 1;
  if (!target) return;
  // Rest means scale 1 at anchored position (0, 0), whatever the template was laid out with, so a
  // sliding or scaling panel must be designed around that position.
  target->SetLocalScale(glm::vec3(1));
  target->SetAnchoredPosition({0, 0});
}

void UITransition::PlayOpeningTransition(engine::Delegate<void()> onComplete) {
  ResetTransitionState();
  const TweenSettings& s = _openingTweenSettings;
  if (s.transition == TransitionType::None) {
    onComplete();
    return;
  }
  ApplyTween(OpeningTween(s), s, std::move(onComplete));
}

void UITransition::PlayClosingTransition(engine::Delegate<void()> onComplete) {
  ResetTransitionState();
  const TweenSettings& s = _closingTweenSettings;
  if (s.transition == TransitionType::None) {
    onComplete();
    return;
  }
  ApplyTween(ClosingTween(s), s, std::move(onComplete));
}

// Puts the panel in its start state and returns the tween that brings it to rest; an empty tween
// means there is nothing to play. The slide names give the direction of travel: with a width of
// 800, SlideRight starts at x = -800 and moves to 0.
Tween UITransition::OpeningTween(const TweenSettings& s) {
  engine::RectTransform* target = TargetRectTransform();
  if (s.transition == TransitionType::Fade) {
    _canvasGroup->alpha = 0;
    return FadeTo(1, s.time);
  }
  if (!target) return {};
  const engine::Rect r = target->rect();
  switch (s.transition) {
    case TransitionType::Scale:
      target->SetLocalScale(glm::vec3(s.initScale));
      return engine::tween::Scale(*target, glm::vec3(1), s.time);
    case TransitionType::SlideRight:
      SetAnchoredPosition({-r.width, 0});
      return SlideTo(Axis::X, 0, s.time);
    case TransitionType::SlideLeft:
      SetAnchoredPosition({r.width, 0});
      return SlideTo(Axis::X, 0, s.time);
    case TransitionType::SlideUp:
      SetAnchoredPosition({0, -r.height});
      return SlideTo(Axis::Y, 0, s.time);
    case TransitionType::SlideDown:
      SetAnchoredPosition({0, r.height});
      return SlideTo(Axis::Y, 0, s.time);
    default:
      return {};
  }
}

// Starts from the rest state that ResetTransitionState has just set, so no start values are
// written. Slides carry on in the same direction as on opening: with a width of 800, SlideRight
// goes from 0 to 800. Scale shrinks to 0 and does not use initScale.
Tween UITransition::ClosingTween(const TweenSettings& s) {
  engine::RectTransform* target = TargetRectTransform();
  if (s.transition == TransitionType::Fade) return FadeTo(0, s.time);
  if (!target) return {};
  const engine::Rect r = target->rect();
  switch (s.transition) {
    case TransitionType::Scale:
      return engine::tween::Scale(*target, glm::vec3(0), s.time);
    case TransitionType::SlideRight:
      return SlideTo(Axis::X, r.width, s.time);
    case TransitionType::SlideLeft:
      return SlideTo(Axis::X, -r.width, s.time);
    case TransitionType::SlideUp:
      return SlideTo(Axis::Y, r.height, s.time);
    case TransitionType::SlideDown:
      return SlideTo(Axis::Y, -r.height, s.time);
    default:
      return {};
  }
}

// An unknown transition makes no tween: nothing starts and nothing completes. A known one on an object that
// is no UI rectangle has nothing to move: it is reported and completes at once, so the popup still opens.
void UITransition::ApplyTween(Tween tween, const TweenSettings& s, engine::Delegate<void()> onComplete) {
  const bool known = static_cast<int>(s.transition) >= 0 && static_cast<int>(s.transition) <= 6;
  // A fade on such an object has an active tween and so passes this test and plays normally.
  if (!tween.IsActive() && known && !TargetRectTransform()) {
    engine::log::Error("UITransition on {}: no UI rectangle to move", gameObject().name());
    onComplete();
    return;
  }
  if (!tween.IsActive()) return;
  // Runs on unscaled time, so popups still open and close while the game's time scale is 0.
  tween.SetUpdate(true);
  // useEase wins when both flags are set; with neither, the movement is linear.
  if (s.useEase) {
    tween.SetEase(s.ease);
  } else if (s.useCustomCurve) {
    tween.SetEase(s.curve);
  } else {
    tween.SetEase(engine::Ease::Linear);
  }
  tween.OnComplete(engine::Delegate<void()>::Bind(*this, [this, onComplete = std::move(onComplete)] {
    // Reset comes before the callback, which may start another transition or destroy the popup;
    // resetting afterwards would kill the new tweens. After a closing, the panel is briefly back
    // at rest, but OnClosed switches it off within this same call.
    ResetTransitionState();
    onComplete();
  }));
}

void UITransition::SetAnchoredPosition(glm::vec2 position) {
  if (engine::RectTransform* target = TargetRectTransform()) target->SetAnchoredPosition(position);
}

Tween UITransition::FadeTo(float alpha, float time) {
  // The accessors are bound to the group, the same object whose tweens ResetTransitionState kills.
  engine::CanvasGroup* group = _canvasGroup.get();
  return engine::tween::Fade(
      engine::Delegate<float()>::Bind(*group, [group] { return group->alpha; }),
      engine::Delegate<void(float)>::Bind(*group, [group](float a) { group->alpha = a; }), alpha, time);
}

Tween UITransition::SlideTo(Axis axis, float to, float time) {
  // Needs a target: both callers return before this point when there is none.
  engine::RectTransform* target = TargetRectTransform();
  return engine::tween::ToAxis(
      engine::Delegate<glm::vec2()>::Bind(*target, [target] { return target->anchoredPosition(); }),
      engine::Delegate<void(glm::vec2)>::Bind(*target,
                                              [target](glm::vec2 p) { target->SetAnchoredPosition(p); }),
      axis, to, time);
}

void UITransition::AddImageBlackFade() {
  engine::Ref<engine::Image> image = GetComponent<engine::Image>();
  if (!image) image = gameObject().AddComponent<engine::Image>();
  image->color = engine::Color{0, 0, 0, 0.9f};
  // Stretches the component's own rectangle, not contentUI, over its parent: anchors at opposite
  // corners with no size difference. Before Initialize there is no rectangle, and only the colour
  // is set.
  if (!_rectTransform) return;
  _rectTransform->SetAnchors({0, 0}, {1, 1});
  _rectTransform->SetSizeDelta({0, 0});
}

}  // namespace Zorv
