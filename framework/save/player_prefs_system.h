// PlayerPrefsSystem: typed values over the platform's key-value store. Keys are used as given, in the one
// key space the store shares with every other user.
//
//   prefs.SetList("FakePlayers", players);                 // {"list":[...]}, pretty JSON, flushed at once
//   std::vector<FakePlayer> back = prefs.GetList<FakePlayer>("FakePlayers");
//
// Integers, floats and texts are stored as such, booleans as 1 and 0 (only 1 reads as true); those writes
// wait for the store's next flush. Vectors, colours, rotations, records, lists, dictionaries and
// enumerations are stored as pretty-printed JSON text: each such write logs "Pretty JSON String: " and the
// text to the engine log and flushes the store. A missing key reads as the default rebuilt from its JSON.
// Text that does not parse throws std::runtime_error naming the key. Main thread only.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "framework/save/json_text.h"
#include "framework/save/key_value_store.h"

namespace Zorv {

class PlayerPrefsSystem {
 public:
  explicit PlayerPrefsSystem(KeyValueStore& store = PlatformPrefs()) : store_(store) {}

  int GetInt(std::string_view key, int defaultValue = 0) const { return store_.GetInt(key, defaultValue); }
  void SetInt(std::string_view key, int value) { store_.SetInt(key, value); }
  float GetFloat(std::string_view key, float defaultValue = 0) const {
    return store_.GetFloat(key, defaultValue);
  }
  void SetFloat(std::string_view key, float value) { store_.SetFloat(key, value); }
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetString(std::string_view key, std::string_view value) { store_.SetString(key, value); }
  bool GetBool(std::string_view key, bool defaultValue = false) const;
  void SetBool(std::string_view key, bool value) { store_.SetInt(key, value ? 1 : 0); }

  glm::vec2 GetVector2(std::string_view key, glm::vec2 defaultValue = {}) const;
  glm::vec3 GetVector3(std::string_view key, glm::vec3 defaultValue = {}) const;
  glm::vec4 GetVector4(std::string_view key, glm::vec4 defaultValue = {}) const;
  engine::Color GetColor(std::string_view key, engine::Color defaultValue = engine::Color::Clear()) const;
  glm::quat GetQuaternion(std::string_view key, glm::quat defaultValue = glm::quat(1, 0, 0, 0)) const;
  void SetVector2(std::string_view key, glm::vec2 value);
  void SetVector3(std::string_view key, glm::vec3 value);
  void SetVector4(std::string_view key, glm::vec4 value);
  void SetColor(std::string_view key, engine::Color value);
  void SetQuaternion(std::string_view key, glm::quat value);

  template <class T>
  struct ListWrapper {
    std::vector<T> list;
    void Describe(engine::Fields& f) { f("list", list); }
  };
  template <class T>
  std::vector<T> GetList(std::string_view key, const std::vector<T>& defaultValue = {}) const {
    return Get(key, ListWrapper<T>{defaultValue}).list;
  }
  template <class T>
  void SetList(std::string_view key, const std::vector<T>& value) {
    Set(key, json_text::FieldsOf(ListWrapper<T>{value}));
  }

  // A dictionary keeps its values under "list" and its keys beside them under "keys". Text without "keys"
  // keys each value by its text form; two equal text forms are an error.
  template <class T>
  std::map<std::string, T> GetDictionary(std::string_view key) const;
  template <class T>
  void SetDictionary(std::string_view key, const std::map<std::string, T>& value);

  // A record with a Describe: no object when the key is missing, unless a default is given.
  template <class T>
  std::optional<T> GetObject(std::string_view key) const {
    if (!store_.HasKey(key)) return std::nullopt;
    return Get(key, T{});
  }
  template <class T>
  T GetObject(std::string_view key, const T& defaultValue) const {
    return Get(key, defaultValue);
  }
  template <class T>
  void SetObject(std::string_view key, const T& value) {
    Set(key, json_text::FieldsOf(value));
  }
  // An absent record stores nothing and logs "Value is null!".
  template <class T>
  void SetObject(std::string_view key, const T* value) {
    if (!value) return LogNull();
    SetObject(key, *value);
  }

  template <class E>
  E GetEnum(std::string_view key, E defaultValue = E{}) const {
    return Get(key, Boxed<E>{defaultValue}).value;
  }
  template <class E>
  void SetEnum(std::string_view key, E value) {
    Set(key, json_text::FieldsOf(Boxed<E>{value}));
  }

  void Delete(std::string_view key) { store_.DeleteKey(key); }

 private:
  template <class T>
  struct Boxed {
    T value;
    void Describe(engine::Fields& f) { f("value", value); }
  };

  // The JSON write: pretty text, a trace line, the store, and a flush.
  void Set(std::string_view key, const json_text::Description& describe);
  // The JSON read: the key's text, or the default's compact text when the key is missing.
  template <class T>
  T Get(std::string_view key, const T& defaultValue) const {
    const std::string fallback =
        json_text::Write(json_text::FieldsOf(defaultValue), json_text::Form::Compact);
    const std::string text = store_.GetString(key, fallback);
    T result{};
    if (text.empty()) return result;
    json_text::Read(text, json_text::FieldsOf(result), "preference '" + std::string(key) + "'");
    return result;
  }
  static void LogNull();
  glm::vec4 GetFloats(std::string_view key, const char* names, glm::vec4 defaultValue) const;
  void SetFloats(std::string_view key, const char* names, glm::vec4 value);

  KeyValueStore& store_;
};

template <class T>
struct DictionaryWrapper {
  std::vector<T> list;
  std::vector<std::string> keys;
  void Describe(engine::Fields& f) { f("list", list)("keys", keys); }
};

template <class T>
std::map<std::string, T> PlayerPrefsSystem::GetDictionary(std::string_view key) const {
  DictionaryWrapper<T> stored = Get(key, DictionaryWrapper<T>{});
  std::map<std::string, T> result;
  const bool keyed = !stored.keys.empty() || stored.list.empty();
  if (keyed && stored.keys.size() != stored.list.size()) {
    throw std::runtime_error("preference '" + std::string(key) + "': keys and list differ in length");
  }
  for (size_t i = 0; i < stored.list.size(); ++i) {
    std::string name = keyed ? stored.keys[i] : json_text::ValueText(json_text::Boxed(stored.list[i]));
    if (!result.emplace(name, stored.list[i]).second) {
      throw std::runtime_error("preference '" + std::string(key) +
                               "': an item with the same key has already "
                               "been added. Key: " +
                               name);
    }
  }
  return result;
}

template <class T>
void PlayerPrefsSystem::SetDictionary(std::string_view key, const std::map<std::string, T>& value) {
  DictionaryWrapper<T> stored;
  for (const auto& [name, item] : value) {
    stored.keys.push_back(name);
    stored.list.push_back(item);
  }
  Set(key, json_text::FieldsOf(stored));
}

}  // namespace Zorv
