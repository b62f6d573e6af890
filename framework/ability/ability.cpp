/*
 * Keeps the activation flag and announces cooldowns. Nothing here checks or sets isOnCooldown or
 * measures time; that is left to the code that calls these methods.
 */
#include "framework/ability/ability.h"

#include "engine/assets/fields.h"

void Ability::Activate(engine::GameObject& /*user*/) { isActivated = true; }

void Ability::Deactivate(engine::GameObject& /*user*/) { isActivated = false; }

void Ability::StartCooldown() { OnAbilityCooldownStarted.Invoke(); }

void Ability::EndCooldown() { OnAbilityCooldownEnded.Invoke(); }

void Ability::Describe(engine::Fields& f) {
  f("abilityName", abilityName)("cooldownTime", cooldownTime)("duration", duration)("isOnCooldown",
                                                                                    isOnCooldown);
}
