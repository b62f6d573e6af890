// Prefs: the engine's key-value preferences store: integers, reals and texts under text keys.
//
// Reads and writes touch memory only, so a game may write a countdown every frame. Changes reach the disk
// (prefs.db in the data folder) when Save() is called, which the engine does on going to the background
// and on quit, and from Tick() at most kFlushDelay seconds after they were made. A flush that fails stays
// pending and is tried again by the next Save() or kFlushDelay seconds later; the first failure (and each
// new cause) is logged, and so is the first flush that succeeds again.
//
// Reading a key as another kind than the one stored (GetFloat of an integer, say) gives the default.
// Main thread only. One store is current at a time, like the world; the newest one made is current.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int64_t, double, std::string>;

class Prefs {
 public:
  static constexpr double kFlushDelay = 5.0;  // seconds

  // Loads the store of the data folder. A damaged file is set aside and the last good copy used; a folder
  // that cannot be read gives an empty store (logged) whose changes are saved once it can be written.
  explicit Prefs(std::filesystem::path folder);
  // Saves what is pending.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  static Prefs& Current();
  static bool HasCurrent();

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  int64_t GetInt64(std::string_view key, int64_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int32_t value) { Set(key, int64_t{value}); }
  void SetInt64(std::string_view key, int64_t value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

  bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes pending changes to disk now. False when that failed; they stay pending.
  bool Save();
  // Called each frame with the real time (seconds since launch): saves changes older than kFlushDelay.
  void Tick(double now);
  bool hasUnsavedChanges() const { return clearFirst_ || !pending_.empty(); }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  void Set(std::string_view key, PrefValue value);
  void MarkPending();
  template <class T>
  const T* Find(std::string_view key) const;

  std::filesystem::path folder_;
  std::map<std::string, PrefValue, std::less<>> values_;
  // Changes not yet on disk: a value to write, or nothing for a key to delete.
  std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;
  bool clearFirst_ = false;  // DeleteAll since the last flush
  double now_ = 0;           // the latest Tick
  double pendingSince_ = 0;  // when the oldest pending change was made (or the last failed flush)
  std::string saveFailure_;  // the cause of the failing flushes since the last good one, told once
  Prefs* previous_ = nullptr;
};

}  // namespace engine
