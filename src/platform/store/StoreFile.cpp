// StoreFile: the open path shared by the game's SQLite stores: open, check
// (schema shape, integrity_check), and the handling of damaged, read-only,
// locked and unusable files, with the rows that can still be read carried
// into the store the run goes on with.
//
// Depends on: sqlite3, platform/core Log. Main thread only; a connection is
// opened in the process that uses it (never carried across fork).
//
// Error policy: nothing here throws. A damaged file is renamed, never written
// to and never deleted; a file that merely cannot be written, or is locked,
// is not touched at all. One error line per open that did not go cleanly.
#include "platform/store/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

std::string SqliteErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool IsOutOfSpace(sqlite3* db, int rc) {
  if ((rc & 0xff) == SQLITE_FULL) return true;
  if ((rc & 0xff) != SQLITE_IOERR) return false;
  // A write or a growth that failed: SQLite says SQLITE_FULL only for a
  // short write, and a write past a file size limit (EFBIG) or one refused
  // whole is an I/O error; the errno it keeps is often gone by then. Either
  // way the file takes no more, and it is handled as a full disk.
  if (rc == SQLITE_IOERR_WRITE || rc == SQLITE_IOERR_SHMSIZE || rc == SQLITE_IOERR_TRUNCATE) return true;
  const int err = db ? sqlite3_system_errno(db) : 0;
  return err == ENOSPC || err == EFBIG || err == EDQUOT;
}

std::string SqliteColumnText(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text
             ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
             : std::string();
}

namespace {

namespace fs = std::filesystem;

/// Runs `sql` and hands each row to `row`. Returns the final SQLite code
/// (SQLITE_OK on success) and fills `error` on failure.
template <typename RowFn>
int Exec(sqlite3* db, const std::string& sql, RowFn&& row, std::string& error) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    error = SqliteErrorText(db);
    return rc;
  }
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) row(stmt);
  if (rc != SQLITE_DONE) error = SqliteErrorText(db);
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Exec(sqlite3* db, const std::string& sql, std::string& error) {
  return Exec(
      db, sql, [](sqlite3_stmt*) {}, error);
}

/// Runs every statement of `sql` (a schema of several CREATE statements).
int ExecAll(sqlite3* db, const std::string& sql, std::string& error) {
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) error = message ? message : SqliteErrorText(db);
  sqlite3_free(message);
  return rc;
}

bool SameLetters(const std::string& a, const std::string& b) { return sqlite3_stricmp(a.c_str(), b.c_str()) == 0; }

/// A name inside double quotes, for SQL built from the store's own schema.
std::string Quoted(const std::string& name) {
  std::string out = "\"";
  for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// --- Table shapes -----------------------------------------------------------

struct Column {
  std::string name, type;
  bool notNull = false;
  int pk = 0;
};

struct TableShape {
  std::string name;
  std::vector<Column> columns;
};

/// The columns of table `name` in `db`, or none when there is no such table.
/// `rc` is the SQLite code of the reads; on failure `error` says why.
std::optional<std::vector<Column>> ReadColumns(sqlite3* db, const std::string& name, std::string& kind, int& rc,
                                               std::string& error) {
  std::optional<std::string> type;
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = ?1", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    error = SqliteErrorText(db);
    return std::nullopt;
  }
  sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) type = SqliteColumnText(stmt, 0);
  if (rc != SQLITE_DONE) error = SqliteErrorText(db);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return std::nullopt;
  rc = SQLITE_OK;
  if (!type) return std::nullopt;
  kind = *type;
  std::vector<Column> columns;
  rc = Exec(
      db, "PRAGMA table_info(" + Quoted(name) + ")",
      [&](sqlite3_stmt* s) {
        columns.push_back(
            {SqliteColumnText(s, 1), SqliteColumnText(s, 2), sqlite3_column_int(s, 3) != 0, sqlite3_column_int(s, 5)});
      },
      error);
  return columns;
}

/// The tables that `schema` creates, read back from a scratch database so
/// that a store states its shape once, in its CREATE statements.
std::vector<TableShape> ExpectedShape(const std::string& schema) {
  std::vector<TableShape> tables;
  sqlite3* db = nullptr;
  std::string error;
  if (sqlite3_open(":memory:", &db) == SQLITE_OK && ExecAll(db, schema, error) == SQLITE_OK) {
    std::vector<std::string> names;
    Exec(
        db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid",
        [&](sqlite3_stmt* s) { names.push_back(SqliteColumnText(s, 0)); }, error);
    for (auto& name : names) {
      int rc = SQLITE_OK;
      std::string kind;
      auto columns = ReadColumns(db, name, kind, rc, error);
      if (columns) tables.push_back({name, *columns});
    }
  }
  sqlite3_close(db);
  return tables;
}

std::string Describe(const std::vector<Column>& columns) {
  std::string shape;
  for (auto& c : columns) shape += (shape.empty() ? "" : ", ") + c.name + (c.type.empty() ? "" : " " + c.type);
  return shape;
}

/// "" when every expected table that exists has its expected shape (a missing
/// table is made later), else the reason. A file that holds pages but none
/// of the store's tables is not the store's (its table was dropped, or it is
/// another program's database): a fresh store makes its tables before its
/// first page is written, so a file of its own never looks like that.
/// `rc` as for ReadColumns.
std::string CheckShape(sqlite3* db, const std::vector<TableShape>& expected, int& rc) {
  size_t found = 0;
  std::string names;
  for (auto& table : expected) {
    std::string kind, error;
    auto columns = ReadColumns(db, table.name, kind, rc, error);
    if (rc != SQLITE_OK) return error;
    names += (names.empty() ? "'" : ", '") + table.name + "'";
    if (!columns) continue;
    ++found;
    if (kind != "table") return "'" + table.name + "' is a " + kind + ", not a table";
    bool same = columns->size() == table.columns.size();
    for (size_t i = 0; same && i < columns->size(); ++i) {
      const Column &have = (*columns)[i], &want = table.columns[i];
      same = SameLetters(have.name, want.name) && SameLetters(have.type, want.type) && have.notNull == want.notNull &&
             have.pk == want.pk;
    }
    if (!same) return "table '" + table.name + "' has the wrong columns (" + Describe(*columns) + ")";
  }
  if (found > 0 || expected.empty()) return "";
  int64_t pages = 0;
  std::string error;
  rc = Exec(
      db, "PRAGMA page_count", [&](sqlite3_stmt* s) { pages = sqlite3_column_int64(s, 0); }, error);
  if (rc != SQLITE_OK) return error;
  if (pages == 0) return "";  // a new, empty file
  return "it has no table " + names;
}

// --- Rows carried over --------------------------------------------------------

struct ValueFree {
  void operator()(sqlite3_value* v) const { sqlite3_value_free(v); }
};
using Value = std::unique_ptr<sqlite3_value, ValueFree>;

struct TableRows {
  const TableShape* shape = nullptr;
  std::map<sqlite3_int64, std::vector<Value>> rows;  // by rowid, so later writes win on replay
  bool complete = true;                              // the whole table could be read
};

/// Reads every row of `shape` that can be read. The scan goes over the
/// table's own b-tree (NOT INDEXED), so a damaged index loses nothing; when
/// a damaged page stops it, a second scan from the other end picks up the
/// rows behind the damage.
TableRows ReadRows(sqlite3* db, const TableShape& shape) {
  TableRows out;
  out.shape = &shape;
  std::string columns;
  for (auto& c : shape.columns) columns += ", " + Quoted(c.name);
  for (const char* order : {"ASC", "DESC"}) {
    const bool second = order[0] == 'D';
    std::string sql = "SELECT rowid" + columns + " FROM " + Quoted(shape.name) + " NOT INDEXED ORDER BY rowid " + order;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      out.complete = false;
      return out;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      sqlite3_int64 rowid = sqlite3_column_int64(stmt, 0);
      if (out.rows.count(rowid)) {
        if (second) break;  // met the rows of the first scan
        continue;           // a page of zeros past a cut-off end reads as rows of rowid 0
      }
      std::vector<Value> row;
      for (int i = 0; i < static_cast<int>(shape.columns.size()); ++i)
        row.emplace_back(sqlite3_value_dup(sqlite3_column_value(stmt, i + 1)));
      out.rows.emplace(rowid, std::move(row));
    }
    sqlite3_finalize(stmt);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return out;
    out.complete = false;
  }
  return out;
}

/// Writes the rows into `db` in one transaction. Returns how many went in per
/// table (a row the table refuses, such as a NULL where none may be, is left out).
std::vector<size_t> WriteRows(sqlite3* db, const std::vector<TableRows>& tables) {
  std::vector<size_t> written(tables.size(), 0);
  if (!db) return written;
  std::string error;
  Exec(db, "BEGIN", error);
  for (size_t t = 0; t < tables.size(); ++t) {
    const TableShape& shape = *tables[t].shape;
    std::string names, marks;
    for (auto& c : shape.columns) {
      names += (names.empty() ? "" : ", ") + Quoted(c.name);
      marks += marks.empty() ? "?" : ", ?";
    }
    std::string sql = "INSERT OR REPLACE INTO " + Quoted(shape.name) + "(" + names + ") VALUES(" + marks + ")";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) continue;
    for (auto& [rowid, row] : tables[t].rows) {
      for (size_t i = 0; i < row.size(); ++i) {
        if (row[i])
          sqlite3_bind_value(stmt, static_cast<int>(i + 1), row[i].get());
        else
          sqlite3_bind_null(stmt, static_cast<int>(i + 1));  // the copy failed (out of memory)
      }
      if (sqlite3_step(stmt) == SQLITE_DONE) ++written[t];
      sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
  }
  Exec(db, "COMMIT", error);
  return written;
}

/// What was carried over, for the error line: "carried all 12 rows (prefs 12)".
std::string KeptText(const std::vector<TableRows>& tables, const std::vector<size_t>& written, bool salvageable) {
  size_t read = 0, kept = 0;
  bool complete = salvageable;
  std::string perTable;
  for (size_t t = 0; t < tables.size(); ++t) {
    read += tables[t].rows.size();
    kept += written[t];
    complete = complete && tables[t].complete;
    perTable += (perTable.empty() ? "" : ", ") + tables[t].shape->name + " " + std::to_string(written[t]);
  }
  if (!salvageable) return "";
  if (kept == 0 && complete) return "it held no rows";
  std::string rows = std::to_string(kept) + (kept == 1 ? " row" : " rows") + " (" + perTable + ")";
  if (complete && kept == read) return "kept all its " + rows;
  return "kept the " + rows + " that could still be read; the rest are lost";
}

// --- Opening ------------------------------------------------------------------

/// Why an open attempt did not give a usable connection.
enum class Fault {
  None,
  Damaged,   // not a database, a failed check, or a table of another shape: move it aside
  ReadOnly,  // readable, but the file or its folder cannot be written: leave it
  NoSpace,   // the disk (or the file size limit) cannot take a write: leave it
  Locked,    // another connection holds a lock past the busy timeout: leave it
  Unusable,  // the file cannot be opened at all: leave it
};

Fault FaultOf(sqlite3* db, int rc) {
  if (IsOutOfSpace(db, rc)) return Fault::NoSpace;
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return Fault::Damaged;
    case SQLITE_READONLY:
      return Fault::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Fault::Locked;
    default:
      return Fault::Unusable;
  }
}

enum class Access {
  ReadWrite,  // the store's normal use
  ReadOnly,   // a second look at a file that cannot be written
  Immutable,  // a read-only WAL file whose folder cannot take the -shm: read it as it stands
  Memory,     // ":memory:"
};

struct Attempt {
  sqlite3* db = nullptr;  // open when fault is None, or Damaged with salvageable rows
  Fault fault = Fault::None;
  std::string reason;
  bool salvageable = false;  // the tables have their shape, so their rows can be carried over
  bool foreign = false;      // refused before SQLite opened it (not a database at all)
};

/// Looks at the first bytes of an existing file without SQLite. A file that
/// does not start with SQLite's header is refused here, before SQLite opens
/// it: SQLite opens a -wal found beside any file and rebuilds its -shm, and
/// a file that is plainly not a database should be moved aside untouched,
/// with its -wal and -shm as they were. Returns the reason, or "".
std::string ForeignFileReason(const std::string& path) {
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (ec || size == 0) return "";  // missing, unreadable (SQLite reports it) or empty (a new store)
  static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  char head[sizeof kMagic] = {};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "";
  size_t got = std::fread(head, 1, sizeof head, file);
  std::fclose(file);
  if (got == sizeof head && std::memcmp(head, kMagic, sizeof head) == 0) return "";
  return "file is not a database";
}

/// Why `path`, links followed, is no file a store can live in (a folder, a
/// device such as /dev/null, a FIFO, a socket), or "" for a regular file or
/// none. SQLite would open a device and write its journal beside it, in /dev.
std::string NotAFileReason(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return "";
  if (S_ISDIR(st.st_mode)) return "it is a folder";
  return "it is not a regular file but a " + std::string(S_ISCHR(st.st_mode)    ? "device"
                                                         : S_ISBLK(st.st_mode)  ? "disk device"
                                                         : S_ISFIFO(st.st_mode) ? "FIFO"
                                                                                : "socket");
}

/// A file URI of `path` that opens it immutable (no locks, no -shm).
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  for (unsigned char c : (ec ? fs::path(path) : absolute).string()) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      uri += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      uri += hex;
    }
  }
  return uri + "?immutable=1";
}

/// Opens `path` with `access`, checks it and, for ReadWrite and Memory,
/// readies it for use.
Attempt TryOpen(const std::string& path, const std::vector<TableShape>& shape, const StoreFileSetup& setup,
                Access access) {
  Attempt result;
  if (access == Access::ReadWrite) {
    result.reason = ForeignFileReason(path);
    if (!result.reason.empty()) {
      result.fault = Fault::Damaged;
      result.foreign = true;
      return result;
    }
  }
  sqlite3* db = nullptr;
  std::string name = path;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (access == Access::Memory) name = ":memory:";
  if (access == Access::ReadOnly) flags = SQLITE_OPEN_READONLY;
  if (access == Access::Immutable) {
    name = ImmutableUri(path);
    flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  }
  int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  auto fail = [&](Fault fault, std::string reason, bool salvageable = false) {
    result.fault = fault;
    result.reason = std::move(reason);
    result.salvageable = salvageable;
    if (!salvageable) {
      sqlite3_close(db);
      db = nullptr;
    }
    result.db = db;
    return result;
  };
  if (rc != SQLITE_OK) return fail(Fault::Unusable, SqliteErrorText(db));
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, setup.busyTimeoutMs);
  // Until the file has passed its check, closing must not checkpoint: that
  // would write a damaged file's -wal into it and delete the -wal.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  std::string error;
  if (access == Access::ReadWrite) {
    // Takes effect only while the file is still empty (a new store). Rows are
    // a few dozen bytes, and every commit appends one page per touched page
    // to the -wal, so 1 KiB pages cut the write cost of a set to about half
    // of what the 4 KiB default costs on disk (see docs/benchmarks.md).
    Exec(db, "PRAGMA page_size=1024", error);
  }
  // SQLite reads the header lazily, so a file that is not a database is
  // only noticed here, at the first statement.
  std::string shapeFault = CheckShape(db, shape, rc);
  if (rc != SQLITE_OK) return fail(FaultOf(db, rc), shapeFault);
  if (!shapeFault.empty()) return fail(Fault::Damaged, shapeFault);
  // integrity_check, unlike quick_check, also checks that every index
  // matches its table: a damaged key index would hide rows and let a second
  // row of the same key be written. The store is a few KB; the cost is in
  // docs/benchmarks.md.
  std::string findings;
  int count = 0;
  rc = Exec(
      db, "PRAGMA integrity_check",
      [&](sqlite3_stmt* s) {
        if (++count <= 3) findings += (findings.empty() ? "" : "; ") + SqliteColumnText(s, 0);
      },
      error);
  if (rc != SQLITE_OK) return fail(FaultOf(db, rc), error, FaultOf(db, rc) == Fault::Damaged);
  if (findings != "ok") {
    if (count > 3) findings += "; and " + std::to_string(count - 3) + " more";
    return fail(Fault::Damaged, "integrity_check: " + findings, true);
  }
  if (access == Access::ReadOnly || access == Access::Immutable) {
    result.db = db;
    return result;
  }

  if (access == Access::ReadWrite) {
    if (sqlite3_db_readonly(db, "main") == 1) return fail(Fault::ReadOnly, "the file is read-only");
    // The tables first, in the file's own journal mode: a new file's first
    // commit then holds them, so a file with pages and none of the tables
    // is never one of ours (see CheckShape).
    rc = ExecAll(db, setup.schema, error);
    if (rc != SQLITE_OK) return fail(FaultOf(db, rc), error);
    std::string mode;
    rc = Exec(
        db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) { mode = SqliteColumnText(s, 0); }, error);
    if (rc != SQLITE_OK) return fail(FaultOf(db, rc), error);
    if (!SameLetters(mode, "wal"))
      Log::Warning(setup.logName + ": " + path + " runs in journal mode '" + mode + "' (WAL not available)");
    // With WAL, NORMAL still commits durably against a process crash; only
    // a power loss can drop the last commits.
    rc = Exec(db, "PRAGMA synchronous=NORMAL", error);
    if (rc != SQLITE_OK) return fail(FaultOf(db, rc), error);
  } else {
    rc = ExecAll(db, setup.schema, error);
    if (rc != SQLITE_OK) return fail(FaultOf(db, rc), error);
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  result.db = db;
  return result;
}

/// The readable rows of every expected table the file has.
std::vector<TableRows> ReadAllRows(sqlite3* db, const std::vector<TableShape>& shape) {
  std::vector<TableRows> tables;
  for (auto& table : shape) {
    int rc = SQLITE_OK;
    std::string kind, error;
    if (ReadColumns(db, table.name, kind, rc, error)) tables.push_back(ReadRows(db, table));
  }
  return tables;
}

/// Parts of one log line, "; " between those that say something.
std::string Joined(std::initializer_list<std::string> parts) {
  std::string out;
  for (auto& part : parts)
    if (!part.empty()) out += (out.empty() ? "" : "; ") + part;
  return out;
}

// --- Moving aside -------------------------------------------------------------

/// "20261222T120000Z": UTC, sorts by time as text.
std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

/// The files SQLite keeps beside a database: its write-ahead log, the log's
/// index and a rollback journal. They belong to the file and go with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool AnyExists(const std::string& base) {
  std::error_code ec;
  if (fs::exists(base, ec)) return true;
  for (const char* suffix : kCompanions)
    if (fs::exists(base + suffix, ec)) return true;
  return false;
}

/// Renames `from` to `to` unless `to` exists. 0, or the errno.
int RenameNoReplace(const std::string& from, const std::string& to) {
#if defined(__linux__)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  // A file system without the no-replace rename: look first.
  std::error_code ec;
  if (fs::exists(to, ec)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

/// Renames `path` and its -wal, -shm and -journal files to a fresh
/// `path.corrupt-<stamp>[-n]`, a name no file has, even when another copy of
/// the game moves a file in the same second. Returns the new name, or "" with
/// `error` set when the main file could not be moved (then nothing was).
/// With `mainFile` false only the companions are moved (their file is gone).
std::string MoveAside(const std::string& path, std::string& error, bool mainFile = true) {
  std::string base = path + ".corrupt-" + UtcStamp();
  std::string target;
  for (int n = 1;; ++n) {
    target = n == 1 ? base : base + "-" + std::to_string(n);
    if (AnyExists(target)) continue;
    if (!mainFile) break;
    int err = RenameNoReplace(path, target);
    if (err == 0) break;
    if (err == EEXIST && n < 1000) continue;
    error = std::strerror(err);
    return "";
  }
  for (const char* suffix : kCompanions) {
    std::string from = path + suffix;
    std::error_code ec;
    if (!fs::exists(from, ec)) continue;
    if (int err = RenameNoReplace(from, target + suffix))
      error += std::string(error.empty() ? "" : "; ") + "could not move " + from + ": " + std::strerror(err);
  }
  return target;
}

// --- Outcomes -----------------------------------------------------------------

StoreFile InMemory(const std::vector<TableShape>& shape, const StoreFileSetup& setup, bool sessionOnly) {
  Attempt memory = TryOpen("", shape, setup, Access::Memory);
  if (memory.fault != Fault::None) {
    // Only out of memory gets here; the store then forgets every change.
    Log::Error(setup.logName + ": cannot create an in-memory store (" + memory.reason + ")");
  }
  return {memory.db, false, sessionOnly};
}

/// A second look at a damaged file that could not even be checked: opened
/// read-only with `writable_schema`, under which SQLite reads a file shorter
/// than its header says (a file cut short) instead of refusing it whole, so
/// that the rows on the pages left can be carried over. The connection is
/// in `db` when the store's tables can be read there.
Attempt SalvageLook(const std::string& path, const std::vector<TableShape>& shape, const StoreFileSetup& setup) {
  Attempt look;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return look;
  }
  sqlite3_busy_timeout(db, setup.busyTimeoutMs);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::string error;
  int rc = Exec(db, "PRAGMA writable_schema=ON", error);
  if (rc == SQLITE_OK && CheckShape(db, shape, rc).empty() && rc == SQLITE_OK) {
    look.db = db;
    look.fault = Fault::Damaged;
    look.salvageable = true;
    return look;
  }
  sqlite3_close(db);
  return look;
}

StoreFile ReplaceDamaged(const std::string& path, const std::vector<TableShape>& shape, const StoreFileSetup& setup,
                         Attempt damaged) {
  std::vector<TableRows> rows;
  if (damaged.salvageable) rows = ReadAllRows(damaged.db, shape);
  sqlite3_close(damaged.db);
  auto count = [](const std::vector<TableRows>& tables) {
    size_t n = 0;
    for (auto& t : tables) n += t.rows.size();
    return n;
  };
  auto whole = [&](const std::vector<TableRows>& tables) {
    bool all = tables.size() == shape.size();
    for (auto& t : tables) all = all && t.complete;
    return all;
  };
  if (!damaged.foreign && (!damaged.salvageable || !whole(rows))) {
    // The damage stopped the first look short (a file cut short stops it at
    // its first page): a second look may read more.
    Attempt look = SalvageLook(path, shape, setup);
    if (look.salvageable) {
      std::vector<TableRows> more = ReadAllRows(look.db, shape);
      if (!damaged.salvageable || count(more) > count(rows)) rows = std::move(more);
      damaged.salvageable = true;
    }
    sqlite3_close(look.db);
  }
  const std::string head = setup.logName + ": " + path + " is not a usable store (" + damaged.reason + ")";
  const std::string inMemory = "keeping " + setup.contents + " in memory this run";

  std::string moveError;
  std::string movedTo = MoveAside(path, moveError);
  if (movedTo.empty()) {
    StoreFile memory = InMemory(shape, setup, true);
    std::string kept = KeptText(rows, WriteRows(memory.db, rows), damaged.salvageable);
    Log::Error(
        Joined({head + " and could not be moved aside (" + moveError + ")", "it was left as it is", kept, inMemory}));
    return memory;
  }
  std::string moved = "moved it to " + movedTo + (moveError.empty() ? "" : " (" + moveError + ")");
  Attempt fresh = TryOpen(path, shape, setup, Access::ReadWrite);
  if (fresh.fault != Fault::None) {
    sqlite3_close(fresh.db);
    StoreFile memory = InMemory(shape, setup, true);
    std::string kept = KeptText(rows, WriteRows(memory.db, rows), damaged.salvageable);
    Log::Error(Joined({head, moved, "a fresh store could not be made (" + fresh.reason + ")", kept, inMemory}));
    return memory;
  }
  std::string kept = KeptText(rows, WriteRows(fresh.db, rows), damaged.salvageable);
  Log::Error(Joined({head, moved, kept, "starting a fresh store"}));
  return {fresh.db, true, false};
}

/// Reads a file that passed its check but cannot be written now (read-only,
/// no room to write, or locked by another program) into a store in memory,
/// leaving the file as it is. Returns the store and, in `kept`, what the
/// line says of the rows; `damage` says when the look found damage.
StoreFile ReadIntoMemory(const std::string& path, const std::vector<TableShape>& shape, const StoreFileSetup& setup,
                         Fault fault, std::string& kept, std::string& damage) {
  Attempt look = TryOpen(path, shape, setup, Access::ReadOnly);
  std::error_code ec;
  const bool walLeft = fs::exists(path + "-wal", ec);
  // A WAL file in a folder (or on a disk) that cannot take its -shm: without
  // a -wal the file itself holds every commit, so it can be read as it
  // stands. So can a file that another program locks even against readers
  // (a rollback journal's writer, exclusive locking mode): what it holds is
  // its last commit, and the lock holder's changes are not ours to read.
  const bool asItStands =
      (fault == Fault::ReadOnly && look.fault == Fault::ReadOnly && !walLeft) ||
      (fault == Fault::NoSpace && (look.fault == Fault::NoSpace || look.fault == Fault::Unusable)) ||
      (fault == Fault::Locked && look.fault == Fault::Locked);
  if (asItStands) {
    sqlite3_close(look.db);
    look = TryOpen(path, shape, setup, Access::Immutable);
  }
  std::vector<TableRows> rows;
  bool readable = look.fault == Fault::None || (look.fault == Fault::Damaged && look.salvageable);
  if (readable) rows = ReadAllRows(look.db, shape);
  sqlite3_close(look.db);

  StoreFile memory = InMemory(shape, setup, true);
  kept = readable ? KeptText(rows, WriteRows(memory.db, rows), true)
                  : "its rows could not be read either (" + look.reason + ")";
  damage = look.fault == Fault::Damaged ? "it is also damaged (" + look.reason + ")" : "";
  return memory;
}

/// For a file that passed its check but cannot be written now: the file is
/// left as it is, its rows are copied into memory and the run goes on there.
/// `what` says why, for the error line.
StoreFile CopyIntoMemory(const std::string& path, const std::vector<TableShape>& shape, const StoreFileSetup& setup,
                         Fault fault, const std::string& what) {
  std::string kept, damage;
  StoreFile memory = ReadIntoMemory(path, shape, setup, fault, kept, damage);
  Log::Error(
      Joined({setup.logName + ": " + path + " " + what, "it was left as it is", damage, kept,
              "this run's changes to " + setup.contents + " are kept in memory and are lost when the game closes"}));
  return memory;
}

/// SQLite's files left beside a store whose own file is missing or empty (it
/// was moved or deleted by hand, or another program emptied it). SQLite would
/// apply such a log to the new file or throw it away; they are the old
/// file's, so they are kept aside under one name, as a damaged file's are.
void MoveLeftoversAside(const std::string& path, const StoreFileSetup& setup) {
  std::error_code ec;
  if (fs::exists(path, ec) && fs::file_size(path, ec) > 0) return;
  std::string found;
  for (const char* suffix : {"-wal", "-shm"})
    if (fs::exists(path + suffix, ec)) found += (found.empty() ? "" : " and ") + std::string(suffix);
  if (found.empty()) return;
  std::string error;
  const std::string target = MoveAside(path, error, false);
  Log::Error(Joined({setup.logName + ": " + path + " is " + (fs::exists(path, ec) ? "empty" : "missing") + " but its " +
                         found + " were left beside it",
                     "moved them to " + target + "-wal/-shm" + (error.empty() ? "" : " (" + error + ")"),
                     "starting a fresh store"}));
}

/// A file another program keeps locked, for a store that waits for locks:
/// read without waiting, left as it is, opened once it is free.
StoreFile ReadLocked(const std::string& path, const std::vector<TableShape>& shape, const StoreFileSetup& setup,
                     const std::string& reason) {
  std::string kept, damage;
  StoreFile memory = ReadIntoMemory(path, shape, setup, Fault::Locked, kept, damage);
  memory.sessionOnly = false;
  memory.locked = true;
  Log::Warning(Joined({setup.logName + ": " + path + " is locked by another program (" + reason + ")",
                       "it was read without waiting and left as it is", damage, kept,
                       "saves wait and are retried until it is free"}));
  return memory;
}

StoreFile OpenChecked(const std::string& path, const std::vector<TableShape>& shape, const StoreFileSetup& setup,
                      bool retry) {
  Attempt opened = TryOpen(path, shape, setup, Access::ReadWrite);
  switch (opened.fault) {
    case Fault::None:
      return {opened.db, true, false};
    case Fault::Damaged:
      return ReplaceDamaged(path, shape, setup, std::move(opened));
    case Fault::ReadOnly:
      sqlite3_close(opened.db);
      return CopyIntoMemory(path, shape, setup, opened.fault, "cannot be written (" + opened.reason + ")");
    case Fault::NoSpace:
      sqlite3_close(opened.db);
      return CopyIntoMemory(path, shape, setup, opened.fault,
                            "cannot be written: the disk is full and progress cannot be saved (" + opened.reason + ")");
    case Fault::Locked:
      // Not damage: another program (or a copy of the game) holds a lock
      // longer than the busy timeout.
      sqlite3_close(opened.db);
      if (retry) return {nullptr, false, false, true};
      if (setup.waitsForLock) return ReadLocked(path, shape, setup, opened.reason);
      return CopyIntoMemory(path, shape, setup, opened.fault, "is locked by another program (" + opened.reason + ")");
    case Fault::Unusable:
      break;
  }
  sqlite3_close(opened.db);
  Log::Error(setup.logName + ": cannot use " + path + " (" + opened.reason + "); keeping " + setup.contents +
             " in memory this run");
  return InMemory(shape, setup, true);
}

}  // namespace

StoreFile OpenStoreFile(const std::string& path, const StoreFileSetup& setup) {
  const std::vector<TableShape> shape = ExpectedShape(setup.schema);
  if (path.empty()) return InMemory(shape, setup, false);
  if (std::string why = NotAFileReason(path); !why.empty()) {
    // Not opened at all: neither it nor its neighbours are touched.
    Log::Error(setup.logName + ": cannot use " + path + " (" + why + "); keeping " + setup.contents +
               " in memory this run");
    return InMemory(shape, setup, true);
  }
  MoveLeftoversAside(path, setup);
  return OpenChecked(path, shape, setup, false);
}

StoreFile ReopenLockedStoreFile(const std::string& path, const StoreFileSetup& setup) {
  const std::vector<TableShape> shape = ExpectedShape(setup.schema);
  return OpenChecked(path, shape, setup, true);
}

}  // namespace platform
