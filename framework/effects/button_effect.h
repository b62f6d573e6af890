// ButtonEffect: press feedback: a click sound, and a squeeze, tilt or shake of the button that springs back
// on release. A press on a button that does not take taps does nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"

class ButtonEffect : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
 public:
  std::function<void()> OnClick;
  engine::Ref<engine::Transform> rootAppear;  // what moves; this object when unset
  float scaleInit = 1;
  float hoverScale = 0.9f;
  float duration = 0.25f;
  engine::Ease ease = engine::Ease::OutBounce;
  bool _isScaler = true;
  glm::vec3 defaultSize{1};
  bool _isRotator = false;
  glm::vec3 defaultRotation{0};
  bool _isShaker = false;
  glm::vec3 defaultPosition{0};
  bool playSoundOnClick = true;
  std::string soundName;

  bool IsPressed() const { return isPressed_; }

  void OnEnable() override;
  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;
  void OnPointerEnter(engine::PointerEventData&) override {}
  void OnPointerExit(engine::PointerEventData&) override {}
  void Describe(engine::Fields& f) override;

 private:
  engine::Transform& Root() const { return rootAppear ? *rootAppear : transform(); }
  void KillOwnTweens();

  bool isPressed_ = false;
  engine::Tween scale_, rotate_, move_;
};
