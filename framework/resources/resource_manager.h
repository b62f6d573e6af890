// ResourceManager: assets by path with a reference count per path, instances of templates, and single
// assets loaded from asset packages, with the opened packages kept.
//
//   Ref<GameObject> car = Main::Res()->Load<GameObject>("Templates/Car");    // a template
//   Ref<LevelData> level = Main::Res()->Load<LevelData>("level/NewLevels/Level3");  // a data asset
//   Asset<Sprite> arrow = Main::Res()->Load<Sprite>("Data/Sprites/Arrows/2");    // a resource
//   Ref<BaseCar> copy = Main::Res()->Spawn<BaseCar>("Templates/Car");
//   Routine r = Main::Res()->LoadAssetFromBundle<TextAsset>("dlc.zip", "notes", onLoaded);
//   StartRoutine(std::move(r));
//
// Every Load of a path counts one reference; Unload drops one, and the last drops the asset. A cached
// asset asked for as another type is a std::runtime_error (the count stays raised).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "framework/registry/game_framework_component.h"
#include "framework/resources/asset_package.h"
#include "framework/resources/resource_kinds.h"

class ResourceManager : public GameFrameworkComponent {
 public:
  template <class T>
  resource_kinds::Loaded<T> Load(const std::string& path);
  // A new instance of the template at the path: the object itself, or its T component.
  template <class T>
  engine::Ref<T> Spawn(const std::string& path);
  // Whether the asset store holds anything at the path; the cache is not touched.
  bool PathExists(const std::string& path) const;

  // A routine for the caller to run: opens the package (once; it is kept), loads the named asset as T and
  // passes it to onLoaded, or none when the package cannot be opened or holds no such asset.
  template <class T>
  engine::Routine LoadAssetFromBundle(std::string bundlePath, std::string assetName,
                                      std::function<void(engine::Ref<T>)> onLoaded);

  void Unload(const std::string& path);
  // Closes a kept package; with unloadAllLoadedObjects, also unloads the assets loaded from it.
  void UnloadAssetBundle(const std::string& bundlePath, bool unloadAllLoadedObjects);
  void ClearCache();

  int ReferenceCount(const std::string& path) const;
  bool IsCached(const std::string& path) const { return resourceCache_.contains(path); }
  bool IsBundleCached(const std::string& bundlePath) const { return assetBundleCache_.contains(bundlePath); }

 private:
  struct Cached {
    resource_kinds::Held held;
    std::unique_ptr<engine::DataAsset> owned;  // assets loaded from a package are this cache's own
    std::string bundle;                        // the package it came from, if any
  };
  struct PackageLoad;

  resource_kinds::Held* Hit(const std::string& path);
  void Store(const std::string& path, Cached cached);
  // Begins opening the package (or takes the kept one), and reading the asset's entry, off this thread.
  std::shared_ptr<PackageLoad> BeginPackageLoad(const std::string& bundlePath, const std::string& assetName);
  // Once the load is done: the bytes to decode, or nothing (the failure is logged).
  const std::string* FinishPackageLoad(PackageLoad& load);
  // The asset a package load cached under bundlePath/assetName before, its count set back to 1; or null.
  engine::DataAsset* CachedPackaged(const std::string& bundlePath, const std::string& assetName);
  // Keeps a decoded asset under bundlePath/assetName with a count of 1.
  void StorePackaged(const std::string& bundlePath, const std::string& assetName,
                     std::unique_ptr<engine::DataAsset> asset);
  static bool IsDone(const PackageLoad& load);
  // Drops the cached asset at the path, and the asset store's copy of it.
  void Release(const std::string& path);

  std::map<std::string, Cached> resourceCache_;
  std::map<std::string, int> referenceCount_;
  std::map<std::string, std::shared_ptr<AssetPackage>> assetBundleCache_;
};

#include "framework/resources/resource_manager_inl.h"
