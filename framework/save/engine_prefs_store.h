// The engine's preferences store (engine/platform/prefs.h) seen as the framework's KeyValueStore. When the
// engine has one current, the framework's preferences use it unless another store was installed.
#pragma once

#if __has_include("engine/platform/prefs.h")
#define ZORV_HAS_ENGINE_PREFS 1
#include "engine/platform/prefs.h"
#include "framework/save/key_value_store.h"

namespace Zorv {

class EnginePrefsStore final : public KeyValueStore {
 public:
  explicit EnginePrefsStore(engine::Prefs& prefs) : prefs_(prefs) {}
  int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
    return prefs_.GetInt(key, defaultValue);
  }
  float GetFloat(std::string_view key, float defaultValue) const override {
    return prefs_.GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return prefs_.GetString(key, defaultValue);
  }
  void SetInt(std::string_view key, int32_t value) override { prefs_.SetInt(key, value); }
  void SetFloat(std::string_view key, float value) override { prefs_.SetFloat(key, value); }
  void SetString(std::string_view key, std::string_view value) override { prefs_.SetString(key, value); }
  bool HasKey(std::string_view key) const override { return prefs_.HasKey(key); }
  void DeleteKey(std::string_view key) override { prefs_.DeleteKey(key); }
  bool Save() override { return prefs_.Save(); }

 private:
  engine::Prefs& prefs_;
};

}  // namespace Zorv
#endif
