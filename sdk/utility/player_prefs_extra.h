// PlayerPrefsExtra: typed values over the SDK's preferences store. Switches are stored as 1 or 0; vectors,
// colours and rotations as the JSON of their members ({"x": .., "y": ..}); records (anything with a
// Describe) as the JSON of their fields; lists as {"list": [...]}.
#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/color.h"

namespace Nerav::Utilities {

class PlayerPrefsExtra {
 public:
  template <class T>
  struct ListWrapper {
    std::vector<T> list;
    void Describe(engine::Fields& f) { f("list", list); }
  };

  static bool GetBool(std::string_view key, bool defaultValue = false);
  static void SetBool(std::string_view key, bool value);

  static glm::vec2 GetVector2(std::string_view key, glm::vec2 defaultValue = {});
  static glm::vec3 GetVector3(std::string_view key, glm::vec3 defaultValue = {});
  static glm::vec4 GetVector4(std::string_view key, glm::vec4 defaultValue = {});
  static engine::Color GetColor(std::string_view key, engine::Color defaultValue = {});
  static glm::quat GetQuaternion(std::string_view key, glm::quat defaultValue = glm::quat(1, 0, 0, 0));
  static void SetVector2(std::string_view key, glm::vec2 value);
  static void SetVector3(std::string_view key, glm::vec3 value);
  static void SetVector4(std::string_view key, glm::vec4 value);
  static void SetColor(std::string_view key, engine::Color value);
  static void SetQuaternion(std::string_view key, glm::quat value);

  // A record: the stored fields over a copy of the default (fields the text lacks keep the default's).
  template <class T>
  static T GetObject(std::string_view key, T defaultValue = T{}) {
    T value = defaultValue;
    return ReadFields(key, [&](engine::Fields& f) { value.Describe(f); }) ? value : defaultValue;
  }
  template <class T>
  static void SetObject(std::string_view key, T value) {
    WriteFields(key, [&](engine::Fields& f) { value.Describe(f); });
  }
  template <class T>
  static T Get(std::string_view key, T defaultValue) {
    return GetObject<T>(key, std::move(defaultValue));
  }
  template <class T>
  static void Set(std::string_view key, T value) {
    SetObject<T>(key, std::move(value));
  }
  template <class T>
  static std::vector<T> GetList(std::string_view key, std::vector<T> defaultValue = {}) {
    return GetObject<ListWrapper<T>>(key, ListWrapper<T>{std::move(defaultValue)}).list;
  }
  template <class T>
  static void SetList(std::string_view key, std::vector<T> value) {
    SetObject<ListWrapper<T>>(key, ListWrapper<T>{std::move(value)});
  }

 private:
  using Describer = std::function<void(engine::Fields&)>;
  // False (and the value untouched) when the key is absent or its text is not such a record.
  static bool ReadFields(std::string_view key, const Describer& describe);
  static void WriteFields(std::string_view key, const Describer& describe);
};

}  // namespace Nerav::Utilities
