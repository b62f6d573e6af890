// KeyValueStore: the platform's key-value preferences, which hold integers, floats and texts under text
// keys, can delete a key and can write everything to disk. The typed store (PlayerPrefsSystem) and the
// player's data sit on it.
//
// PlatformPrefs() is the store installed with SetPlatformPrefs, else the engine's current preferences store
// when the engine has one, else a store in memory. Reading a key as another kind than the one stored
// gives the default. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Zorv {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  // Writes every change to disk now; false when that failed.
  virtual bool Save() = 0;
};

class MemoryPrefs final : public KeyValueStore {
 public:
  int32_t GetInt(std::string_view key, int32_t defaultValue) const override { return Get(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue) const override { return Get(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return Get(key, std::string(defaultValue));
  }
  void SetInt(std::string_view key, int32_t value) override { values_[std::string(key)] = value; }
  void SetFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
  void SetString(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = std::string(value);
  }
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  void DeleteKey(std::string_view key) override {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  }
  bool Save() override {
    ++saveCount_;
    return true;
  }
  // How many times the store was written out: for tests.
  int saveCount() const { return saveCount_; }

 private:
  template <class T>
  T Get(std::string_view key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
  }

  std::map<std::string, std::variant<int32_t, float, std::string>, std::less<>> values_;
  int saveCount_ = 0;
};

// The store the framework's preferences use. An installed store stays owned by whoever installed it.
KeyValueStore& PlatformPrefs();
// Installs a store; null goes back to the framework's memory store.
void SetPlatformPrefs(KeyValueStore* store);

}  // namespace Zorv
