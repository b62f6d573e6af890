// Assets: everything under the assets folder, loaded by path and kept for the run.
//
// Paths have no extension and use '/': "Templates/Car", "level/NewLevels/Level3", "Data/Sprites/Arrows/2".
//   Templates  (Templates/*.json)  scene objects that Instantiate copies; a template can extend another.
//   Data assets (*.json)           objects with a Describe, of a registered type or of the type asked for.
//   Resources                      sprites, sounds, fonts: whatever a registered loader makes of a path.
// A failure is one log line that names the file and the cause, and a null result.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/data_asset.h"
#include "engine/assets/fields.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

class Assets {
 public:
  using Loader = std::function<std::shared_ptr<const void>(Assets&, const std::string& path)>;

  explicit Assets(std::filesystem::path root);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  static Assets& Current();
  static bool HasCurrent();

  const std::filesystem::path& root() const { return root_; }
  // The file's full path under the root, or under the overlay when the overlay has that file.
  std::filesystem::path FilePath(std::string_view relative) const;
  // A folder whose files take the place of the root's files of the same relative path: a program with
  // scenes of its own runs over the game's shared art and fonts. Empty: none.
  void SetOverlay(std::filesystem::path folder) { overlay_ = std::move(folder); }
  const std::filesystem::path& overlay() const { return overlay_; }
  bool Exists(std::string_view relative) const;
  // A whole file under the root; nothing (with a log line) when it cannot be read.
  std::optional<std::string> ReadText(std::string_view relative) const;
  // The parsed JSON of "path.json", cached; throws DataError naming the file when it is missing or malformed.
  const nlohmann::json& Json(std::string_view path);

  // The template at the path ("Templates/Car"), loaded once.
  Ref<GameObject> LoadTemplate(std::string_view path);
  // The data asset at the path, loaded once, as T (the file's "type" may name T or a subclass).
  template <class T>
  Ref<T> LoadData(std::string_view path) {
    return Ref<T>(dynamic_cast<T*>(LoadDataAsset(path, typeid(T), [] { return std::make_unique<T>(); })));
  }
  // The data asset at the path as T, read afresh and owned by the caller alone: for data read once and then
  // dropped, such as a level, that a cache would keep for the whole run. Null (with a log line) on failure.
  template <class T>
  std::unique_ptr<T> ReadData(std::string_view path) {
    std::unique_ptr<DataAsset> read = ReadDataAsset(path, typeid(T), [] { return std::make_unique<T>(); });
    if (!dynamic_cast<T*>(read.get())) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(read.release()));
  }
  // A resource by path, made by the loader registered for T, shared among all who ask.
  template <class T>
  Asset<T> Load(std::string_view path) {
    return {std::string(path), std::static_pointer_cast<const T>(LoadResource(path, typeid(T)))};
  }
  std::shared_ptr<const void> LoadResource(std::string_view path, const std::type_info& type);
  void RegisterLoader(const std::type_info& type, Loader loader) { loaders_[type] = std::move(loader); }

  // The data asset at the path as the given type; `make` builds it when no registered type can.
  DataAsset* LoadDataAsset(std::string_view path, const std::type_info& type,
                           const std::function<std::unique_ptr<DataAsset>()>& make = {});

  // As LoadDataAsset, but neither the file's JSON nor the asset is kept.
  std::unique_ptr<DataAsset> ReadDataAsset(std::string_view path, const std::type_info& type,
                                           const std::function<std::unique_ptr<DataAsset>()>& make = {});

  // Drops everything kept for the path: its JSON, its template (destroyed), its data asset (deleted, so
  // references to it read as null) and its resources (freed once no holder is left). The next load reads
  // the file afresh.
  void Unload(std::string_view path);

  // Lets go of what only the caches still hold, as on a low-memory warning: every resource that no one else
  // shares (a sprite, a sound or a font that nothing draws or plays; its pictures go with it) and the parsed
  // JSON files, which are read again when next asked for. Templates and data assets stay: the handles to
  // them are not counted, so nothing can tell that they are unused. Returns how many entries went.
  size_t UnloadUnusedAssets();

  // Entries the caches hold (JSON files, templates, data assets, resources): for tests.
  size_t cachedCount() const { return json_.size() + templates_.size() + data_.size() + resources_.size(); }

  // The path an asset object was loaded from: for writing references to it.
  std::optional<std::string> PathOf(const Object& asset) const;

 private:
  std::unique_ptr<nlohmann::json> ParseJson(std::string_view path) const;
  std::unique_ptr<DataAsset> BuildDataAsset(std::string_view path, const std::type_info& type,
                                            const std::function<std::unique_ptr<DataAsset>()>& make,
                                            const nlohmann::json* cached);

  std::filesystem::path root_;
  std::filesystem::path overlay_;
  std::unordered_map<std::string, std::unique_ptr<nlohmann::json>> json_;
  std::unordered_map<std::string, Ref<GameObject>> templates_;
  std::unordered_map<std::string, std::unique_ptr<DataAsset>> data_;
  std::unordered_map<std::type_index, Loader> loaders_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> resources_;
  std::unordered_map<uint64_t, std::string> pathOf_;
  Assets* previous_ = nullptr;
};

}  // namespace engine
