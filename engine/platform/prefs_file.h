// The preferences store's file: prefs.db in the data folder, table prefs(key TEXT PRIMARY KEY, value) with
// integers, reals and texts stored as such, in WAL mode with synchronous=FULL.
//
// Every flush opens the file, writes one transaction and closes it, so the file on disk is whole between
// flushes and a folder that turned read-only is noticed. A file that SQLite finds damaged, and anything at
// prefs.db that is no regular file (a folder, a FIFO, a device, a broken link), is renamed (never deleted)
// and the last good copy, prefs.backup.db, made after each successful load, takes its place; so does a
// prefs.db gone missing. Loading never makes a file, so a good copy is never replaced by an empty store.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/prefs.h"

namespace engine::prefs_file {

inline constexpr const char* kFileName = "prefs.db";
inline constexpr const char* kGoodCopyName = "prefs.backup.db";

using Values = std::map<std::string, PrefValue, std::less<>>;
// A value to write, or nothing for a key to delete.
using Changes = std::map<std::string, std::optional<PrefValue>, std::less<>>;

struct Batch {
  bool clearFirst = false;
  const Changes& changes;
};

// The values of the folder's store; empty (and logged) when there is no usable file.
Values Load(const std::filesystem::path& folder);

// Writes a batch of changes in one transaction; "" when done, else the cause. When the file proves
// damaged it is set aside; a new file gets `all`, and one that could not be written is removed again.
std::string Write(const std::filesystem::path& folder, const Batch& batch, const Values& all);

}  // namespace engine::prefs_file
