#include "framework/save/key_value_store.h"

#include <memory>

#include "framework/save/engine_prefs_store.h"

namespace Zorv {
namespace {

KeyValueStore*& Installed() {
  static KeyValueStore* installed = nullptr;
  return installed;
}

}  // namespace

KeyValueStore& PlatformPrefs() {
  if (Installed()) return *Installed();
#ifdef ZORV_HAS_ENGINE_PREFS
  if (engine::Prefs::HasCurrent()) {
    static std::unique_ptr<EnginePrefsStore> current;
    static engine::Prefs* wrapped = nullptr;
    if (wrapped != &engine::Prefs::Current()) {
      wrapped = &engine::Prefs::Current();
      current = std::make_unique<EnginePrefsStore>(*wrapped);
    }
    return *current;
  }
#endif
  static MemoryPrefs fallback;
  return fallback;
}

void SetPlatformPrefs(KeyValueStore* store) { Installed() = store; }

}  // namespace Zorv
