/*
 * Keeps one stat in a calculator and its latest value in the preferences. Awake loads the saved
 * value, key 2 adds a modifier and saves the result, and key 8 sets the live stat back. The
 * modifier methods change the calculator first and then log what it returns.
 */
#include "samples/examples/character_example.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/ui/input.h"

namespace {
constexpr const char* kDefense = "Defense";
// The name in the preferences, apart from the calculator's own name above; changing it would leave
// earlier saved values unread.
constexpr const char* kDefenseSave = "DefenseSave";
}  // namespace

void CharacterExample::Awake() {
  statCalculator = StatCalculator();
  statCalculator.AddStat(kDefense, DefenseBase);
  // The stat must be added before it is updated. Without a saved value, DefenseBase is the
  // default, so a first run starts at 10.
  statCalculator.UpdateStatValue(kDefense, engine::Prefs::Current().GetFloat(kDefenseSave, DefenseBase));
}

void CharacterExample::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Num2)) {
    AddModifier(kDefense, std::make_shared<StatsModifier>(ModifierType::Percent, 0.255f));
    // Read after the modifier is added, so the final value is what gets saved.
    const float value = GetStat(kDefense);
    engine::Prefs::Current().SetFloat(kDefenseSave, value);
    engine::log::Info("DefenseSave." + fmt::format("{}", engine::Prefs::Current().GetFloat(kDefenseSave)));
  }
  if (engine::Input::GetKeyDown(engine::Key::Num8)) {
    // Sets the live stat only; the preference is written on key 2 alone.
    statCalculator.UpdateStatValue(kDefense, DefenseBase);
    engine::log::Info("All stats reset to base values.");
  }
}

void CharacterExample::AddModifier(const std::string& statName,
                                   const std::shared_ptr<StatsModifier>& modifier) {
  statCalculator.AddModifier(statName, modifier);
  // GetStat runs after the change, so the log shows the new value. The modifier is read here and
  // must not be null.
  engine::log::Info("{} modifier of {} applied to {}. New value: {}",
                    engine::EnumName(modifier->modifierType), modifier->Value, statName, GetStat(statName));
}

void CharacterExample::RemoveModifier(const std::string& statName,
                                      const std::shared_ptr<StatsModifier>& modifier) {
  statCalculator.RemoveModifier(statName, modifier);
  engine::log::Info("{} modifier of {} removed from {}. New value: {}",
                    engine::EnumName(modifier->modifierType), modifier->Value, statName, GetStat(statName));
}
