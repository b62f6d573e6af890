#include "framework/save/key_value_store.h"

namespace Zorv {
namespace {

KeyValueStore*& Installed() {
  static KeyValueStore* installed = nullptr;
  return installed;
}

}  // namespace

KeyValueStore& PlatformPrefs() {
  static MemoryPrefs fallback;
  return Installed() ? *Installed() : fallback;
}

void SetPlatformPrefs(KeyValueStore* store) { Installed() = store; }

}  // namespace Zorv
