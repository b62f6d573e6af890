/*
 * Keeps one process-wide pointer to the installed store and falls back to a function-local
 * EnginePrefsStore while it is null.
 */
#include "framework/save/key_value_store.h"

#include "framework/save/engine_prefs_store.h"

namespace Zorv {
namespace {

KeyValueStore*& Installed() {
  static KeyValueStore* installed = nullptr;
  return installed;
}

}  // namespace

KeyValueStore& PlatformPrefs() {
  static EnginePrefsStore routed;
  return Installed() ? *Installed() : routed;
}

void SetPlatformPrefs(KeyValueStore* store) { Installed() = store; }

}  // namespace Zorv
