#include "engine/platform/prefs_file.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/core/log.h"

namespace engine::prefs_file {
namespace {

namespace fs = std::filesystem;

// What went wrong with the file, if anything; `damaged` when SQLite found the file itself broken.
struct Failure {
  std::string cause;
  bool damaged = false;
  explicit operator bool() const { return !cause.empty(); }
};

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Failure FailureOf(sqlite3* db, int code) {
  return {db ? sqlite3_errmsg(db) : sqlite3_errstr(code), IsDamage(code)};
}

class Connection {
 public:
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    if (db) sqlite3_close_v2(db);
  }
  sqlite3* db = nullptr;
};

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt); }
  sqlite3_stmt* stmt = nullptr;
  int code;
};

Failure Exec(sqlite3* db, const char* sql) {
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return code == SQLITE_OK ? Failure{} : FailureOf(db, code);
}

// Opens (creating when needed) a store file, ready for reading and writing.
Failure Open(const fs::path& file, Connection& c) {
  const int code = sqlite3_open_v2(file.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) return FailureOf(c.db, code);
  sqlite3_busy_timeout(c.db, 200);
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)"}) {
    if (Failure f = Exec(c.db, sql)) return f;
  }
  return {};
}

Failure CheckWhole(sqlite3* db) {
  Statement check(db, "PRAGMA integrity_check");
  if (check.code != SQLITE_OK) return FailureOf(db, check.code);
  const int code = sqlite3_step(check.stmt);
  if (code != SQLITE_ROW) return FailureOf(db, code);
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
  if (!verdict || std::string_view(verdict) != "ok")
    return {verdict ? verdict : "integrity check failed", true};
  return {};
}

Failure ReadAll(sqlite3* db, Values& out) {
  Statement select(db, "SELECT key, value FROM prefs");
  if (select.code != SQLITE_OK) return FailureOf(db, select.code);
  int code;
  while ((code = sqlite3_step(select.stmt)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0)));
    switch (sqlite3_column_type(select.stmt, 1)) {
      case SQLITE_INTEGER:
        out[key] = int64_t{sqlite3_column_int64(select.stmt, 1)};
        break;
      case SQLITE_FLOAT:
        out[key] = sqlite3_column_double(select.stmt, 1);
        break;
      case SQLITE_TEXT:
        out[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 1)),
                               static_cast<size_t>(sqlite3_column_bytes(select.stmt, 1)));
        break;
      default:
        break;  // null or blob: no kind this store writes
    }
  }
  return code == SQLITE_DONE ? Failure{} : FailureOf(db, code);
}

bool Exists(const fs::path& file) {
  std::error_code ec;
  return fs::exists(file, ec);
}

// A file cut shorter than the store's 100-byte header opens as a new, empty store; it is damage all the same
// (a store always holds its table) unless its log still holds the data.
bool CutToNothing(const fs::path& file) {
  std::error_code ec;
  const fs::path wal = file.string() + "-wal";
  return Exists(file) && fs::file_size(file, ec) < 100 && !ec &&
         (!Exists(wal) || fs::file_size(wal, ec) == 0);
}

void CopyTo(sqlite3* source, const fs::path& target) {
  Connection copy;
  int code = sqlite3_open_v2(target.c_str(), &copy.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(copy.db, "main", source, "main");
    if (backup) {
      sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
    }
    code = sqlite3_errcode(copy.db);
  }
  if (code != SQLITE_OK)
    log::Warning("Preferences: no good copy made at {}: {}", target.string(), sqlite3_errstr(code));
}

// Reads a store file without writing anything beside it (no log, no lock file); false when that fails too.
bool ReadAsItStands(const fs::path& file, Values& out) {
  if (!Exists(file)) return false;
  Connection c;
  const std::string uri = "file:" + file.string() + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
    return false;
  return !CheckWhole(c.db) && !ReadAll(c.db, out);
}

// Reads a whole store file; on success keeps a good copy of it when `goodCopy` is given.
Failure LoadFile(const fs::path& file, Values& out, const fs::path* goodCopy) {
  if (CutToNothing(file))
    return {fs::file_size(file) == 0 ? "the file is empty" : "the file is cut short", true};
  Connection c;
  if (Failure f = Open(file, c)) return f;
  if (Failure f = CheckWhole(c.db)) return f;
  if (Failure f = ReadAll(c.db, out)) return f;
  if (goodCopy) CopyTo(c.db, *goodCopy);
  return {};
}

// Renames a damaged store file (and its log) to a free name and returns that name; nothing when the
// folder refuses, and then the file stays as it is: it is never overwritten.
std::optional<fs::path> SetAside(const fs::path& folder) {
  fs::path aside = folder / "prefs.damaged.db";
  for (int n = 2; Exists(aside); ++n) aside = folder / ("prefs.damaged-" + std::to_string(n) + ".db");
  const fs::path file = folder / kFileName;
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) return std::nullopt;
  for (const char* suffix : {"-wal", "-shm"}) {
    if (Exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside.string() + suffix, ec);
  }
  return aside;
}

std::string NameOf(const std::optional<fs::path>& aside) {
  return aside ? "set aside as " + aside->filename().string() : "left in place: the folder refuses a rename";
}

Failure Bind(sqlite3* db, sqlite3_stmt* stmt, const PrefValue& value) {
  int code = SQLITE_OK;
  if (const auto* i = std::get_if<int64_t>(&value)) code = sqlite3_bind_int64(stmt, 2, *i);
  if (const auto* d = std::get_if<double>(&value)) code = sqlite3_bind_double(stmt, 2, *d);
  if (const auto* s = std::get_if<std::string>(&value)) {
    code = sqlite3_bind_text(stmt, 2, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
  }
  return code == SQLITE_OK ? Failure{} : FailureOf(db, code);
}

Failure WriteChanges(sqlite3* db, const Batch& batch) {
  if (batch.clearFirst) {
    if (Failure f = Exec(db, "DELETE FROM prefs")) return f;
  }
  Statement put(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
  Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
  if (put.code != SQLITE_OK) return FailureOf(db, put.code);
  if (remove.code != SQLITE_OK) return FailureOf(db, remove.code);
  for (const auto& [key, value] : batch.changes) {
    sqlite3_stmt* stmt = value ? put.stmt : remove.stmt;
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
      if (Failure f = Bind(db, stmt, *value)) return f;
    }
    if (const int code = sqlite3_step(stmt); code != SQLITE_DONE) return FailureOf(db, code);
  }
  return {};
}

Failure WriteFile(const fs::path& file, const Batch& batch) {
  Connection c;
  if (Failure f = Open(file, c)) return f;
  if (Failure f = Exec(c.db, "BEGIN IMMEDIATE")) return f;
  Failure f = WriteChanges(c.db, batch);
  if (!f) f = Exec(c.db, "COMMIT");
  if (f) Exec(c.db, "ROLLBACK");
  return f;
}

}  // namespace

Values Load(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path file = folder / kFileName;
  const fs::path goodCopy = folder / kGoodCopyName;
  Values values;
  Failure f = LoadFile(file, values, &goodCopy);
  if (!f) return values;
  values.clear();
  if (!f.damaged) {
    // A folder that refuses writes (read-only, or full) still lets the store be read as it stands.
    if (ReadAsItStands(file, values)) {
      log::Error("Preferences: cannot open {} for writing: {}; read as it stands, changes wait in memory",
                 file.string(), f.cause);
      return values;
    }
    values.clear();
    log::Error("Preferences: cannot read {}: {}; starting empty", file.string(), f.cause);
    return values;
  }
  const std::optional<fs::path> aside = SetAside(folder);
  log::Error("Preferences: {} is damaged ({}); {}", file.string(), f.cause, NameOf(aside));
  if (!aside || !Exists(goodCopy)) return values;
  Connection good;
  if (sqlite3_open_v2(goodCopy.c_str(), &good.db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    CopyTo(good.db, file);
  }
  f = LoadFile(file, values, nullptr);
  if (!f) {
    log::Warning("Preferences: restored {} keys from the last good copy {}", values.size(),
                 goodCopy.filename().string());
    return values;
  }
  values.clear();
  log::Error("Preferences: the good copy is damaged too ({}); its copy {}; starting empty", f.cause,
             NameOf(SetAside(folder)));
  return values;
}

std::string Write(const fs::path& folder, const Batch& batch, const Values& all) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path file = folder / kFileName;
  Failure f = WriteFile(file, batch);
  if (!f.damaged) return f.cause;
  const std::optional<fs::path> aside = SetAside(folder);
  log::Error("Preferences: {} is damaged ({}); {}", file.string(), f.cause, NameOf(aside));
  if (!aside) return f.cause;
  std::map<std::string, std::optional<PrefValue>, std::less<>> everything(all.begin(), all.end());
  return WriteFile(file, Batch{true, everything}).cause;
}

}  // namespace engine::prefs_file
