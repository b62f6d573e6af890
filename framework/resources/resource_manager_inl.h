// The templates of ResourceManager; included by its header.
#pragma once

#include "framework/logging/logg.h"

template <class T>
resource_kinds::Loaded<T> ResourceManager::Load(const std::string& path) {
  // A hit adds its reference before As checks the type, and As throws on a mismatch.
  if (resource_kinds::Held* held = Hit(path)) return resource_kinds::As<T>(*held, path);
  resource_kinds::Loaded<T> loaded = resource_kinds::FromStore<T>(engine::Assets::Current(), path);
  if (!loaded) {
    Zorv::Logg::LogError("Resource not found at path: " + path);
    return {};
  }
  // Only a successful load is stored. A miss leaves no entry and no count, so the next call asks
  // the store again.
  Store(path, Cached{resource_kinds::Hold<T>(loaded), nullptr, {}});
  return loaded;
}

template <class T>
engine::Ref<T> ResourceManager::Spawn(const std::string& path) {
  static_assert(std::is_base_of_v<engine::GameObject, T> || std::is_base_of_v<engine::Component, T>,
                "Spawn makes instances of templates: ask for GameObject or one of its components");
  // Going through Load means each successful Spawn adds a reference to the template: three spawns
  // from a fresh path leave its count at 3.
  engine::Ref<T> model = Load<T>(path);
  if (!model) {
    Zorv::Logg::LogError("Failed to spawn resource at path: " + path);
    return nullptr;
  }
  return engine::Instantiate(*model);
}

template <class T>
engine::Routine ResourceManager::LoadAssetFromBundle(std::string bundlePath, std::string assetName,
                                                     std::function<void(engine::Ref<T>)> onLoaded) {
  static_assert(std::is_base_of_v<engine::DataAsset, T>, "packages hold data assets and text assets");
  // This component may be destroyed while the routine waits. `self` then reads as null, the cache
  // is left alone and the callback gets an empty result.
  engine::Ref<ResourceManager> self(this);
  // The lambda below holds a share of the load too, so `done` stays valid for as long as it is
  // polled.
  std::shared_ptr<PackageLoad> load = BeginPackageLoad(bundlePath, assetName);
  auto loaded = engine::WaitUntil([load] { return IsDone(*load); });
  co_await loaded;
  engine::Ref<T> result;
  const std::string* bytes = self ? self->FinishPackageLoad(*load) : nullptr;
  engine::DataAsset* cached = bytes ? self->CachedPackaged(bundlePath, assetName) : nullptr;
  if (cached) {
    // An earlier load's asset stays the one every caller holds.
    result = engine::Ref<T>(dynamic_cast<T*>(cached));
    if (!result) {
      Zorv::Logg::LogError(bundlePath + "/" + assetName + ": the cached asset is not a " +
                           Zorv::FullTypeName(typeid(T)));
    }
  } else if (bytes) {
    auto asset = std::make_unique<T>();
    const std::optional<std::string> error = ReadPackagedAsset(*asset, *bytes, bundlePath + "/" + assetName);
    // On an error the new asset is destroyed at the end of this block and nothing is cached, so a
    // later call decodes the entry again.
    if (error) {
      Zorv::Logg::LogError(*error);
    } else {
      asset->SetName(assetName);
      // The Ref is made before the move, which hands ownership to the cache; `result` only refers
      // to the asset.
      result = engine::Ref<T>(asset.get());
      self->StorePackaged(bundlePath, assetName, std::move(asset));
    }
  }
  // Reached on failure as well, so a caller learns of it through an empty Ref.
  if (onLoaded) onLoaded(result);
}
