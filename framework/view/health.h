// Health: hit points with a text and a bar that show them. A record, kept inside a component.
#pragma once

#include <functional>

#include "engine/assets/event_list.h"
#include "engine/ui/text.h"

namespace Zorv {

struct HealthValue {
  int current = 0;
  int max = 0;
  float ratio = 0;  // current / max; 0 when max is 0
  HealthValue(int current, int max);
};

struct Health {
  int cur = 10;
  int max = 10;
  engine::Ref<engine::Text> display;
  engine::Ref<engine::Transform> bar;
  engine::EventList onDeath;
  engine::EventList onDamage;
  std::function<void(HealthValue)> changed;

  int Current() const { return cur; }
  int Max() const { return max; }
  // cur / max; 0 when max is 0, so an empty record reads as empty rather than undefined.
  float Ratio() const { return max == 0 ? 0.0f : static_cast<float>(cur) / static_cast<float>(max); }
  void Init() { UpdateDisplays(); }
  void TakeDamage(int amount, engine::Object* source = nullptr);
  void Heal(int amount);
  HealthValue Get() const { return {cur, max}; }

  void Describe(engine::Fields& f);

 private:
  void UpdateDisplays();
};

}  // namespace Zorv
