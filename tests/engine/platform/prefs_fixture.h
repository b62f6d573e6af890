// A fresh data folder per test, and a direct look at the prefs.db in it.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/prefs.h"

namespace engine {

class PrefsTest : public ::testing::Test {
 protected:
  PrefsTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs_test_XXXXXX").string();
    folder = mkdtemp(pattern.data());
    // Readable by everyone, so a test may look at it with fewer rights.
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                    std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                    std::filesystem::perms::others_exec);
  }
  ~PrefsTest() override {
    std::error_code ec;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(folder, ec);
  }

  std::filesystem::path file() const { return folder / "prefs.db"; }

  // The stored value's SQL type and text ("integer 5"), read straight from the file; nothing when the
  // key (or the file) is not there.
  std::optional<std::string> OnDisk(const std::string& key) const {
    if (!std::filesystem::exists(file())) return std::nullopt;
    sqlite3* db = nullptr;
    std::optional<std::string> found;
    if (sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT typeof(value) || ' ' || value FROM prefs WHERE key = ?1", -1, &stmt,
                             nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW)
          found = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      }
      sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return found;
  }

  std::filesystem::path folder;
};

}  // namespace engine
