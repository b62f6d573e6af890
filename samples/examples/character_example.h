// Stats: a base value with flat and percent modifiers on top.
//
//   statCalculator.AddStat("Defense", 10);
//   statCalculator.AddModifier("Defense", std::make_shared<StatsModifier>(ModifierType::Percent, 0.255f));
//   statCalculator.GetFinalStatValue("Defense");
#pragma once

#include <memory>
#include <string>

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "framework/stats/stats.h"

// Keys 2 (a percent modifier, kept in the preference "DefenseSave") and 8 (back to the base value).
class CharacterExample : public engine::Component {
 public:
  StatCalculator statCalculator;
  float DefenseBase = 10;

  void Awake() override;
  void Update() override;
  void RemoveModifier(const std::string& statName, const std::shared_ptr<StatsModifier>& modifier);
  float GetStat(const std::string& statName) { return statCalculator.GetFinalStatValue(statName); }
  void Describe(engine::Fields& f) override { f("DefenseBase", DefenseBase); }

 private:
  void AddModifier(const std::string& statName, const std::shared_ptr<StatsModifier>& modifier);
};
