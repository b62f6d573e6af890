// Named numeric stats: a base value and modifiers that add a flat amount or a fraction of the total.
// Final value = (1 + sum of percents) x (base + sum of flats): the flat amounts first, then the fractions
// scale the whole, so base 100 with +20 flat and +0.1 percent gives 132.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"

ENGINE_ENUM(ModifierType, int32_t, Flat, Percent)

// One modifier; modifiers are told apart by identity, so the same values may be added twice as two.
class StatsModifier {
 public:
  StatsModifier(ModifierType type, float value) : modifierType(type), Value(value) {}
  ModifierType modifierType;
  float Value;
};

class Stats {
 public:
  Stats(std::string name, float baseValue) : name_(std::move(name)), baseValue_(baseValue) {}

  const std::string& Name() const { return name_; }
  float BaseValue() const { return baseValue_; }
  // The last computed value; 0 before the first computation.
  float FinalValue() const { return finalValue_; }
  const std::vector<std::shared_ptr<StatsModifier>>& modifiers() const { return modifiers_; }

  // A missing modifier is not added: it has no kind and no value to count.
  void AddModifier(std::shared_ptr<StatsModifier> modifier) {
    if (modifier) modifiers_.push_back(std::move(modifier));
  }
  // Removes the first occurrence, when there is one.
  void RemoveModifier(const std::shared_ptr<StatsModifier>& modifier);
  void UpdateBaseValue(float value) { baseValue_ = value; }
  // Computes, stores and returns the final value.
  float GetFinalValue();

 private:
  std::string name_;
  float baseValue_;
  float finalValue_ = 0;
  std::vector<std::shared_ptr<StatsModifier>> modifiers_;
};

// A set of stats by name (exact, case-sensitive); unknown names and missing modifiers are ignored, and an
// unknown name gives 0.
class StatCalculator {
 public:
  void AddStat(const std::string& name, float baseValue);
  void AddModifier(const std::string& statName, std::shared_ptr<StatsModifier> modifier);
  void RemoveModifier(const std::string& statName, const std::shared_ptr<StatsModifier>& modifier);
  float GetFinalStatValue(const std::string& statName);
  void UpdateStatValue(const std::string& statName, float value);

 private:
  Stats* Find(const std::string& statName);
  std::map<std::string, Stats> stats_;
};
