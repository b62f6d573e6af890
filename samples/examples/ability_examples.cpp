/*
 * Shows an ability's life from key press to cleanup. The components add it to the ability service
 * at the start and later name it only by its type, and the ability creates its fireball and
 * removes it either on a delay or on deactivation.
 */
#include "samples/examples/ability_examples.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/input.h"
#include "framework/ability/ability_manager.h"
#include "framework/registry/main.h"
#include "framework/utility/time_utils.h"

void FireballAbilityExample::Activate(engine::GameObject& user) {
  Ability::Activate(user);
  if (!fireballPrefab) return;
  fireball = engine::Instantiate(*fireballPrefab);
  fireball->transform().SetPosition(user.transform().position());
  // The ability is an asset, not a scene object: the user's service owns the delayed destruction.
  if (auto owner = Main::Ability()) {
    // The lambda holds its own reference, so the delay destroys this fireball even if a later
    // activation has put another in the member.
    Zorv::Utils::TimeUtils::DoDelay(*owner, 5, [live = fireball] { engine::Destroy(live); });
  }
}

void FireballAbilityExample::Deactivate(engine::GameObject& user) {
  if (fireball) engine::Destroy(fireball);
  // Cleared so that a second deactivation does not destroy the same object again.
  fireball = nullptr;
  Ability::Deactivate(user);
}

// The live fireball is left out, as it exists only while the scene runs.
void FireballAbilityExample::Describe(engine::Fields& f) {
  Ability::Describe(f);
  f("fireballPrefab", fireballPrefab)("fireballSpeed", fireballSpeed)("damage", damage);
}

void SkillAbilityExample::Start() {
  // Has to come before the keys are used, since activation passes only the type.
  if (ab) Main::Ability()->AddAbility(ab);
}

void SkillAbilityExample::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Num1))
    Main::Ability()->ActivateAbility<FireballAbilityExample>();
  if (engine::Input::GetKeyDown(engine::Key::Num2))
    Main::Ability()->DeactivateAbility<FireballAbilityExample>();
}

void PlayerSkillExample::Start() {
  if (ability) Main::Ability()->AddAbility(ability);
}

// There is no key for deactivation here, so the fireball goes by its delay.
void PlayerSkillExample::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Num1))
    Main::Ability()->ActivateAbility<FireballAbilityExample>();
}
