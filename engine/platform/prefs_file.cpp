#include "engine/platform/prefs_file.h"

#include <fmt/format.h>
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
  return {.cause = db ? sqlite3_errmsg(db) : sqlite3_errstr(code), .damaged = IsDamage(code)};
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

// Whether anything stands at the path, a broken link included.
bool Stands(const fs::path& file) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(file, ec));
}

// What stands at the path when it is no regular file (once links are followed), or "". SQLite would wait for
// ever on a FIFO, read a device as an empty store and cannot open a folder or a broken link.
std::string NotAFile(const fs::path& file) {
  if (!Stands(file)) return "";
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (ec) return "a link that leads nowhere: " + ec.message();
  switch (status.type()) {
    case fs::file_type::regular:
      return "";
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::fifo:
      return "a FIFO";
    case fs::file_type::character:
    case fs::file_type::block:
      return "a device";
    default:
      return "no regular file";
  }
}

// A store and its log and index beside it must all be regular files before SQLite may touch them.
Failure CheckFiles(const fs::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path part = file.string() + suffix;
    if (const std::string what = NotAFile(part); !what.empty())
      return {.cause = fmt::format("{} stands at {}", what, part.filename().string()), .damaged = true};
  }
  return {};
}

// Opens (creating when needed) a store file, ready for reading and writing.
Failure Open(const fs::path& file, Connection& c) {
  if (Failure f = CheckFiles(file)) return f;
  const int code = sqlite3_open_v2(file.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) return FailureOf(c.db, code);
  sqlite3_busy_timeout(c.db, 200);
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)"}) {
    if (Failure f = Exec(c.db, sql)) return f;
  }
  return {};
}

// The integrity check's verdict holds one line per problem found, under a heading: the first problem and a
// count of the others make one log line.
std::string FirstProblem(std::string_view verdict) {
  std::string first;
  int others = 0;
  size_t start = 0;
  while (start < verdict.size()) {
    size_t end = verdict.find('\n', start);
    if (end == std::string_view::npos) end = verdict.size();
    const std::string_view line = verdict.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line.starts_with("***")) continue;
    if (first.empty()) {
      first = line;
    } else {
      ++others;
    }
  }
  if (first.empty()) return "integrity check failed";
  return others == 0 ? first : fmt::format("{}, and {} more problems", first, others);
}

Failure CheckWhole(sqlite3* db) {
  Statement check(db, "PRAGMA integrity_check");
  if (check.code != SQLITE_OK) return FailureOf(db, check.code);
  const int code = sqlite3_step(check.stmt);
  if (code != SQLITE_ROW) return FailureOf(db, code);
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
  if (!verdict) return {.cause = "integrity check failed", .damaged = true};
  if (std::string_view(verdict) != "ok") return {.cause = FirstProblem(verdict), .damaged = true};
  return {};
}

// Reads every row. A row without a key (the table's key column takes NULL) is no value of this store: it is
// skipped and counted, with one line for all of them.
Failure ReadAll(sqlite3* db, const fs::path& file, Values& out, int& keyless) {
  Statement select(db, "SELECT key, value FROM prefs");
  if (select.code != SQLITE_OK) return FailureOf(db, select.code);
  int code;
  keyless = 0;
  while ((code = sqlite3_step(select.stmt)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
    if (!keyText) {
      ++keyless;
      continue;
    }
    std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(select.stmt, 0)));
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
  if (keyless > 0) log::Warning("Preferences: {}: {} rows without a key skipped", file.string(), keyless);
  return code == SQLITE_DONE ? Failure{} : FailureOf(db, code);
}

// A file cut shorter than the store's 100-byte header opens as a new, empty store; it is damage all the same
// (a store always holds its table) unless its log still holds the data.
bool CutToNothing(const fs::path& file) {
  std::error_code ec;
  const fs::path wal = file.string() + "-wal";
  return Stands(file) && fs::file_size(file, ec) < 100 && !ec &&
         (!Stands(wal) || fs::file_size(wal, ec) == 0);
}

// Removes a store file with its journal, log and index; for copies that hold nothing worth keeping.
void Remove(const fs::path& file) {
  std::error_code ec;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(file.string() + suffix, ec);
}

// Copies a whole store over `target` through a new file beside it, so that `target` is always either the
// whole copy or what it was before, and a damaged target is replaced all the same.
Failure CopyTo(sqlite3* source, const fs::path& target) {
  const fs::path fresh = target.string() + ".new";
  Remove(fresh);
  Failure f;
  {
    Connection copy;
    int code = sqlite3_open_v2(fresh.c_str(), &copy.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
      sqlite3_backup* backup = sqlite3_backup_init(copy.db, "main", source, "main");
      if (!backup) {
        code = sqlite3_errcode(copy.db);
      } else {
        const int step = sqlite3_backup_step(backup, -1);
        const int finish = sqlite3_backup_finish(backup);
        code = step == SQLITE_DONE ? finish : step;
      }
    }
    if (code != SQLITE_OK) f = FailureOf(copy.db, code);
  }
  std::error_code ec;
  if (!f) {
    // The log and index of the file replaced belong to it alone.
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(target.string() + suffix, ec);
    fs::rename(fresh, target, ec);
    if (ec) f = {.cause = ec.message()};
  }
  if (f) Remove(fresh);
  return f;
}

// A file URI for SQLite: a path may hold the characters that would begin a query or fragment.
std::string UriOf(const fs::path& file) {
  std::string uri = "file:";
  for (const char ch : file.string()) {
    if (ch == '%' || ch == '?' || ch == '#') {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(ch));
    } else {
      uri += ch;
    }
  }
  return uri;
}

// Reads a store file without writing anything beside it (no log, no lock file); false when that fails too.
bool ReadAsItStands(const fs::path& file, Values& out) {
  if (!Stands(file) || CheckFiles(file)) return false;
  Connection c;
  const std::string uri = UriOf(file) + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
    return false;
  int keyless = 0;
  return !CheckWhole(c.db) && !ReadAll(c.db, file, out, keyless);
}

// Reads a whole store file; on success keeps a good copy of it when `goodCopy` is given.
Failure LoadFile(const fs::path& file, Values& out, const fs::path* goodCopy) {
  if (CutToNothing(file))
    return {.cause = fs::file_size(file) == 0 ? "the file is empty" : "the file is cut short",
            .damaged = true};
  Connection c;
  if (Failure f = Open(file, c)) return f;
  if (Failure f = CheckWhole(c.db)) return f;
  int keyless = 0;
  if (Failure f = ReadAll(c.db, file, out, keyless)) return f;
  // Nothing can name those rows, and they would be told at every start.
  if (keyless > 0) Exec(c.db, "DELETE FROM prefs WHERE key IS NULL");
  if (goodCopy) {
    if (Failure f = CopyTo(c.db, *goodCopy))
      log::Warning("Preferences: no good copy made at {}: {}", goodCopy->string(), f.cause);
  }
  return {};
}

// Renames a damaged store file (and its log) to a free name and returns that name; nothing when the
// folder refuses, and then the file stays as it is: it is never overwritten.
std::optional<fs::path> SetAside(const fs::path& file) {
  const fs::path folder = file.parent_path();
  fs::path aside = folder / "prefs.damaged.db";
  for (int n = 2; Stands(aside); ++n) aside = folder / ("prefs.damaged-" + std::to_string(n) + ".db");
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) return std::nullopt;
  for (const char* suffix : {"-wal", "-shm"}) {
    if (Stands(file.string() + suffix)) fs::rename(file.string() + suffix, aside.string() + suffix, ec);
  }
  return aside;
}

std::string NameOf(const std::optional<fs::path>& aside) {
  return aside ? "set aside as " + aside->filename().string() : "left in place: the folder refuses a rename";
}

// Puts a copy of the last good copy in the store's place and reads it. A copy that does not read whole is
// removed again: its source is kept.
Failure Restore(const fs::path& goodCopy, const fs::path& file, Values& out) {
  if (Failure f = CheckFiles(goodCopy)) return f;
  Connection good;
  if (const int code = sqlite3_open_v2(goodCopy.c_str(), &good.db, SQLITE_OPEN_READONLY, nullptr);
      code != SQLITE_OK) {
    return FailureOf(good.db, code);
  }
  if (Failure f = CopyTo(good.db, file)) return f;
  Failure f = LoadFile(file, out, /*goodCopy=*/nullptr);
  if (f) Remove(file);
  return f;
}

// The last good copy in place of a store that is missing or was set aside (`found` says which), in one line
// that tells what was found and how it ended.
Values Restored(const fs::path& folder, const std::string& found) {
  const fs::path file = folder / kFileName;
  const fs::path goodCopy = folder / kGoodCopyName;
  Values values;
  if (!Stands(goodCopy)) {
    log::Error("Preferences: {} {}; there is no good copy, starting empty", file.string(), found);
    return values;
  }
  const Failure f = Restore(goodCopy, file, values);
  if (!f) {
    log::Warning("Preferences: {} {}; restored {} keys from the last good copy {}", file.string(), found,
                 values.size(), goodCopy.filename().string());
    return values;
  }
  values.clear();
  if (!f.damaged && ReadAsItStands(goodCopy, values)) {
    log::Error(
        "Preferences: {} {}; the good copy cannot take its place ({}): read as it stands, changes wait "
        "in memory",
        file.string(), found, f.cause);
    return values;
  }
  values.clear();
  const std::string copy = goodCopy.filename().string();
  log::Error("Preferences: {} {}; {}; starting empty", file.string(), found,
             f.damaged ? fmt::format("the good copy {} is damaged too ({}), {}", copy, f.cause,
                                     NameOf(SetAside(goodCopy)))
                       : fmt::format("the good copy {} cannot be read either ({})", copy, f.cause));
  return values;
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

Changes Everything(const Values& all) { return {all.begin(), all.end()}; }

}  // namespace

Values Load(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path file = folder / kFileName;
  const fs::path goodCopy = folder / kGoodCopyName;
  if (!Stands(file)) {
    // A first start, or a store that went missing: nothing is made here, so no good copy is ever replaced
    // by an empty store.
    return Stands(goodCopy) ? Restored(folder, "is missing") : Values{};
  }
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
  const std::optional<fs::path> aside = SetAside(file);
  const std::string found = fmt::format("is damaged ({}); {}", f.cause, NameOf(aside));
  if (!aside) {
    log::Error("Preferences: {} {}; starting empty", file.string(), found);
    return values;
  }
  return Restored(folder, found);
}

std::string Write(const fs::path& folder, const Batch& batch, const Values& all) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path file = folder / kFileName;
  if (!Stands(file)) {
    // A new file holds every key, whatever the batch; one that cannot be written whole (a full disk) is not
    // left behind to read as damaged at the next start.
    const Failure f = WriteFile(file, Batch{.clearFirst = true, .changes = Everything(all)});
    if (f) fs::remove(file, ec);
    return f.cause;
  }
  const Failure f = WriteFile(file, batch);
  if (!f.damaged) return f.cause;
  const std::optional<fs::path> aside = SetAside(file);
  if (!aside) return fmt::format("{} is damaged ({}) and {}", file.string(), f.cause, NameOf(aside));
  log::Error("Preferences: {} is damaged ({}); {}", file.string(), f.cause, NameOf(aside));
  return Write(folder, batch, all);
}

}  // namespace engine::prefs_file
