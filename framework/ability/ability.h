// Ability: a data asset with an activation flag, a per-frame update while active and a cooldown whose start
// and end are announced to subscribers. Concrete abilities derive from it and supply UpdateAbility.
#pragma once

#include <string>

#include "engine/assets/data_asset.h"
#include "engine/core/delegate_list.h"
#include "engine/scene/game_object.h"

class Ability : public engine::DataAsset {
 public:
  std::string abilityName;
  float cooldownTime = 0;
  float duration = 0;
  // Activation refuses an ability while it is set; a CooldownAbility countdown sets it and clears it.
  bool isOnCooldown = false;
  engine::DelegateList<> OnAbilityCooldownStarted;
  engine::DelegateList<> OnAbilityCooldownEnded;

  bool IsActive() const { return isActivated; }

  // A derived ability runs the base step and adds its effect. `user` is the ability service's object.
  virtual void Activate(engine::GameObject& user);
  virtual void Deactivate(engine::GameObject& user);
  virtual void UpdateAbility(engine::GameObject& user) = 0;
  virtual void StartCooldown();
  virtual void EndCooldown();

  void Describe(engine::Fields& f) override;

 private:
  bool isActivated = false;
};
