// CooldownAbility: counts ability cooldowns down frame by frame in game time. Starting a cooldown puts the
// ability on cooldown, so that activation refuses it until the countdown ends.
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

 private:
  engine::Routine Countdown(engine::Ref<Ability> ability);

  std::unordered_map<engine::Ref<Ability>, float> cooldownTimers;
};
