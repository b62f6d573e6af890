/*
 * Each motion is a tween that Show or Hide starts on the Root transform; shown flips as the motion
 * starts, not when it ends.
 */
#include "framework/effects/appearer.h"

#include "engine/assets/fields.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

void Appearer::Describe(engine::Fields& f) {
  f("rootAppear", rootAppear)("scaleInit", scaleInit)("animStartButton", animStartButton);
  f("animEndButton", animEndButton)("duration", duration)("appearAfter", appearAfter)("hideDelay", hideDelay);
}

void Appearer::OnEnable() {
  Root().SetLocalScale(glm::vec3(scaleInit));
  if (appearAfter >= 0) Invoke(&Appearer::Show, appearAfter);
}

void Appearer::OnDisable() {
  // Drops calls that are still waiting, so an object disabled during its delay is not scaled by a
  // late Show or Hide.
  CancelInvoke(&Appearer::Show);
  CancelInvoke(&Appearer::Hide);
}

void Appearer::Show() {
  engine::tween::Scale(Root(), glm::vec3(1), duration).SetEase(animStartButton).SetUpdate(true);
  shown = true;
}

void Appearer::Hide() {
  engine::tween::Scale(Root(), glm::vec3(0), duration).SetEase(animEndButton).SetUpdate(true);
  shown = false;
}
