#include "framework/effects/button_effect.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "framework/registry/main.h"
#include "framework/sound/sound_manager.h"

void ButtonEffect::Describe(engine::Fields& f) {
  f("rootAppear", rootAppear)("scaleInit", scaleInit)("hoverScale", hoverScale)("duration", duration)("ease",
                                                                                                      ease);
  f("_isScaler", _isScaler)("_isRotator", _isRotator)("_isShaker", _isShaker);
  f("playSoundOnClick", playSoundOnClick)("soundName", soundName);
}

void ButtonEffect::OnEnable() {
  defaultSize = glm::vec3(1);
  defaultRotation = glm::vec3(0);
  defaultPosition = transform().localPosition();
}

// Presses answer at once whatever the game's time scale, so the motion runs in real time.
void ButtonEffect::OnPointerDown(engine::PointerEventData&) {
  if (engine::Ref<engine::Button> button = GetComponent<engine::Button>();
      button && !button->IsInteractable()) {
    return;
  }
  if (engine::Ref<Zorv::SoundManager> sound = Main::Sound()) sound->Play("ui_click", /*loop=*/false);
  engine::Transform& root = Root();
  KillOwnTweens();  // a quick second press starts from where the first left it
  if (_isScaler)
    scale_ = engine::tween::Scale(root, defaultSize * hoverScale, duration).SetEase(ease).SetUpdate(true);
  if (_isRotator) {
    rotate_ = engine::tween::LocalRotate(root, defaultRotation + glm::vec3(0, 0, 10), duration)
                  .SetEase(ease)
                  .SetUpdate(true);
  }
  if (_isShaker) move_ = engine::tween::ShakePosition(root, duration, /*strength=*/10.0f).SetUpdate(true);
  isPressed_ = true;
}

void ButtonEffect::OnPointerUp(engine::PointerEventData&) {
  engine::Transform& root = Root();
  KillOwnTweens();
  if (_isScaler) scale_ = engine::tween::Scale(root, defaultSize, duration).SetEase(ease).SetUpdate(true);
  if (_isRotator)
    rotate_ = engine::tween::LocalRotate(root, defaultRotation, duration).SetEase(ease).SetUpdate(true);
  if (_isShaker)
    move_ = engine::tween::LocalMove(root, defaultPosition, duration).SetEase(ease).SetUpdate(true);
  isPressed_ = false;
}

// Only this effect's own: a transition or an appearance running on the same object goes on.
void ButtonEffect::KillOwnTweens() {
  scale_.Kill();
  rotate_.Kill();
  move_.Kill();
}
