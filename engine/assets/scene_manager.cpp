/*
 * Queues scene loads and unloads as Pending entries and carries them out in Switch, a hook on the
 * world's SceneSwitch phase. A load at once parses its file inside Switch, while a background load
 * parses it on a reader thread of its own and hands the result over through the entry. Both end in
 * Build, which creates the scene and fills it from its object nodes. BuildSceneNow skips the queue
 * and does the same work during the call.
 */
#include "engine/assets/scene_manager.h"

#include <cassert>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/data_error.h"
#include "engine/assets/object_builder.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
// The manager made last. Each one keeps its predecessor in previous_, so managers may nest if they
// are destroyed in reverse order.
SceneManager* current = nullptr;

// Opens `path`; `file` only names the scene in messages. Each failure checked here becomes a
// DataError.
nlohmann::json ParseFile(const std::filesystem::path& path, const std::string& file) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(file + ": no such file");
  // The `false` turns parse exceptions off, so bad syntax comes back as a discarded value and is
  // reported below.
  nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
  if (parsed.is_discarded()) throw DataError(file + ": not valid JSON");
  if (!parsed.is_object() || !parsed.contains("objects"))
    throw DataError(file + ": expected {\"objects\": [...]}");
  return parsed;
}
}  // namespace

// One queued load or unload. It lives behind a unique_ptr so its address holds while the reader
// writes into it, even as the queue grows or is swapped.
struct SceneManager::Pending {
  std::string name;
  LoadMode mode = LoadMode::Single;
  bool unload = false;
  std::shared_ptr<SceneLoad> load;  // null for a load at once
  std::thread reader;
  // Guards `parsed` and `error`: the main thread may read them only once this is true.
  std::atomic<bool> ready{false};
  nlohmann::json parsed;
  std::string error;

  // The reader writes into this entry until it ends, and destroying a joinable std::thread would
  // terminate the program, so wait for it first.
  ~Pending() {
    if (reader.joinable()) reader.join();
  }
};

SceneManager::SceneManager(World& world, Assets& assets)
    : world_(world), assets_(assets), previous_(current) {
  current = this;
  if (assets_.Exists("Scenes/build.json")) {
    try {
      const nlohmann::json& list = assets_.Json("Scenes/build");
      // A bad entry ends the list but keeps the names before it: ["Menu", 3] leaves "Menu" at
      // index 0.
      for (const auto& name : list) buildList_.push_back(name.get<std::string>());
    } catch (const std::exception& e) {
      log::Error("Scenes/build.json: {}", e.what());
    }
  }
  world_.AddPhaseHook(Phase::SceneSwitch, [this] { Switch(); });
}

SceneManager::~SceneManager() {
  pending_.clear();  // joins the readers
  if (current == this) current = previous_;
}

SceneManager& SceneManager::Current() {
  assert(current && "no scene manager");
  return *current;
}

// The first match wins for a repeated name. A scene outside the list gives -1 and can still be
// loaded by name.
int SceneManager::BuildIndexOf(const std::string& name) const {
  for (size_t i = 0; i < buildList_.size(); ++i) {
    if (buildList_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string SceneManager::NameOf(int buildIndex) const {
  if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= buildList_.size()) return {};
  return buildList_[static_cast<size_t>(buildIndex)];
}

Scene* SceneManager::activeScene() const { return world_.activeScene(); }

// True means queued, not loaded: only the file's existence is checked here, and bad contents show
// up as a log line in Switch.
bool SceneManager::LoadScene(const std::string& name, LoadMode mode) {
  if (!assets_.Exists("Scenes/" + name + ".json")) {
    log::Error("Scene '{}' couldn't be loaded: Scenes/{}.json is missing", name, name);
    return false;
  }
  auto pending = std::make_unique<Pending>();
  pending->name = name;
  pending->mode = mode;
  pending_.push_back(std::move(pending));
  return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadMode mode) {
  const std::string name = NameOf(buildIndex);
  if (name.empty()) {
    log::Error("Scene with build index {} couldn't be loaded: the build list has {} scenes", buildIndex,
               buildList_.size());
    return false;
  }
  return LoadScene(name, mode);
}

// Returns a handle even for a missing file; the reader records that error and Switch turns it into
// failed().
std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name, LoadMode mode) {
  auto pending = std::make_unique<Pending>();
  pending->name = name;
  pending->mode = mode;
  pending->load = std::make_shared<SceneLoad>();
  Pending* p = pending.get();
  // Resolved on the calling thread, so the reader never touches assets_.
  const std::filesystem::path path = assets_.FilePath("Scenes/" + name + ".json");
  p->reader = std::thread([p, path, name] {
    try {
      p->parsed = ParseFile(path, "Scenes/" + name + ".json");
    } catch (const std::exception& e) {
      // An exception leaving the thread's function would end the program, so it travels as text.
      p->error = e.what();
    }
    p->load->progress_ = 0.9f;
    // Set last, as this store is what publishes `parsed` and `error` to the main thread.
    p->ready = true;
  });
  std::shared_ptr<SceneLoad> load = p->load;
  pending_.push_back(std::move(pending));
  return load;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex, LoadMode mode) {
  return LoadSceneAsync(NameOf(buildIndex), mode);
}

// Looks only at scenes already loaded: a scene whose first load is still queued gives false.
bool SceneManager::UnloadScene(const std::string& name) {
  if (!world_.FindScene(name)) return false;
  auto pending = std::make_unique<Pending>();
  pending->name = name;
  pending->unload = true;
  pending_.push_back(std::move(pending));
  return true;
}

Scene* SceneManager::BuildSceneNow(const std::string& name, LoadMode mode) {
  try {
    return Build(name, mode,
                 ParseFile(assets_.FilePath("Scenes/" + name + ".json"), "Scenes/" + name + ".json"));
  } catch (const DataError& e) {
    log::Error("{}", e.what());
    return nullptr;
  }
}

// Callers parse the file first, so a missing file or broken JSON leaves the loaded scenes
// untouched.
Scene* SceneManager::Build(const std::string& name, LoadMode mode, const nlohmann::json& parsed) {
  try {
    if (mode == LoadMode::Single) {
      // Unloading may change the world's list, so walk a copy of the pointers.
      std::vector<Scene*> loaded;
      for (const auto& scene : world_.scenes()) loaded.push_back(scene.get());
      for (Scene* scene : loaded) world_.UnloadScene(*scene);
    }
    Scene& scene = world_.CreateScene(name, BuildIndexOf(name));
    // Made active before its objects are built, so code that runs as they wake finds the new scene
    // active.
    if (mode == LoadMode::Single) world_.SetActiveScene(scene);
    BuildObjects(parsed["objects"], "Scenes/" + name + ".json", {nullptr, &scene, false});
    return &scene;
  } catch (const DataError& e) {
    log::Error("{}", e.what());
    return nullptr;
  }
}

void SceneManager::Switch() {
  // Loads queued while a scene is being built wait for the next frame.
  std::vector<std::unique_ptr<Pending>> queue;
  queue.swap(pending_);
  for (auto& p : queue) {
    if (p->unload) {
      // Looked up again, since an earlier entry in this queue may have unloaded it.
      if (Scene* scene = world_.FindScene(p->name)) world_.UnloadScene(*scene);
      continue;
    }
    // A load still being read or held goes back in the queue, and later entries pass it.
    if (p->load && !(p->ready && p->load->allowSceneActivation)) {
      pending_.push_back(std::move(p));
      continue;
    }
    if (p->load && !p->error.empty()) {
      log::Error("{}", p->error);
      // Set before done_, so whoever sees isDone() also reads the final failed().
      p->load->failed_ = true;
      p->load->done_ = true;
      continue;
    }
    Scene* scene = p->load ? Build(p->name, p->mode, p->parsed) : BuildSceneNow(p->name, p->mode);
    if (p->load) {
      p->load->failed_ = scene == nullptr;
      p->load->progress_ = 1.0f;
      p->load->done_ = true;
    }
  }
}

}  // namespace engine
