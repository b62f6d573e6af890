/*
 * Turns typed values into integers and JSON texts in the preferences of the current Services,
 * which must be installed first. A record's Describe runs over a JSON reader in ReadFields and
 * over a JSON writer in WriteFields. Vectors, colours and rotations take the same path, wrapped in
 * a Floats record that points into a local copy. Nothing here calls Save().
 */
#include "sdk/utility/player_prefs_extra.h"

#include <nlohmann/json.hpp>

#include "engine/assets/json_fields.h"
#include "sdk/services/services.h"
#include "sdk/utility/nerav_logger.h"

namespace Nerav::Utilities {
namespace {

Preferences& Prefs() { return Services::Current().prefs(); }

// A record made of a few named floats, for the fixed-size values.
struct Floats {
  std::vector<std::pair<const char*, float*>> members;
  void Describe(engine::Fields& f) {
    for (auto& [name, value] : members) f(name, *value);
  }
};

}  // namespace

bool PlayerPrefsExtra::GetBool(std::string_view key, bool defaultValue) {
  // Only a stored 1 is true: a stored 2 gives false even when the default is true.
  return Prefs().HasKey(key) ? Prefs().GetInt(key) == 1 : defaultValue;
}
void PlayerPrefsExtra::SetBool(std::string_view key, bool value) { Prefs().SetInt(key, value ? 1 : 0); }

bool PlayerPrefsExtra::ReadFields(std::string_view key, const Describer& describe) {
  if (!Prefs().HasKey(key)) return false;
  try {
    // Text that is not JSON throws here; the catch logs it under its key and the caller sees
    // false, as for an absent key.
    const nlohmann::json node = nlohmann::json::parse(Prefs().GetString(key));
    engine::JsonReader reader(node, std::string(key), "");
    reader.IgnoreUnknownKeys();
    engine::Fields f(reader);
    describe(f);
    return true;
  } catch (const std::exception& e) {
    NeravLogger::LogError(std::string(key) + ": " + e.what());
    return false;
  }
}

void PlayerPrefsExtra::WriteFields(std::string_view key, const Describer& describe) {
  nlohmann::json node = nlohmann::json::object();
  engine::JsonWriter writer(node);
  engine::Fields f(writer);
  describe(f);
  Prefs().SetString(key, node.dump());
}

namespace {
template <class V>
V Load(std::string_view key, V value, std::initializer_list<const char*> names) {
  Floats floats;
  size_t i = 0;
  // Names pair with components by position: {"r", "g", "b", "a"} binds "r" to value[0] and "a" to
  // value[3].
  for (const char* name : names) floats.members.emplace_back(name, &value[static_cast<int>(i++)]);
  // GetObject works on copies of `floats`, but the copied pointers still aim at `value`, so the
  // fields land there and the returned record can be ignored.
  PlayerPrefsExtra::GetObject<Floats>(key, floats);
  return value;
}
template <class V>
void Store(std::string_view key, V value, std::initializer_list<const char*> names) {
  Floats floats;
  size_t i = 0;
  for (const char* name : names) floats.members.emplace_back(name, &value[static_cast<int>(i++)]);
  PlayerPrefsExtra::SetObject<Floats>(key, floats);
}
}  // namespace

glm::vec2 PlayerPrefsExtra::GetVector2(std::string_view k, glm::vec2 d) { return Load(k, d, {"x", "y"}); }
glm::vec3 PlayerPrefsExtra::GetVector3(std::string_view k, glm::vec3 d) {
  return Load(k, d, {"x", "y", "z"});
}
glm::vec4 PlayerPrefsExtra::GetVector4(std::string_view k, glm::vec4 d) {
  return Load(k, d, {"x", "y", "z", "w"});
}
void PlayerPrefsExtra::SetVector2(std::string_view k, glm::vec2 v) { Store(k, v, {"x", "y"}); }
void PlayerPrefsExtra::SetVector3(std::string_view k, glm::vec3 v) { Store(k, v, {"x", "y", "z"}); }
void PlayerPrefsExtra::SetVector4(std::string_view k, glm::vec4 v) { Store(k, v, {"x", "y", "z", "w"}); }

engine::Color PlayerPrefsExtra::GetColor(std::string_view k, engine::Color d) {
  const glm::vec4 v = Load(k, glm::vec4(d.r, d.g, d.b, d.a), {"r", "g", "b", "a"});
  return {v.x, v.y, v.z, v.w};
}
void PlayerPrefsExtra::SetColor(std::string_view k, engine::Color c) {
  Store(k, glm::vec4(c.r, c.g, c.b, c.a), {"r", "g", "b", "a"});
}

glm::quat PlayerPrefsExtra::GetQuaternion(std::string_view k, glm::quat d) {
  const glm::vec4 v = Load(k, glm::vec4(d.x, d.y, d.z, d.w), {"x", "y", "z", "w"});
  // glm::quat takes w first while the vector holds it last: identity is (0, 0, 0, 1) in `v` and
  // {1, 0, 0, 0} here.
  return {v.w, v.x, v.y, v.z};
}
void PlayerPrefsExtra::SetQuaternion(std::string_view k, glm::quat q) {
  Store(k, glm::vec4(q.x, q.y, q.z, q.w), {"x", "y", "z", "w"});
}

}  // namespace Nerav::Utilities
