/*
 * Keeps preferences in a memory map and gathers changes in a second map until they are flushed to
 * disk. Getters read only the first map; setters and deletions update it at once and note the
 * change in the second. Save hands the noted changes to the file layer and forgets them only on
 * success, while Tick supplies the time that decides when a flush is due.
 */
#include "engine/platform/prefs.h"

#include <cassert>
#include <limits>

#include "engine/core/log.h"
#include "engine/platform/prefs_file.h"

namespace engine {
namespace {
Prefs* current = nullptr;
}

Prefs::Prefs(std::filesystem::path folder) : folder_(std::move(folder)), previous_(current) {
  values_ = prefs_file::Load(folder_);
  current = this;
}

Prefs::~Prefs() {
  Save();
  if (current == this) current = previous_;
}

Prefs& Prefs::Current() {
  assert(current && "no preferences store is open");
  return *current;
}

bool Prefs::HasCurrent() { return current != nullptr; }

template <class T>
const T* Prefs::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) const {
  const int64_t* v = Find<int64_t>(key);
  // A stored 3000000000 does not fit 32 bits, so the default comes back rather than a wrapped
  // number.
  if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) {
    return defaultValue;
  }
  return static_cast<int32_t>(*v);
}

int64_t Prefs::GetInt64(std::string_view key, int64_t defaultValue) const {
  const int64_t* v = Find<int64_t>(key);
  return v ? *v : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
  const double* v = Find<double>(key);
  return v ? static_cast<float>(*v) : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void Prefs::Set(std::string_view key, PrefValue value) {
  auto it = values_.find(key);
  // Equality covers the kind too: replacing the integer 1 by the real 1.0 is a change.
  if (it != values_.end() && it->second == value) return;  // a countdown that did not change costs nothing
  MarkPending();
  // A value written every frame (a countdown) finds its key pending already: no new string for it.
  if (auto waiting = pending_.find(key); waiting != pending_.end()) {
    waiting->second = value;
  } else {
    pending_.emplace(std::string(key), value);
  }
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

void Prefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  MarkPending();
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void Prefs::DeleteAll() {
  values_.clear();
  MarkPending();
  // The flush empties the table first, so earlier changes no longer matter; later ones are
  // gathered anew.
  pending_.clear();
  clearFirst_ = true;
}

// Must run before the caller records its change: the time is stamped only while nothing is
// pending, so later changes do not postpone the flush.
void Prefs::MarkPending() {
  if (!hasUnsavedChanges()) pendingSince_ = now_;
}

bool Prefs::Save() {
  if (!hasUnsavedChanges()) return true;
  prefs_file::Batch batch{clearFirst_, pending_};
  const std::filesystem::path file = folder_ / prefs_file::kFileName;
  if (std::string error = prefs_file::Write(folder_, batch, values_); !error.empty()) {
    // A fault that lasts is retried every kFlushDelay seconds but told once.
    if (error != saveFailure_) {
      log::Error("Preferences not saved to {}: {}; they stay pending and will be tried again", file.string(),
                 error);
    }
    saveFailure_ = std::move(error);
    // Restarts the wait; otherwise every Tick would retry at once.
    pendingSince_ = now_;
    return false;
  }
  if (!saveFailure_.empty()) log::Info("Preferences written to {} again", file.string());
  saveFailure_.clear();
  pending_.clear();
  clearFirst_ = false;
  return true;
}

void Prefs::Tick(double now) {
  now_ = now;
  // A first change made after a tick at 12.0 is saved by the first tick at 17.0 or later.
  if (hasUnsavedChanges() && now - pendingSince_ >= kFlushDelay) Save();
}

}  // namespace engine
