/*
 * Loads and unloads scenes through the engine's scene manager and reports loading through the
 * OnLoading events. The asynchronous calls each start a routine that looks at the engine's state
 * once a frame, while LoadScene does its work within the call. Failed loads end in OnLoadingFailed
 * and successful ones in OnLoadingComplete. Unloading raises none of these events and writes only
 * to the log.
 */
#include "framework/resources/scene_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/world.h"
#include "framework/logging/logg.h"

namespace Zorv {

// Compares with the scenes the world holds at this moment, so a scene whose load is still under
// way counts only once the world lists it.
bool SceneManager::HasScene(const std::string& sceneName) const {
  const auto& scenes = engine::World::Current().scenes();
  return std::any_of(scenes.begin(), scenes.end(), [&](const auto& s) { return s->name() == sceneName; });
}

void SceneManager::Fail(const std::string& reason) const { OnLoadingFailed(reason); }

void SceneManager::FailToLoad(const std::string& sceneName) const {
  const std::string reason = "Failed to load scene: " + sceneName;
  Logg::LogError(reason);
  Fail(reason);
}

// The check comes before the routine, so a scene that is already loaded raises OnLoadingFailed
// without OnLoadingStart.
void SceneManager::LoadSceneAsync(const std::string& sceneName, engine::LoadMode mode) {
  if (HasScene(sceneName)) {
    Logg::Log("Scene already loaded: " + sceneName);
    Fail("Scene already loaded: " + sceneName);
    return;
  }
  engine::Routine routine = LoadRoutine(sceneName, mode);
  StartRoutine(std::move(routine));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first co_await.
engine::Routine SceneManager::LoadRoutine(std::string sceneName, engine::LoadMode mode) {
  OnLoadingStart();
  // The engine:: prefix matters: inside Zorv, plain SceneManager means this class.
  std::shared_ptr<engine::SceneLoad> load = engine::SceneManager::Current().LoadSceneAsync(sceneName, mode);
  while (!load->isDone()) {
    OnLoadingProgress(load->progress());
    Logg::Log(fmt::format("Loading progress: {}", load->progress()));
    co_await engine::NextFrame();
  }
  // Failure is looked at only once the load is done. A load that is done at the first check raises
  // no progress event.
  if (load->failed()) {
    FailToLoad(sceneName);
  } else {
    OnLoadingComplete();
  }
}

void SceneManager::LoadScene(const std::string& sceneName, engine::LoadMode mode) {
  OnLoadingStart();
  if (HasScene(sceneName)) {
    Logg::Log("Scene already loaded: " + sceneName);
    Fail("Scene already loaded: " + sceneName);
    return;
  }
  if (!engine::SceneManager::Current().LoadScene(sceneName, mode)) {
    FailToLoad(sceneName);
    return;
  }
  OnLoadingComplete();
}

void SceneManager::LoadSceneOnTime(const std::string& sceneName, float timeCompleted) {
  engine::Routine routine = TimedLoadRoutine(sceneName, timeCompleted);
  StartRoutine(std::move(routine));
}

// Completion waits for both the load and timeCompleted seconds, whichever takes longer. The load
// replaces the current scenes (LoadMode::Single), and there is no check for a scene already
// loaded.
engine::Routine SceneManager::TimedLoadRoutine(std::string sceneName, float timeCompleted) {
  OnLoadingStart();
  std::shared_ptr<engine::SceneLoad> load =
      engine::SceneManager::Current().LoadSceneAsync(sceneName, engine::LoadMode::Single);
  const double start = engine::Time::time();
  for (;;) {
    // Tested first in each frame, so a failure is reported at once instead of after the remaining
    // time.
    if (load->failed()) {
      FailToLoad(sceneName);
      co_return;
    }
    const double elapsed = engine::Time::time() - start;
    if (load->isDone() && elapsed >= timeCompleted) break;
    // A time of zero or less counts as fully elapsed, which also avoids dividing by zero.
    const float timeShare = timeCompleted > 0 ? static_cast<float>(elapsed / timeCompleted) : 1.0f;
    // The slower of the two sets the progress. With timeCompleted 4 and the load at 0.9, one
    // second in reports 0.25; at 3.8 seconds the share is 0.95 and 0.9 is reported.
    OnLoadingProgress(std::min(load->progress(), std::min(timeShare, 1.0f)));
    co_await engine::NextFrame();
  }
  OnLoadingComplete();
}

void SceneManager::UnloadScene(const std::string& sceneName) {
  engine::Routine routine = UnloadRoutine(sceneName);
  StartRoutine(std::move(routine));
}

engine::Routine SceneManager::UnloadRoutine(std::string sceneName) {
  if (!engine::SceneManager::Current().UnloadScene(sceneName)) {
    Logg::LogError("Failed to unload scene: " + sceneName);
    co_return;
  }
  // An accepted request may take some frames, so the routine looks the scene up by name until the
  // world no longer finds it.
  while (engine::World::Current().FindScene(sceneName)) {
    Logg::Log("Unloading progress: 0");
    co_await engine::NextFrame();
  }
  Logg::Log("Scene unloaded: " + sceneName);
}

}  // namespace Zorv
