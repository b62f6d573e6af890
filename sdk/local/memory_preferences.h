// MemoryPreferences: a preferences store held in memory, for tests and runs without a store on disk.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "sdk/services/preferences.h"

namespace Nerav {

class MemoryPreferences final : public Preferences {
 public:
  // The lookups pass the string_view straight to the map, which std::less<> permits; the setters
  // build a std::string because operator[] needs a real key.
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  // Assignment replaces the whole variant, so a key last set as text becomes a number here and
  // GetString then gives its default.
  void SetInt(std::string_view key, int32_t value) override { values_[std::string(key)] = value; }
  void SetString(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = std::string(value);
  }
  void DeleteKey(std::string_view key) override;
  // Writes nothing out and always succeeds; the count lets a caller check through saves() that
  // saving was asked for.
  bool Save() override {
    ++saves_;
    return true;
  }
  int saves() const { return saves_; }

 private:
  std::map<std::string, std::variant<int32_t, std::string>, std::less<>> values_;
  int saves_ = 0;
};

}  // namespace Nerav
