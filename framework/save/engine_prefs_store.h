// The store the framework's preferences use when none is installed: the engine's current preferences store
// while an engine runs, else a store in memory. It asks which on every call, so
// a typed store made before the engine's store existed still reaches it.
#pragma once

#include "engine/platform/prefs.h"
#include "framework/save/key_value_store.h"

namespace Zorv {

class EnginePrefsStore final : public KeyValueStore {
  // Both stores answer the same calls, so one generic call serves either.
  template <class F>
  decltype(auto) Route(F call) const {
    if (engine::Prefs::HasCurrent()) return call(engine::Prefs::Current());
    return call(memory_);
  }

 public:
  int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
    return Route([&](auto& store) { return store.GetInt(key, defaultValue); });
  }
  float GetFloat(std::string_view key, float defaultValue) const override {
    return Route([&](auto& store) { return store.GetFloat(key, defaultValue); });
  }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return Route([&](auto& store) { return store.GetString(key, defaultValue); });
  }
  void SetInt(std::string_view key, int32_t value) override {
    Route([&](auto& store) { store.SetInt(key, value); });
  }
  void SetFloat(std::string_view key, float value) override {
    Route([&](auto& store) { store.SetFloat(key, value); });
  }
  void SetString(std::string_view key, std::string_view value) override {
    Route([&](auto& store) { store.SetString(key, value); });
  }
  bool HasKey(std::string_view key) const override {
    return Route([&](auto& store) { return store.HasKey(key); });
  }
  void DeleteKey(std::string_view key) override {
    Route([&](auto& store) { store.DeleteKey(key); });
  }
  bool Save() override {
    return Route([](auto& store) { return store.Save(); });
  }

 private:
  mutable MemoryPrefs memory_;
};

}  // namespace Zorv
