// UITransition: how a popup opens and closes: a fade of the whole popup, a scale or a slide of its content,
// or no motion at all. Opening and closing each have their own settings. Starting a transition cuts off the
// one before without completing it, so the last call wins.
//
// Transitions run in real time: a popup opens at its pace even while the game's time scale is changed.
#pragma once

#include "engine/core/delegate.h"
#include "engine/core/enum_names.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Zorv {

ENGINE_ENUM(TransitionType, int, None, Fade, Scale, SlideRight, SlideLeft, SlideUp, SlideDown)

struct TweenSettings {
  TransitionType transition = TransitionType::None;
  float time = 0.25f;
  bool useEase = false;
  engine::Ease ease = engine::Ease::OutQuad;
  float initScale = 0;  // the start scale of a Scale opening
  bool useCustomCurve = false;
  engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  void Describe(engine::Fields& f);
};

class UITransition : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> contentUI;  // what Scale and the slides move; the own rectangle if unset
  TweenSettings _openingTweenSettings;
  TweenSettings _closingTweenSettings;

  // Fetches the group-opacity component and the rectangle of this object, adding the group when missing.
  void Initialize();
  // Start the transition; `onComplete` runs once when it has finished (at once for None).
  void PlayOpeningTransition(engine::Delegate<void()> onComplete);
  void PlayClosingTransition(engine::Delegate<void()> onComplete);

  engine::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }
  void Awake() override { Initialize(); }
  void Describe(engine::Fields& f) override;

 private:
  engine::RectTransform* TargetRectTransform() const;
  void ResetTransitionState();
  engine::Tween OpeningTween(const TweenSettings& s);
  engine::Tween ClosingTween(const TweenSettings& s);
  void ApplyTween(engine::Tween tween, const TweenSettings& s, engine::Delegate<void()> onComplete);
  void SetAnchoredPosition(glm::vec2 position);
  engine::Tween FadeTo(float alpha, float time);
  engine::Tween SlideTo(engine::tween::Axis axis, float to, float time);
  // Gives the popup a dark backdrop over its whole parent.
  void AddImageBlackFade();

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace Zorv
