// EnginePreferences: the SDK's preferences over the engine's store (prefs.db in the data folder).
#pragma once

#include "engine/platform/prefs.h"
#include "sdk/services/preferences.h"

namespace Nerav {

class EnginePreferences final : public Preferences {
 public:
  explicit EnginePreferences(engine::Prefs& store) : store_(store) {}
  bool HasKey(std::string_view key) const override { return store_.HasKey(key); }
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override {
    return store_.GetInt(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
    return store_.GetString(key, defaultValue);
  }
  void SetInt(std::string_view key, int32_t value) override { store_.SetInt(key, value); }
  void SetString(std::string_view key, std::string_view value) override { store_.SetString(key, value); }
  void DeleteKey(std::string_view key) override { store_.DeleteKey(key); }
  bool Save() override { return store_.Save(); }

 private:
  engine::Prefs& store_;  // the engine's, which outlives the SDK's services
};

}  // namespace Nerav
