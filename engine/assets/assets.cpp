/*
 * Turns paths into templates, data assets and resources, with a cache for each kind beside one for
 * parsed JSON. FilePath picks the file, ParseJson parses it, and BuildObjects, BuildDataAsset or a
 * registered loader makes the result. ParseJson and Json throw DataError, which the template and
 * data loads catch and log; an object that could not be built is not cached, so the next request
 * tries again. Open instances are chained through previous_, starting at current.
 */
#include "engine/assets/assets.h"

#include <cassert>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/data_error.h"
#include "engine/assets/json_fields.h"
#include "engine/assets/object_builder.h"
#include "engine/assets/types.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {
Assets* current = nullptr;
}

Assets::Assets(std::filesystem::path root) : root_(std::move(root)), previous_(current) { current = this; }

// Templates are scene objects of the world, which frees them; only the data assets are ours.
Assets::~Assets() {
  if (current == this) current = previous_;
  // Closed out of order (newer assets replaced these): the newer ones fall back past them.
  for (Assets* newer = current; newer; newer = newer->previous_) {
    // With A, B and C opened in that order, closing B links C to A; otherwise closing C would make
    // the freed B current.
    if (newer->previous_ == this) newer->previous_ = previous_;
  }
}

Assets& Assets::Current() {
  assert(current && "no assets are open");
  return *current;
}

bool Assets::HasCurrent() { return current != nullptr; }

std::filesystem::path Assets::FilePath(std::string_view relative) const {
  if (!overlay_.empty()) {
    std::error_code error;
    std::filesystem::path shadow = overlay_ / std::string(relative);
    // The choice is made file by file, and the error_code overload makes a path that cannot be
    // examined fall back to the root rather than throw.
    if (std::filesystem::exists(shadow, error)) return shadow;
  }
  return root_ / std::string(relative);
}

bool Assets::Exists(std::string_view relative) const {
  std::error_code error;
  return std::filesystem::is_regular_file(FilePath(relative), error);
}

std::optional<std::string> Assets::ReadText(std::string_view relative) const {
  std::ifstream in(FilePath(relative), std::ios::binary);
  if (!in) {
    log::Error("{}: cannot open the file", std::string(relative));
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file yields an empty string, not nullopt: inserting no characters sets only the
  // failbit of `text`, which nobody checks.
  text << in.rdbuf();
  return text.str();
}

std::unique_ptr<nlohmann::json> Assets::ParseJson(std::string_view path) const {
  const std::string file = std::string(path) + ".json";
  std::ifstream in(FilePath(file), std::ios::binary);
  if (!in) throw DataError(file + ": no such file under " + root_.string());
  // The false turns off the parser's exceptions, so malformed text comes back as a discarded value
  // and becomes a DataError below.
  auto parsed = std::make_unique<nlohmann::json>(nlohmann::json::parse(in, nullptr, false));
  if (parsed->is_discarded()) throw DataError(file + ": not valid JSON");
  return parsed;
}

const nlohmann::json& Assets::Json(std::string_view path) {
  const std::string key(path);
  if (auto it = json_.find(key); it != json_.end()) return *it->second;
  // The right side of the assignment runs first, so a parse that throws leaves no null entry for
  // the lookup above to dereference. The returned reference lasts until Unload or
  // UnloadUnusedAssets drops the entry.
  return *(json_[key] = ParseJson(path));
}

Ref<GameObject> Assets::LoadTemplate(std::string_view path) {
  const std::string key(path);
  // A cached handle reads as null once its template has been destroyed, and the template is then
  // built again.
  if (auto it = templates_.find(key); it != templates_.end() && it->second) return it->second;
  try {
    const nlohmann::json& node = Json(path);
    auto roots = BuildObjects(nlohmann::json::array({node}), key + ".json", {nullptr, nullptr, true});
    if (roots.empty()) return nullptr;
    templates_[key] = roots.front();
    pathOf_[roots.front()->InstanceId()] = key;
    return roots.front();
  } catch (const DataError& e) {
    log::Error("{}", e.what());
    return nullptr;
  }
}

DataAsset* Assets::LoadDataAsset(std::string_view path, const std::type_info& type,
                                 const std::function<std::unique_ptr<DataAsset>()>& make) {
  const std::string key(path);
  // The requested type plays no part in a hit: the asset keeps the type it was first built with,
  // and LoadData's cast gives null if that does not fit.
  if (auto it = data_.find(key); it != data_.end()) return it->second.get();
  const nlohmann::json* node = nullptr;
  try {
    node = &Json(path);
  } catch (const DataError& e) {
    log::Error("{}", e.what());
    return nullptr;
  }
  std::unique_ptr<DataAsset> asset = BuildDataAsset(path, type, make, node);
  if (!asset) return nullptr;
  pathOf_[asset->InstanceId()] = key;
  DataAsset* raw = asset.get();
  data_[key] = std::move(asset);
  return raw;
}

std::unique_ptr<DataAsset> Assets::ReadDataAsset(std::string_view path, const std::type_info& type,
                                                 const std::function<std::unique_ptr<DataAsset>()>& make) {
  // The result is not entered in pathOf_, so PathOf finds nothing for it.
  return BuildDataAsset(path, type, make, nullptr);
}

// Builds the asset from the cached JSON when given, else from the file read now and dropped afterwards.
std::unique_ptr<DataAsset> Assets::BuildDataAsset(std::string_view path, const std::type_info& type,
                                                  const std::function<std::unique_ptr<DataAsset>()>& make,
                                                  const nlohmann::json* cached) {
  const std::string key(path);
  const std::string file = key + ".json";
  try {
    std::unique_ptr<nlohmann::json> read = cached ? nullptr : ParseJson(path);
    const nlohmann::json& node = cached ? *cached : *read;
    if (!node.is_object()) throw DataError(file + ": expected an object");
    std::unique_ptr<DataAsset> asset;
    // A type named in the file wins over the one asked for, and an unknown name is an error. An
    // unregistered requested type is not: it falls through to `make`.
    const TypeInfo* info =
        node.contains("type") ? Types::Find(node["type"].get<std::string>()) : Types::Of(type);
    if (node.contains("type") && !info) throw DataError(file + ": type: unknown type " + node["type"].dump());
    if (info && info->create) {
      std::unique_ptr<Object> made = info->create();
      // Ownership moves only after the cast succeeds; an object that is no DataAsset stays with
      // `made`, which frees it.
      if (dynamic_cast<DataAsset*>(made.get())) asset.reset(static_cast<DataAsset*>(made.release()));
    }
    if (!asset && make) asset = make();
    if (!asset) throw DataError(file + ": no data type to load it as");
    JsonReader reader(node, file, "");
    reader.ReadRecord(*asset, {"type"});
    // "level/NewLevels/Level3" is named "Level3"; without a slash, npos + 1 wraps to 0 and the
    // whole key is the name.
    asset->SetName(key.substr(key.rfind('/') + 1));
    return asset;
  } catch (const DataError& e) {
    log::Error("{}", e.what());
  } catch (const nlohmann::json::exception& e) {
    log::Error("{}: {}", file, e.what());
  }
  return nullptr;
}

std::shared_ptr<const void> Assets::LoadResource(std::string_view path, const std::type_info& type) {
  // The type is part of the key, so one path can hold a separate resource for each type.
  auto key = std::make_pair(std::type_index(type), std::string(path));
  if (auto it = resources_.find(key); it != resources_.end()) return it->second;
  auto loader = loaders_.find(type);
  if (loader == loaders_.end()) {
    log::Error("{}: no loader for resources of type {}", std::string(path), type.name());
    return nullptr;
  }
  std::shared_ptr<const void> made = loader->second(*this, key.second);
  if (made) resources_[key] = made;
  return made;
}

void Assets::Unload(std::string_view path) {
  const std::string key(path);
  json_.erase(key);
  if (auto it = templates_.find(key); it != templates_.end()) {
    if (it->second) {
      pathOf_.erase(it->second->InstanceId());
      Destroy(it->second.get());
    }
    templates_.erase(it);
  }
  if (auto it = data_.find(key); it != data_.end()) {
    // The id must be read before the next line deletes the asset.
    pathOf_.erase(it->second->InstanceId());
    data_.erase(it);
  }
  std::erase_if(resources_, [&key](const auto& entry) { return entry.first.second == key; });
}

// A resource may hold another (a sprite its picture): the walk repeats until a pass lets go of nothing.
size_t Assets::UnloadUnusedAssets() {
  size_t dropped = json_.size();
  json_.clear();
  for (size_t pass = 1; pass > 0;) {
    // A count of 1 means only this cache holds the entry. If a picture is visited before the
    // sprite holding it, pass 1 drops the sprite, pass 2 the picture, and pass 3 finds nothing and
    // ends the loop.
    pass = std::erase_if(resources_, [](const auto& entry) { return entry.second.use_count() == 1; });
    dropped += pass;
  }
  return dropped;
}

std::optional<std::string> Assets::PathOf(const Object& asset) const {
  auto it = pathOf_.find(asset.InstanceId());
  if (it == pathOf_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
