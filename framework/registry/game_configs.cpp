/*
 * Lists the start-up settings by name for the engine's field visitor; GameConfigs passes its
 * nested Settings as one field, and Settings describes its own switches.
 */
#include "framework/registry/game_configs.h"

#include "engine/assets/fields.h"

void Settings::Describe(engine::Fields& f) {
  f("isMusicOnDefault", isMusicOnDefault)("isSoundOnDefault", isSoundOnDefault)(
      "isVibrationOnDefault", isVibrationOnDefault)("isCheckInternetDefault", isCheckInternetDefault);
}

void GameConfigs::Describe(engine::Fields& f) {
  f("targetFrameRate", targetFrameRate)("vSyncCount", vSyncCount)("languageCodeDefault", languageCodeDefault)(
      "settingsDefault", settingsDefault);
}
