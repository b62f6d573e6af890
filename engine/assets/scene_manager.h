// SceneManager: scenes by name and build index, loaded at once or in the background, added or alone.
//
// The build list is assets/Scenes/build.json, a list of scene names; scene "Game" lives in Scenes/Game.json
// as
// {"objects": [...object nodes...]}. A load alone replaces every loaded scene at the end of the frame,
// keeping the objects that survive loads; a background load reads and parses the file off the main thread
// and, once activation is allowed, builds the scene at the end of a frame.
#pragma once

#include <atomic>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

class Assets;
class World;

enum class LoadMode { Single, Additive };

// The progress of a background load. Progress stops at 0.9 while activation is held, as the building of the
// scene is the last tenth.
class SceneLoad {
 public:
  float progress() const { return progress_.load(); }
  bool isDone() const { return done_.load(); }
  bool allowSceneActivation = true;
  bool failed() const { return failed_.load(); }

 private:
  friend class SceneManager;
  std::atomic<float> progress_{0};
  std::atomic<bool> done_{false};
  std::atomic<bool> failed_{false};
};

class SceneManager {
 public:
  SceneManager(World& world, Assets& assets);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  static SceneManager& Current();

  const std::vector<std::string>& buildList() const { return buildList_; }
  int BuildIndexOf(const std::string& name) const;

  // Loads now (the switch happens at the end of this frame). False, with a log line, when the scene is
  // unknown.
  bool LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
  bool LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
  // Loads in the background; the scene is built at the end of a frame once allowSceneActivation is true.
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name, LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Single);
  // Unloads a loaded scene at the end of this frame.
  bool UnloadScene(const std::string& name);

  Scene* activeScene() const;
  // Builds a scene right away (tests and start-up): the same as a load whose switch has come.
  Scene* BuildSceneNow(const std::string& name, LoadMode mode);

 private:
  struct Pending;
  void Switch();
  Scene* Build(const std::string& name, LoadMode mode, const nlohmann::json& parsed);
  std::string NameOf(int buildIndex) const;

  World& world_;
  Assets& assets_;
  std::vector<std::string> buildList_;
  std::vector<std::unique_ptr<Pending>> pending_;
  SceneManager* previous_ = nullptr;
};

}  // namespace engine
