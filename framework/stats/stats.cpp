/*
 * Keeps named stats and works out their values on demand. StatCalculator looks a name up through
 * Find and hands the work to that Stats object, whose GetFinalValue sums the modifiers afresh.
 * Nothing recomputes by itself: a new base value shows in FinalValue() only after the next
 * GetFinalValue, which adding or removing a modifier through the calculator runs for its log line.
 */
#include "framework/stats/stats.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/logging/logg.h"
#include "framework/utility/string_utils.h"

using Zorv::Logg;
using Zorv::Utils::StringUtils;

void Stats::RemoveModifier(const std::shared_ptr<StatsModifier>& modifier) {
  auto it = std::find(modifiers_.begin(), modifiers_.end(), modifier);
  if (it != modifiers_.end()) modifiers_.erase(it);
}

float Stats::GetFinalValue() {
  double flat = 0;
  double percent = 0;
  for (const auto& m : modifiers_) (m->modifierType == ModifierType::Flat ? flat : percent) += m->Value;
  // With base 50, flats 10 and -20 and percents 0.5 and 0.25 this is (0.75 + 1) x (-10 + 50) = 70.
  finalValue_ = (static_cast<float>(percent) + 1.0f) * (static_cast<float>(flat) + baseValue_);
  return finalValue_;
}

Stats* StatCalculator::Find(const std::string& statName) {
  auto it = stats_.find(statName);
  return it == stats_.end() ? nullptr : &it->second;
}

void StatCalculator::AddStat(const std::string& name, float baseValue) {
  // The first add wins: a repeated name keeps its base value and its modifiers.
  if (stats_.contains(name)) return;
  stats_.emplace(name, Stats(name, baseValue));
  Logg::Log(fmt::format("Stat {} added with base value: {}", name, StringUtils::FloatText(baseValue)));
}

void StatCalculator::AddModifier(const std::string& statName, std::shared_ptr<StatsModifier> modifier) {
  Stats* stat = Find(statName);
  if (!stat || !modifier) return;
  // Read before the move below, which leaves `modifier` empty.
  const ModifierType type = modifier->modifierType;
  const float value = modifier->Value;
  stat->AddModifier(std::move(modifier));
  Logg::Log(fmt::format("{} modifier of {} applied to {}. New value: {}", engine::EnumName(type),
                        StringUtils::FloatText(value), statName,
                        StringUtils::FloatText(stat->GetFinalValue())));
}

void StatCalculator::RemoveModifier(const std::string& statName,
                                    const std::shared_ptr<StatsModifier>& modifier) {
  Stats* stat = Find(statName);
  if (!stat || !modifier) return;
  stat->RemoveModifier(modifier);
  Logg::Log(fmt::format("{} modifier of {} removed from {}. New value: {}",
                        engine::EnumName(modifier->modifierType), StringUtils::FloatText(modifier->Value),
                        statName, StringUtils::FloatText(stat->GetFinalValue())));
}

float StatCalculator::GetFinalStatValue(const std::string& statName) {
  Stats* stat = Find(statName);
  return stat ? stat->GetFinalValue() : 0.0f;
}

void StatCalculator::UpdateStatValue(const std::string& statName, float value) {
  Stats* stat = Find(statName);
  if (!stat) return;
  stat->UpdateBaseValue(value);
  // The logged number is the new base value, before any modifier.
  Logg::Log(fmt::format("Stat {} updated to value: {}", statName, StringUtils::FloatText(value)));
}
