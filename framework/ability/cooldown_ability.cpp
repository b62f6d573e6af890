/*
 * Holds one timer per ability, with one routine counting it down. The map entry is what keeps a
 * countdown alive: ReleaseAll clears the map, and a routine that finds its entry gone ends.
 */
#include "framework/ability/cooldown_ability.h"

#include "engine/scene/world.h"

void CooldownAbility::StartCooldown(engine::Ref<Ability> ability) {
  if (!ability || IsCountingDown(ability)) return;
  cooldownTimers[ability] = ability->cooldownTime;
  ability->isOnCooldown = true;
  engine::Routine routine = Countdown(ability);
  StartRoutine(std::move(routine));
}

float CooldownAbility::Remaining(const engine::Ref<Ability>& ability) const {
  auto it = cooldownTimers.find(ability);
  return it == cooldownTimers.end() ? 0 : it->second;
}

engine::Routine CooldownAbility::Countdown(engine::Ref<Ability> ability) {
  for (;;) {
    // Looked up anew each frame, because other cooldowns starting or ending during the wait can
    // invalidate an iterator.
    auto it = cooldownTimers.find(ability);
    if (it == cooldownTimers.end()) co_return;
    // Tested before subtracting: 1 second at 0.25 a frame takes four steps and ends on the fifth
    // pass.
    if (it->second <= 0) break;
    it->second -= engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  cooldownTimers.erase(ability);
  if (ability) ability->isOnCooldown = false;
}

// A component disabled on an active object keeps its routines, so its countdowns run on.
void CooldownAbility::OnDisable() {
  if (!gameObject().activeInHierarchy()) ReleaseAll();
}

void CooldownAbility::OnDestroy() { ReleaseAll(); }

void CooldownAbility::ReleaseAll() {
  for (auto& [ability, remaining] : cooldownTimers) {
    if (ability) ability->isOnCooldown = false;
  }
  cooldownTimers.clear();
}
