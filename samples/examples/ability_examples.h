// Abilities: an ability is a data asset; the ability service keeps the list and activates them by kind.
//
//   Main::Ability()->AddAbility(ab);                              // once
//   Main::Ability()->ActivateAbility<FireballAbilityExample>();  // key 1
#pragma once

#include "engine/assets/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/ability/ability.h"
#include "framework/entity/entity.h"

// Throws a fireball from the user's place; it burns out after five seconds.
class FireballAbilityExample : public Ability {
 public:
  engine::Ref<engine::GameObject> fireballPrefab;
  float fireballSpeed = 0;  // for a designer to tune; nothing reads them yet
  float damage = 0;
  engine::Ref<engine::GameObject> fireball;

  void Activate(engine::GameObject& user) override;
  void UpdateAbility(engine::GameObject& /*user*/) override {}
  void Deactivate(engine::GameObject& user) override;
  void Describe(engine::Fields& f) override;
};

// Keys 1 (activate) and 2 (deactivate).
class SkillAbilityExample : public engine::Component {
 public:
  engine::Ref<FireballAbilityExample> ab;
  void Start() override;
  void Update() override;
  void Describe(engine::Fields& f) override { f("ab", ab); }
};

// The same ability reached from an entity's component: key 1. `ability`, when set, is added at the start,
// so that the player's scene runs alone.
class PlayerSkillExample : public EComponent {
 public:
  engine::Ref<FireballAbilityExample> ability;
  void Start() override;
  void Update() override;
  void Describe(engine::Fields& f) override { f("ability", ability); }
};
