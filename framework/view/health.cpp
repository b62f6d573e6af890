/*
 * Changes hit points, tells the listeners, then redraws the text and the bar, so the display also
 * shows what a listener changed.
 */
#include "framework/view/health.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace Zorv {

HealthValue::HealthValue(int current_, int max_)
    : current(current_),
      max(max_),
      ratio(max_ == 0 ? 0.0f : static_cast<float>(current_) / static_cast<float>(max_)) {}

void Health::Describe(engine::Fields& f) {
  f("cur", cur)("max", max)("display", display)("bar", bar)("onDeath", onDeath)("onDamage", onDamage);
}

void Health::TakeDamage(int amount, engine::Object* /*source*/) {
  cur = std::max(cur - amount, 0);
  if (changed) changed(Get());
  onDamage.Invoke();
  // Reads cur again after the callbacks, so a listener that heals in changed or onDamage can keep
  // onDeath from running.
  if (cur <= 0) onDeath.Invoke();
  UpdateDisplays();
}

void Health::Heal(int amount) {
  cur = std::min(cur + amount, max);
  if (changed) changed(Get());
  UpdateDisplays();
}

void Health::UpdateDisplays() {
  if (display) display->SetText(std::to_string(cur) + "/" + std::to_string(max));
  // At 3 of 10 the bar shrinks to 0.3 of its width.
  if (bar) engine::tween::Scale(*bar, glm::vec3(Ratio(), 1, 1), 0.2f);
}

}  // namespace Zorv
