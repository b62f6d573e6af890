#include "framework/ability/ability.h"

#include "engine/assets/fields.h"

void Ability::Activate(engine::GameObject& /*user*/) { isActivated_ = true; }

void Ability::Deactivate(engine::GameObject& /*user*/) { isActivated_ = false; }

void Ability::StartCooldown() { OnAbilityCooldownStarted.Invoke(); }

void Ability::EndCooldown() { OnAbilityCooldownEnded.Invoke(); }

void Ability::Describe(engine::Fields& f) {
  f("abilityName", abilityName)("cooldownTime", cooldownTime)("duration", duration)("isOnCooldown",
                                                                                    isOnCooldown);
}
