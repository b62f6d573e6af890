/*
 * Keeps a list of distinct, non-null abilities and passes activation, deactivation and frame
 * updates on to them. Cooldowns started here run as routines beside the list and do not depend on
 * an ability being listed.
 */
#include "framework/ability/ability_manager.h"

#include <algorithm>

namespace {
// Takes the reference by value, since the routine outlives the call that made it. The ability only
// announces here; isOnCooldown is not set, so activation is not refused.
engine::Routine CooldownRoutine(engine::Ref<Ability> ability) {
  if (!ability) co_return;
  ability->StartCooldown();
  const float seconds = ability->cooldownTime;
  co_await engine::Wait(seconds);
  // Checked again because the ability may have gone during the wait.
  if (ability) ability->EndCooldown();
}
}  // namespace

bool AbilityManager::Listed(const engine::Ref<Ability>& ability) const {
  return std::find(abilities_.begin(), abilities_.end(), ability) != abilities_.end();
}

engine::Ref<Ability> AbilityManager::At(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= abilities_.size()) return nullptr;
  return abilities_[static_cast<size_t>(index)];
}

void AbilityManager::AddAbility(engine::Ref<Ability> newAbility) {
  if (newAbility && !Listed(newAbility)) abilities_.push_back(newAbility);
}

void AbilityManager::RemoveAbility(const engine::Ref<Ability>& ability) {
  auto it = std::find(abilities_.begin(), abilities_.end(), ability);
  if (it != abilities_.end()) abilities_.erase(it);
}

void AbilityManager::ActivateAbility(int index) {
  if (engine::Ref<Ability> a = At(index); a && !a->isOnCooldown) a->Activate(gameObject());
}

void AbilityManager::DeactivateAbility(int index) {
  if (engine::Ref<Ability> a = At(index); a && a->IsActive()) a->Deactivate(gameObject());
}

void AbilityManager::DeactivateAbility(const engine::Ref<Ability>& ability) {
  if (ability && ability->IsActive()) ability->Deactivate(gameObject());
}

void AbilityManager::StartCooldown(engine::Ref<Ability> ability) {
  engine::Routine routine = CooldownRoutine(ability);
  StartRoutine(std::move(routine));
}

void AbilityManager::Update() {
  // Walks a copy, as an update may change abilities_ and invalidate its iterators; Listed then
  // skips those removed earlier in the same frame.
  for (const engine::Ref<Ability>& a : Snapshot()) {
    if (a && a->IsActive() && Listed(a)) a->UpdateAbility(gameObject());
  }
}
