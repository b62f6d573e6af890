/*
 * Opens and closes two optional panels by tweening their x scale between 1 (closed) and 0 (open),
 * with each completion event on its own timer beside the tween.
 */
#include "framework/effects/blinders.h"

#include "engine/assets/fields.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace Zorv {

void Blinders::Describe(engine::Fields& f) {
  f("left", left)("right", right)("startsOpen", startsOpen)("openAtStart", openAtStart);
  f("openCompleted", openCompleted)("closeCompleted", closeCompleted)("duration", duration);
}

void Blinders::Start() {
  isOpen = startsOpen;
  if (startsOpen) return;
  if (left) left->SetLocalScale(glm::vec3(1));
  if (right) right->SetLocalScale(glm::vec3(1));
  if (openAtStart) Invoke(&Blinders::Open, 0.5f);
}

void Blinders::Fold(const glm::vec3& scale) {
  for (const engine::Ref<engine::Transform>& panel : {left, right}) {
    if (panel) engine::tween::Scale(*panel, scale, duration).SetEase(engine::Ease::OutBounce);
  }
}

void Blinders::Open() {
  Fold({0, 1, 1});
  // With a duration of 0.3 the listeners hear after 0.18 seconds. isOpen changes as the motion
  // starts, so a Close right after Open is accepted.
  Invoke(&Blinders::OpenCompleted, duration * 0.6f);
  isOpen = true;
}

void Blinders::Close() {
  if (!isOpen) return;
  Fold({1, 1, 1});
  Invoke(&Blinders::CloseCompleted, duration * 0.6f);
  isOpen = false;
}

}  // namespace Zorv
