// Zorv::SceneManager: scenes by name, loaded at once or across frames, unloaded, with the loading announced
// through four callbacks (each called only when set, and skipped once its target is gone).
//
//   Main::Scene()->OnLoadingComplete = Delegate<void()>(this, &Splash::ShowPlay);
//   Main::Scene()->LoadSceneOnTime("Game", 2.0f);   // at least two seconds of splash
//
// A load alone replaces the scene this service sits in unless its object survives loads; its routines end
// with it, so a service that should see such a load complete lives on an object kept across loads.
#pragma once

#include <string>

#include "engine/assets/scene_manager.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "framework/registry/game_framework_component.h"

namespace Zorv {

class SceneManager : public GameFrameworkComponent {
 public:
  engine::Delegate<void()> OnLoadingStart;
  engine::Delegate<void(float)> OnLoadingProgress;  // the load's progress, 0 to 1
  engine::Delegate<void()> OnLoadingComplete;
  engine::Delegate<void(const std::string&)> OnLoadingFailed;  // the reason
  std::string currentSceneName;

  // Loads across frames, reporting progress each frame. A scene already loaded only fails.
  void LoadSceneAsync(const std::string& sceneName, engine::LoadMode mode = engine::LoadMode::Single);
  // Loads at once: the switch comes at the end of this frame, the completion now.
  void LoadScene(const std::string& sceneName, engine::LoadMode mode = engine::LoadMode::Single);
  // Loads the scene alone across frames and completes once both the load and `timeCompleted` seconds of
  // game time are done; a scene that cannot be loaded fails and never completes.
  void LoadSceneOnTime(const std::string& sceneName, float timeCompleted);
  void UnloadScene(const std::string& sceneName);

  // Whether a loaded scene has exactly this name (letter case counts).
  bool HasScene(const std::string& sceneName) const;

 private:
  engine::Routine LoadRoutine(std::string sceneName, engine::LoadMode mode);
  engine::Routine TimedLoadRoutine(std::string sceneName, float timeCompleted);
  engine::Routine UnloadRoutine(std::string sceneName);
  void Fail(const std::string& reason) const;
  void FailToLoad(const std::string& sceneName) const;
};

}  // namespace Zorv
