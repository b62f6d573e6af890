// GameConfigs: the game's start-up settings as set in its scene. It registers as a service and is reachable
// as Main::Configs(); the frame rate, language and switches are applied where they belong (the game sets
// its own frame rate; sound and vibration switches live in the player's data).
#pragma once

#include <string>

#include "framework/registry/game_framework_component.h"

namespace engine {
class Fields;
}

struct Settings {
  bool isMusicOnDefault = true;
  bool isSoundOnDefault = true;
  bool isVibrationOnDefault = true;
  bool isCheckInternetDefault = true;
  void Describe(engine::Fields& f);
};

class GameConfigs : public GameFrameworkComponent {
 public:
  int targetFrameRate = 60;
  int vSyncCount = 0;
  std::string languageCodeDefault = "en";
  Settings settingsDefault;

  void Describe(engine::Fields& f) override;
};

// An empty component that scenes may carry as a marker.
class Procedure : public engine::Component {};
