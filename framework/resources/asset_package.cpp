/*
 * Opens a zip archive, lists its entry names once, and later reads whole entries out of it by
 * name. A caller turns an asset name into an entry with EntryFor, passes that entry to Read, and
 * hands the bytes to ReadPackagedAsset to fill a data asset. Opening and reading report failure by
 * throwing std::runtime_error, while decoding returns its error as text.
 */
#include "framework/resources/asset_package.h"

#include <fmt/format.h>
#include <zip.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/data_error.h"
#include "engine/assets/json_fields.h"

namespace {
zip_t* Archive(void* archive) { return static_cast<zip_t*>(archive); }

// Only a dot after the last slash starts an extension: "Levels/Level3.json" gives "Levels/Level3",
// but "v1.2/notes" stays whole because its dot belongs to the directory.
std::string Stem(const std::string& entry) {
  const size_t slash = entry.rfind('/');
  const size_t dot = entry.rfind('.');
  return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? entry
                                                                                 : entry.substr(0, dot);
}
}  // namespace

std::shared_ptr<AssetPackage> AssetPackage::Open(const std::string& path) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to `error`, so it is copied into a string before zip_error_fini frees it.
    const std::string cause = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error(path + ": " + cause);
  }
  return std::shared_ptr<AssetPackage>(new AssetPackage(path, archive));
}

AssetPackage::AssetPackage(std::string path, void* archive) : path_(std::move(path)), archive_(archive) {
  const zip_int64_t count = zip_get_num_entries(Archive(archive_), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    if (const char* name = zip_get_name(Archive(archive_), static_cast<zip_uint64_t>(i), 0)) {
      entries_.emplace_back(name);
    }
  }
}

// zip_discard closes the archive without writing anything back.
AssetPackage::~AssetPackage() { zip_discard(Archive(archive_)); }

std::optional<std::string> AssetPackage::EntryFor(const std::string& assetName) const {
  for (const std::string& entry : entries_) {
    if (entry == assetName) return entry;
  }
  // Exact names are tried over the whole list first, so with "notes.txt" and "notes" both present,
  // "notes" finds the second. Among entries that differ only in extension, the first in archive
  // order wins.
  for (const std::string& entry : entries_) {
    if (Stem(entry) == assetName) return entry;
  }
  return std::nullopt;
}

std::string AssetPackage::Read(const std::string& entry, size_t limit) {
  // All entries are read through the one zip_t, so the lock covers the whole read, including the
  // error texts taken from the archive.
  std::lock_guard lock(reading_);
  zip_stat_t stat;
  if (zip_stat(Archive(archive_), entry.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    throw std::runtime_error(path_ + ": " + entry + ": no such entry");
  }
  // The stated size is checked before anything is inflated; the loop below then holds the entry to
  // that size.
  if (stat.size > limit) {
    throw std::runtime_error(
        fmt::format("{}: {}: {} bytes, more than the {} it may hold", path_, entry, stat.size, limit));
  }
  zip_file_t* file = zip_fopen(Archive(archive_), entry.c_str(), 0);
  if (!file) throw std::runtime_error(path_ + ": " + entry + ": " + zip_strerror(Archive(archive_)));
  // Read on to the end: the checksum is checked only when a read finds the entry's end.
  std::string bytes;
  // An entry stated as 20000 bytes can arrive as 16384, then 3616, then 0. The loop's <= is what
  // allows that last read, which finds the end.
  char chunk[16384];
  zip_int64_t read = 0;
  // A damaged or hostile archive may inflate past the size it states: stop one chunk beyond it.
  while (bytes.size() <= stat.size && (read = zip_fread(file, chunk, sizeof(chunk))) > 0)
    bytes.append(chunk, static_cast<size_t>(read));
  // The cause is copied here because zip_fclose frees the file that holds it.
  const std::string cause = read < 0 ? zip_file_strerror(file) : "";
  zip_fclose(file);
  if (read < 0) throw std::runtime_error(path_ + ": " + entry + ": " + cause);
  if (bytes.size() < stat.size) throw std::runtime_error(path_ + ": " + entry + ": entry is cut short");
  if (bytes.size() > stat.size) throw std::runtime_error(path_ + ": " + entry + ": longer than it says");
  return bytes;
}

std::optional<std::string> ReadPackagedAsset(engine::DataAsset& into, const std::string& bytes,
                                             const std::string& file) {
  // Text is tested first, since it must not go through the JSON parser: any bytes are accepted and
  // this branch cannot fail.
  if (auto* text = dynamic_cast<TextAsset*>(&into)) {
    text->text = bytes;
    return std::nullopt;
  }
  try {
    const nlohmann::json node = nlohmann::json::parse(bytes);
    // Valid JSON that is not an object, such as an array or a number, is refused here before the
    // reader sees it.
    if (!node.is_object()) return file + ": expected an object";
    engine::JsonReader reader(node, file, "");
    reader.ReadRecord(into, {"type"});
    return std::nullopt;
  } catch (const engine::DataError& e) {
    return e.what();
  } catch (const nlohmann::json::exception& e) {
    return file + ": " + e.what();
  }
}
