/*
 * Converts typed preferences to the store's form and back. The vector, colour and rotation calls
 * pack their members into a glm::vec4 and share SetFloats and GetFloats, passing a letter string
 * that names the JSON member for each slot, while Set writes described records. The getter and
 * setter of a type must keep the same letters in the same slots, or stored values come back in the
 * wrong member.
 */
#include "framework/save/player_prefs_system.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace Zorv {

std::string PlayerPrefsSystem::GetString(std::string_view key, std::string_view defaultValue) const {
  return store_.GetString(key, defaultValue);
}

bool PlayerPrefsSystem::GetBool(std::string_view key, bool defaultValue) const {
  return store_.GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsSystem::Set(std::string_view key, const json_text::Description& describe) {
  const std::string text = json_text::Write(describe, json_text::Form::Pretty);
  engine::log::Info("Pretty JSON String: " + text);
  store_.SetString(key, text);
  store_.Save();
}

void PlayerPrefsSystem::LogNull() { engine::log::Error("Value is null!"); }

// Vectors, colours and rotations are JSON objects of named floats: `names` lists one letter per member.
void PlayerPrefsSystem::SetFloats(std::string_view key, const char* names, glm::vec4 value) {
  nlohmann::json node = nlohmann::json::object();
  // Slot i pairs with letter i, so "xy" with (3, 4, 0, 0) writes x = 3 and y = 4 and leaves out
  // the padding. More than four letters would index past the vec4.
  for (int i = 0; names[i]; ++i) node[std::string(1, names[i])] = value[i];
  const std::string text = node.dump(2);
  engine::log::Info("Pretty JSON String: " + text);
  store_.SetString(key, text);
  store_.Save();
}

glm::vec4 PlayerPrefsSystem::GetFloats(std::string_view key, const char* names, glm::vec4 value) const {
  const std::string text = store_.GetString(key, {});
  // An empty text returns the default here, because the parser would throw on it.
  if (text.empty()) return value;
  try {
    const nlohmann::json node = nlohmann::json::parse(text);
    for (int i = 0; names[i]; ++i) {
      // The default is overwritten member by member, so {"x":5} read with default (1, 2) gives (5,
      // 2). A member that holds text instead of a number throws into the catch below.
      if (auto it = node.find(std::string(1, names[i])); it != node.end()) value[i] = it->get<float>();
    }
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error("preference '" + std::string(key) + "': " + e.what());
  }
  return value;
}

glm::vec2 PlayerPrefsSystem::GetVector2(std::string_view key, glm::vec2 d) const {
  return {GetFloats(key, "xy", glm::vec4(d, 0, 0))};
}
glm::vec3 PlayerPrefsSystem::GetVector3(std::string_view key, glm::vec3 d) const {
  return {GetFloats(key, "xyz", glm::vec4(d, 0))};
}
glm::vec4 PlayerPrefsSystem::GetVector4(std::string_view key, glm::vec4 d) const {
  return GetFloats(key, "xyzw", d);
}
engine::Color PlayerPrefsSystem::GetColor(std::string_view key, engine::Color d) const {
  const glm::vec4 c = GetFloats(key, "rgba", {d.r, d.g, d.b, d.a});
  return {c.x, c.y, c.z, c.w};
}
glm::quat PlayerPrefsSystem::GetQuaternion(std::string_view key, glm::quat d) const {
  const glm::vec4 q = GetFloats(key, "xyzw", {d.x, d.y, d.z, d.w});
  // The constructor takes w first while the vec4 holds it last: the identity is read as (0, 0, 0,
  // 1) and built as (1, 0, 0, 0).
  return {q.w, q.x, q.y, q.z};
}

void PlayerPrefsSystem::SetVector2(std::string_view key, glm::vec2 v) {
  SetFloats(key, "xy", glm::vec4(v, 0, 0));
}
void PlayerPrefsSystem::SetVector3(std::string_view key, glm::vec3 v) {
  SetFloats(key, "xyz", glm::vec4(v, 0));
}
void PlayerPrefsSystem::SetVector4(std::string_view key, glm::vec4 v) { SetFloats(key, "xyzw", v); }
void PlayerPrefsSystem::SetColor(std::string_view key, engine::Color c) {
  SetFloats(key, "rgba", {c.r, c.g, c.b, c.a});
}
void PlayerPrefsSystem::SetQuaternion(std::string_view key, glm::quat q) {
  SetFloats(key, "xyzw", {q.x, q.y, q.z, q.w});
}

}  // namespace Zorv
