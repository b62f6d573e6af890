/*
 * Adds up frame time while isProgress is set, drops the total to zero on release, and invokes the
 * event list once the total passes the limit.
 */
#include "framework/effects/hold_button_in_time.h"

#include "engine/assets/fields.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"

namespace Zorv {

void HoldButtonInTime::Describe(engine::Fields& f) {
  f("TypeHold", TypeHold)("hiddenSize", hiddenSize)("speed", speed)("bar", bar)("timeCompleted",
                                                                                timeCompleted);
  f("Completed", Completed);
}

void HoldButtonInTime::Start() {
  transform().SetLocalScale(hiddenSize);
  isCompleted = false;
}

void HoldButtonInTime::Update() {
  // Keyboard mode overwrites isProgress each frame, so the pointer handlers matter only in Button
  // mode.
  if (TypeHold == ETypeHold::Keyboard) isProgress = engine::Input::GetKey(engine::Key::Escape);
  if (isProgress) {
    // A fresh grow each frame, as the hold goes on; the last one takes over from the one before.
    grow_.Kill();
    grow_ = engine::tween::Scale(transform(), glm::vec3(1), speed).SetEase(engine::Ease::OutBounce);
    escHeldFor += engine::Time::deltaTime();
    CancelInvoke(&HoldButtonInTime::HideText);
    Invoke(&HoldButtonInTime::HideText, 2);
  } else {
    escHeldFor = 0;
  }
  if (escHeldFor > timeCompleted && !isCompleted) {
    isCompleted = true;
    OnCompleted();
  }
  // Half a second into a 1-second hold gives an x scale of 0.5. The test avoids dividing by a zero
  // timeCompleted.
  if (bar) bar->SetLocalScale({timeCompleted > 0 ? escHeldFor / timeCompleted : 0, 1, 1});
}

}  // namespace Zorv
