/*
 * Passes each read and write straight to the current preferences store. The setters do not call
 * Save themselves.
 */
#include "game/data/game_data.h"

#include "engine/platform/prefs.h"

namespace game_data_detail {

bool GetBool(std::string_view key, bool fallback) {
  // The fallback travels as 1 or 0, so an unset key gives the fallback back unchanged.
  return engine::Prefs::Current().GetInt(key, fallback ? 1 : 0) == 1;
}
void SetBool(std::string_view key, bool value) { engine::Prefs::Current().SetInt(key, value ? 1 : 0); }
int GetInt(std::string_view key, int fallback) { return engine::Prefs::Current().GetInt(key, fallback); }
void SetInt(std::string_view key, int value) { engine::Prefs::Current().SetInt(key, value); }
float GetFloat(std::string_view key, float fallback) {
  return engine::Prefs::Current().GetFloat(key, fallback);
}
void SetFloat(std::string_view key, float value) { engine::Prefs::Current().SetFloat(key, value); }

}  // namespace game_data_detail
