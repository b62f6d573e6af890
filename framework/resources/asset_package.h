// AssetPackage: a zip file of assets opened at run time. Entries are read whole by name; an asset is named
// by its entry's path with or without the extension ("Levels/Level3" finds "Levels/Level3.json").
//
// Opening and reading are safe from a worker thread; one package reads one entry at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"

// Text of a package entry as it stands.
class TextAsset : public engine::DataAsset {
 public:
  std::string text;
};

class AssetPackage {
 public:
  // Throws std::runtime_error naming the file and the cause when it is missing or not a zip archive.
  static std::shared_ptr<AssetPackage> Open(const std::string& path);
  ~AssetPackage();
  AssetPackage(const AssetPackage&) = delete;
  AssetPackage& operator=(const AssetPackage&) = delete;

  const std::string& path() const { return path_; }
  const std::vector<std::string>& entries() const { return entries_; }
  // The entry an asset name stands for, or nothing.
  std::optional<std::string> EntryFor(const std::string& assetName) const;
  // The whole entry; throws std::runtime_error naming the package, the entry and the cause, also when the
  // entry is larger than `limit` bytes or inflates to more than its stated size.
  static constexpr size_t kAnySize = SIZE_MAX;
  std::string Read(const std::string& entry, size_t limit = kAnySize);

 private:
  AssetPackage(std::string path, void* archive);
  std::string path_;
  void* archive_;  // a zip_t, kept out of this header
  std::vector<std::string> entries_;
  std::mutex reading_;
};

// Fills a data asset from a package entry's bytes: a TextAsset takes them as they are, any other data asset
// reads them as JSON through its Describe. Returns the error naming the entry, or nothing on success.
std::optional<std::string> ReadPackagedAsset(engine::DataAsset& into, const std::string& bytes,
                                             const std::string& file);
