/*
 * Keeps loaded assets and opened packages by path, and counts the references that decide when an
 * asset is dropped. Asset store loads go through Hit and Store; package loads run on a worker
 * between BeginPackageLoad and FinishPackageLoad, and end in CachedPackaged or StorePackaged. The
 * maps are touched only outside the worker, which works on its own PackageLoad, so they need no
 * lock.
 */
#include "framework/resources/resource_manager.h"

#include <atomic>
#include <filesystem>
#include <future>

// State shared by one worker and the routine that waits for it. The worker writes the fields from
// `package` to `readError`; the other side reads them only after `done` is true.
struct ResourceManager::PackageLoad {
  std::string bundlePath;
  std::string assetName;
  std::shared_ptr<AssetPackage> package;  // the kept one, or the one the worker opened
  bool newlyOpened = false;
  std::optional<std::string> entry;
  std::string bytes;
  std::string openError;
  std::string readError;
  std::atomic<bool> done{false};
  std::future<void> worker;  // last: its destruction waits for the worker, which uses the fields above
};

bool ResourceManager::IsDone(const PackageLoad& load) { return load.done.load(); }

resource_kinds::Held* ResourceManager::Hit(const std::string& path) {
  auto it = resourceCache_.find(path);
  if (it == resourceCache_.end()) return nullptr;
  ++referenceCount_[path];
  return &it->second.held;
}

// Any earlier entry at the path is replaced and its count starts again at 1, for the caller that
// has just loaded it.
void ResourceManager::Store(const std::string& path, Cached cached) {
  resourceCache_[path] = std::move(cached);
  referenceCount_[path] = 1;
}

bool ResourceManager::PathExists(const std::string& path) const {
  const engine::Assets& assets = engine::Assets::Current();
  if (assets.Exists(path + ".json")) return true;
  const std::filesystem::path file = assets.FilePath(path);
  std::error_code error;
  // With `error` passed in, a directory that does not exist gives an empty range instead of an
  // exception. Files match by stem, so "Arrows/2" is found when the directory holds "2.png".
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
    if (entry.is_regular_file() && entry.path().stem() == file.filename()) return true;
  }
  return false;
}

std::shared_ptr<ResourceManager::PackageLoad> ResourceManager::BeginPackageLoad(
    const std::string& bundlePath, const std::string& assetName) {
  auto load = std::make_shared<PackageLoad>();
  load->bundlePath = bundlePath;
  load->assetName = assetName;
  // The map is read here, before the worker starts, so that the worker never has to look into it.
  if (auto kept = assetBundleCache_.find(bundlePath); kept != assetBundleCache_.end())
    load->package = kept->second;
  // A plain pointer is enough, because destroying the load waits for the worker. A shared_ptr kept
  // in the worker's function could form a cycle with the future that the load owns.
  PackageLoad* work = load.get();
  load->worker = std::async(std::launch::async, [work] {
    try {
      if (!work->package) {
        work->package = AssetPackage::Open(work->bundlePath);
        work->newlyOpened = true;
      }
    } catch (const std::exception& e) {
      work->openError = e.what();
      work->done = true;
      return;
    }
    try {
      work->entry = work->package->EntryFor(work->assetName);
      if (work->entry) work->bytes = work->package->Read(*work->entry);
    } catch (const std::exception& e) {
      work->readError = e.what();
    }
    // Set last: the atomic store makes the fields written above visible to whoever sees `done` as
    // true.
    work->done = true;
  });
  return load;
}

const std::string* ResourceManager::FinishPackageLoad(PackageLoad& load) {
  if (!load.openError.empty()) {
    Zorv::Logg::LogError("Failed to load AssetBundle from path: " + load.bundlePath + " (" + load.openError +
                         ")");
    return nullptr;
  }
  // Two loads of one package may overlap and each open it. The first to finish is kept, and the
  // other copy closes when its load goes.
  if (load.newlyOpened) assetBundleCache_.try_emplace(load.bundlePath, load.package);
  if (!load.readError.empty()) {
    Zorv::Logg::LogError(load.readError);
    return nullptr;
  }
  // The pointer leads into `load`, so the caller must keep the load alive while it uses the bytes.
  return load.entry ? &load.bytes : nullptr;
}

engine::DataAsset* ResourceManager::CachedPackaged(const std::string& bundlePath,
                                                   const std::string& assetName) {
  const std::string key = bundlePath + "/" + assetName;
  auto it = resourceCache_.find(key);
  if (it == resourceCache_.end() || !it->second.owned) return nullptr;
  referenceCount_[key] = 1;
  return it->second.owned.get();
}

void ResourceManager::StorePackaged(const std::string& bundlePath, const std::string& assetName,
                                    std::unique_ptr<engine::DataAsset> asset) {
  resource_kinds::Held held;
  // The handle is taken first, since `asset` is empty once it has been moved into the cache entry.
  held.object = asset->handle();
  Store(bundlePath + "/" + assetName, Cached{held, std::move(asset), bundlePath});
}

// With a count of 2, the first call leaves 1 and keeps the asset; the second reaches 0 and
// releases it. A path without a count is ignored.
void ResourceManager::Unload(const std::string& path) {
  auto count = referenceCount_.find(path);
  if (count == referenceCount_.end()) return;
  if (--count->second > 0) return;
  referenceCount_.erase(count);
  Release(path);
}

// A packaged asset is this cache's own and goes with its entry; one from the asset store goes from there too.
void ResourceManager::Release(const std::string& path) {
  auto it = resourceCache_.find(path);
  if (it == resourceCache_.end()) return;
  // Read before the erase, which destroys the entry and makes `it` invalid.
  const bool fromStore = !it->second.owned;
  resourceCache_.erase(it);
  if (fromStore) engine::Assets::Current().Unload(path);
}

void ResourceManager::UnloadAssetBundle(const std::string& bundlePath, bool unloadAllLoadedObjects) {
  if (assetBundleCache_.erase(bundlePath) == 0) return;
  if (!unloadAllLoadedObjects) return;
  // Entries from the asset store have an empty `bundle` and stay. Those of this package go
  // whatever their count, and the count goes with them.
  std::erase_if(resourceCache_, [&](const auto& entry) {
    const bool fromIt = entry.second.bundle == bundlePath;
    if (fromIt) referenceCount_.erase(entry.first);
    return fromIt;
  });
}

void ResourceManager::ClearCache() {
  // A copy of the key: Release erases the entry that the key lives in.
  while (!resourceCache_.empty()) Release(std::string(resourceCache_.begin()->first));
  // Release leaves the counts alone, so they are cleared separately.
  referenceCount_.clear();
  // A running load holds its own share of its package, so this does not close the archive under
  // the worker.
  assetBundleCache_.clear();
}

int ResourceManager::ReferenceCount(const std::string& path) const {
  auto it = referenceCount_.find(path);
  return it == referenceCount_.end() ? 0 : it->second;
}
