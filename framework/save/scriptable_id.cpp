/*
 * Finds data assets by walking the assets folder, keeps the JSON files whose named type proves to
 * be a ScriptableID, and loads them in sorted order. The results go into one static list that all
 * managers share.
 */
#include "framework/save/scriptable_id.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/types.h"
#include "framework/save/atomic_file.h"

namespace {

// The type a data file names, when it names a registered ScriptableID type.
const engine::TypeInfo* ScriptableTypeOf(const std::filesystem::path& file) {
  std::optional<std::string> text = Zorv::ReadWholeFile(file);
  if (!text) return nullptr;
  // Parsing is told not to throw: malformed text yields a discarded value, which fails the
  // is_object test.
  const nlohmann::json node = nlohmann::json::parse(*text, nullptr, false);
  if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) return nullptr;
  const engine::TypeInfo* info = engine::Types::Find(node["type"].get<std::string>());
  if (!info || !info->create) return nullptr;
  // The base class is tested on a temporary instance, which the unique_ptr frees on return.
  const std::unique_ptr<engine::Object> probe = info->create();
  return dynamic_cast<ScriptableID*>(probe.get()) ? info : nullptr;
}

}  // namespace

std::vector<engine::Ref<ScriptableID>>& ScriptableObjectManager::List() {
  static std::vector<engine::Ref<ScriptableID>> list;
  return list;
}

void ScriptableObjectManager::LoadScriptableIDs() {
  engine::Assets& assets = engine::Assets::Current();
  std::vector<std::string> paths;
  std::error_code error;
  // A directory error ends the walk without throwing, and the paths gathered so far are still
  // loaded.
  for (auto it = std::filesystem::recursive_directory_iterator(assets.root(), error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file() || it->path().extension() != ".json" || !ScriptableTypeOf(it->path()))
      continue;
    // Asset paths are relative and have no extension: <root>/data/sounds.json becomes data/sounds.
    std::string relative =
        std::filesystem::relative(it->path(), assets.root()).replace_extension().generic_string();
    paths.push_back(std::move(relative));
  }
  // Directory order is unspecified, and Get returns the first match, so sorting makes that choice
  // repeatable.
  std::sort(paths.begin(), paths.end());
  for (const std::string& path : paths) {
    if (engine::Ref<ScriptableID> asset = assets.LoadData<ScriptableID>(path)) List().push_back(asset);
  }
}
