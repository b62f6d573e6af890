// CooldownAbility: counts ability cooldowns down frame by frame in game time. Starting a cooldown puts the
// ability on cooldown, so that activation refuses it until the countdown ends. The countdowns run as routines
// of this component: when its object is deactivated or it is destroyed, they stop, and their abilities come
// off cooldown at once rather than stay on it for the rest of the run.
#pragma once

#include <unordered_map>

#include "engine/scene/component.h"
#include "framework/ability/ability.h"

class CooldownAbility : public engine::Component {
 public:
  // Nothing when the ability is counting down here already.
  void StartCooldown(engine::Ref<Ability> ability);
  // Seconds left for the ability; 0 when it is not counting down here.
  bool IsCountingDown(const engine::Ref<Ability>& ability) const { return cooldownTimers.contains(ability); }
  float Remaining(const engine::Ref<Ability>& ability) const;

  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine Countdown(engine::Ref<Ability> ability);
  void ReleaseAll();

  std::unordered_map<engine::Ref<Ability>, float> cooldownTimers;
};
