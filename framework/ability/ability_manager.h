// AbilityManager: the abilities in play. It updates the active ones every frame and activates or
// deactivates them by index, by reference or by kind. The user handed to an ability is always this
// service's own object.
//
// Abilities may be added and removed from inside their own steps: a frame updates the abilities it began
// with that are still listed, and one added meanwhile is first updated in the next frame.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/ability/ability.h"
#include "framework/registry/game_framework_component.h"

class AbilityManager : public GameFrameworkComponent {
 public:
  // Appends the ability unless it is listed already.
  void AddAbility(engine::Ref<Ability> newAbility);
  void RemoveAbility(const engine::Ref<Ability>& ability);
  const std::vector<engine::Ref<Ability>>& abilities() const { return abilities_; }

  // Activates the ability at the index unless it is on cooldown; nothing for an index outside the list.
  void ActivateAbility(int index);
  // Activates the first listed ability of kind T (a derived kind counts) that is not on cooldown.
  template <class T>
  void ActivateAbility() {
    for (const engine::Ref<Ability>& a : Snapshot()) {
      if (a && dynamic_cast<T*>(a.get()) && !a->isOnCooldown) return a->Activate(gameObject());
    }
  }
  template <class T>
  void ActiveAbility() {
    ActivateAbility<T>();
  }

  void DeactivateAbility(int index);
  // Deactivates the ability when it is active, listed or not.
  void DeactivateAbility(const engine::Ref<Ability>& ability);
  template <class T>
  void DeactivateAbility() {
    for (const engine::Ref<Ability>& a : Snapshot()) {
      if (a && dynamic_cast<T*>(a.get()) && a->IsActive()) return a->Deactivate(gameObject());
    }
  }

  // Announces the cooldown's start, waits the ability's cooldown time in game time, announces its end. It
  // stops without the end when this service's object is deactivated or destroyed.
  void StartCooldown(engine::Ref<Ability> ability);

  void Update() override;

 private:
  std::vector<engine::Ref<Ability>> Snapshot() const { return abilities_; }
  bool Listed(const engine::Ref<Ability>& ability) const;
  engine::Ref<Ability> At(int index) const;

  std::vector<engine::Ref<Ability>> abilities_;
};
