// PreferencesStore on SQLite: opening and checking the file, moving a bad one
// aside, and the typed get/set on kept prepared statements.
//
// Depends on: sqlite3, platform/core Log. Main thread only; the connection is
// opened in the process that uses it (never carried across fork).
//
// Error policy: nothing here throws. A file that is not a usable store is
// renamed (never written to, never deleted) and a fresh store starts; a
// folder that cannot hold a store gives an in-memory store; a failed
// statement later on is one error line and the caller's default.
#include "platform/store/PreferencesStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// How long a statement waits for another connection (a second running copy
/// of the game) to release its lock before it fails. Milliseconds.
constexpr int kBusyTimeoutMs = 5000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)";

std::string ErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

/// Why an open attempt did not give a usable connection.
enum class OpenFault {
  None,
  BadFile,   // not a database, damaged, or a `prefs` table of another shape: move it aside
  Unusable,  // the folder or file cannot be opened or written, or is locked: do not touch it
};

struct OpenResult {
  sqlite3* db = nullptr;
  OpenFault fault = OpenFault::None;
  std::string reason;
};

bool IsBadFileCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// Runs `sql` and hands each row to `row`. Returns the final
/// SQLite code (SQLITE_OK on success) and fills `error` on failure.
template <typename RowFn>
int Exec(sqlite3* db, const char* sql, RowFn&& row, std::string& error) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    error = ErrorText(db);
    return rc;
  }
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) row(stmt);
  if (rc != SQLITE_DONE) error = ErrorText(db);
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Exec(sqlite3* db, const char* sql, std::string& error) {
  return Exec(
      db, sql, [](sqlite3_stmt*) {}, error);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text
             ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
             : std::string();
}

bool SameLetters(const std::string& a, const char* b) { return sqlite3_stricmp(a.c_str(), b) == 0; }

/// Checks that an existing `prefs` table has the shape this store writes.
/// Returns "" when it does (or when there is no table yet), else the reason.
std::string CheckSchema(sqlite3* db, int& rc) {
  std::string error;
  std::optional<std::string> type;
  rc = Exec(
      db, "SELECT type FROM sqlite_master WHERE name = 'prefs'", [&](sqlite3_stmt* s) { type = ColumnText(s, 0); },
      error);
  if (rc != SQLITE_OK) return error;
  if (!type) return "";
  if (*type != "table") return "'prefs' is a " + *type + ", not a table";

  struct Column {
    std::string name, type;
    bool notNull;
    int pk;
  };
  std::vector<Column> columns;
  rc = Exec(
      db, "PRAGMA table_info(prefs)",
      [&](sqlite3_stmt* s) {
        columns.push_back(
            {ColumnText(s, 1), ColumnText(s, 2), sqlite3_column_int(s, 3) != 0, sqlite3_column_int(s, 5)});
      },
      error);
  if (rc != SQLITE_OK) return error;
  bool ok = columns.size() == 3 &&  //
            SameLetters(columns[0].name, "key") && SameLetters(columns[0].type, "TEXT") && columns[0].pk == 1 &&
            SameLetters(columns[1].name, "kind") && SameLetters(columns[1].type, "TEXT") && columns[1].notNull &&
            columns[1].pk == 0 &&  //
            SameLetters(columns[2].name, "value") && columns[2].type.empty() && columns[2].notNull &&
            columns[2].pk == 0;
  if (ok) return "";
  std::string shape;
  for (auto& c : columns) shape += (shape.empty() ? "" : ", ") + c.name + (c.type.empty() ? "" : " " + c.type);
  return "table 'prefs' has the wrong columns (" + shape + ")";
}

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

/// Opens `path` (or ":memory:"), checks it and readies it for use.
OpenResult OpenChecked(const std::string& path, bool inMemory) {
  OpenResult result;
  if (!inMemory) {
    result.reason = ForeignFileReason(path);
    if (!result.reason.empty()) {
      result.fault = OpenFault::BadFile;
      return result;
    }
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](OpenFault fault, std::string reason) {
    result.fault = fault;
    result.reason = std::move(reason);
    sqlite3_close(db);
    return result;
  };
  if (rc != SQLITE_OK) return fail(OpenFault::Unusable, ErrorText(db));
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Until the file has passed its check, closing must not checkpoint: that
  // would write a damaged file's -wal into it and delete the -wal.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  std::string error;
  if (!inMemory) {
    // Takes effect only while the file is still empty (a new store). Rows are
    // a few dozen bytes, and every commit appends one page per touched page
    // to the -wal, so 1 KiB pages cut the write cost of a set to about half
    // of what the 4 KiB default costs on disk (see docs/benchmarks.md).
    Exec(db, "PRAGMA page_size=1024", error);
  }
  // SQLite reads the header lazily, so a file that is not a database is
  // only noticed here, at the first statement.
  std::string check;
  rc = Exec(
      db, "PRAGMA quick_check", [&](sqlite3_stmt* s) { check += (check.empty() ? "" : "; ") + ColumnText(s, 0); },
      error);
  if (rc != SQLITE_OK) return fail(IsBadFileCode(rc) ? OpenFault::BadFile : OpenFault::Unusable, error);
  if (check != "ok") return fail(OpenFault::BadFile, "quick_check: " + check);
  std::string schemaFault = CheckSchema(db, rc);
  if (rc != SQLITE_OK) return fail(IsBadFileCode(rc) ? OpenFault::BadFile : OpenFault::Unusable, schemaFault);
  if (!schemaFault.empty()) return fail(OpenFault::BadFile, schemaFault);

  if (!inMemory) {
    std::string mode;
    rc = Exec(
        db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) { mode = ColumnText(s, 0); }, error);
    if (rc != SQLITE_OK) return fail(IsBadFileCode(rc) ? OpenFault::BadFile : OpenFault::Unusable, error);
    if (!SameLetters(mode, "wal"))
      Log::Warning("PreferencesStore: " + path + " runs in journal mode '" + mode + "' (WAL not available)");
    // With WAL, NORMAL still commits durably against a process crash; only
    // a power loss can drop the last commits.
    rc = Exec(db, "PRAGMA synchronous=NORMAL", error);
    if (rc != SQLITE_OK) return fail(OpenFault::Unusable, error);
  }
  rc = Exec(db, kCreateTable, error);
  if (rc != SQLITE_OK) return fail(IsBadFileCode(rc) ? OpenFault::BadFile : OpenFault::Unusable, error);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  result.db = db;
  return result;
}

/// "20261222T120000Z": UTC, sorts by time as text.
std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

bool AnyExists(const std::string& base) {
  std::error_code ec;
  return fs::exists(base, ec) || fs::exists(base + "-wal", ec) || fs::exists(base + "-shm", ec);
}

/// Renames `path` and its -wal and -shm files to a fresh
/// `path.corrupt-<stamp>[-n]`. Returns the new name, or "" with `error` set
/// when the main file could not be moved (then nothing was).
std::string MoveAside(const std::string& path, std::string& error) {
  std::string base = path + ".corrupt-" + UtcStamp();
  std::string target = base;
  for (int n = 2; AnyExists(target); ++n) target = base + "-" + std::to_string(n);

  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) {
    error = ec.message();
    return "";
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    std::string from = path + suffix;
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, target + suffix, ec);
    if (ec) error += std::string(error.empty() ? "" : "; ") + "could not move " + from + ": " + ec.message();
  }
  return target;
}

constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr const char* kStringKind = "string";

}  // namespace

struct PreferencesStore::Impl {
  sqlite3* db = nullptr;
  // Kept for the store's life; reset after each use.
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* has = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  // Batches (PrefsTransaction): nesting depth, whether BEGIN took, and
  // whether a statement inside has failed (then the batch rolls back).
  int batchDepth = 0;
  bool batchOpen = false;
  bool batchFailed = false;

  ~Impl() {
    for (sqlite3_stmt* s : {get, set, has, remove, removeAll}) sqlite3_finalize(s);
    sqlite3_close(db);
  }

  /// Prepares the kept statements; false (with an error line) on failure.
  bool Prepare(const std::string& where) {
    struct {
      sqlite3_stmt** stmt;
      const char* sql;
    } all[] = {
        {&get, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&set,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&has, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&remove, "DELETE FROM prefs WHERE key = ?1"},
        {&removeAll, "DELETE FROM prefs"},
    };
    for (auto& s : all) {
      if (sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) != SQLITE_OK) {
        Log::Error("PreferencesStore: cannot prepare statements for " + where + ": " + ErrorText(db));
        return false;
      }
    }
    return true;
  }

  void Failed(const char* what, const std::string& key) {
    Log::Error(std::string("PreferencesStore: ") + what + " '" + key + "' failed: " + ErrorText(db));
  }

  static void BindKey(sqlite3_stmt* stmt, const std::string& key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  }

  /// Steps a statement that returns no rows (its parameters already bound)
  /// and resets it for reuse. `what` and `key` name it in the error line.
  bool Run(sqlite3_stmt* stmt, const char* what, const std::string& key) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_DONE) return true;
    Failed(what, key);
    if (batchDepth > 0) batchFailed = true;
    return false;
  }

  /// Looks `key` up and, if its kind is `kind`, hands the value column to
  /// `read`. Returns false when missing, of another kind, or on failure.
  template <typename ReadFn>
  bool Read(const std::string& key, const char* kind, ReadFn&& read) {
    if (!get) return false;
    BindKey(get, key);
    int rc = sqlite3_step(get);
    bool found = false;
    if (rc == SQLITE_ROW) {
      const unsigned char* k = sqlite3_column_text(get, 0);
      if (k && std::strcmp(reinterpret_cast<const char*>(k), kind) == 0) found = read(get);
    } else if (rc != SQLITE_DONE) {
      Failed("reading", key);
    }
    sqlite3_reset(get);
    sqlite3_clear_bindings(get);
    return found;
  }

  template <typename BindFn>
  void Write(const std::string& key, const char* kind, BindFn&& bindValue) {
    if (!set) return;
    BindKey(set, key);
    sqlite3_bind_text(set, 2, kind, -1, SQLITE_STATIC);
    bindValue(set);
    Run(set, "setting", key);
  }
};

PreferencesStore::PreferencesStore(std::unique_ptr<Impl> impl, std::string path)
    : impl_(std::move(impl)), path_(std::move(path)) {}
PreferencesStore::~PreferencesStore() = default;

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::string& path) {
  OpenResult opened = OpenChecked(path, false);
  if (opened.fault == OpenFault::BadFile) {
    std::string why = opened.reason;
    std::string moveError;
    std::string movedTo = MoveAside(path, moveError);
    if (movedTo.empty()) {
      Log::Error("PreferencesStore: " + path + " is not a usable store (" + why + ") and could not be moved aside (" +
                 moveError + "); keeping preferences in memory this run");
      return InMemory();
    }
    opened = OpenChecked(path, false);
    std::string outcome = opened.fault == OpenFault::None ? "starting a fresh store"
                                                          : "a fresh store could not be made either (" + opened.reason +
                                                                "); keeping preferences in memory this run";
    Log::Error("PreferencesStore: " + path + " is not a usable store (" + why + "); moved it to " + movedTo +
               (moveError.empty() ? "" : " (" + moveError + ")") + "; " + outcome);
    if (opened.fault != OpenFault::None) return InMemory();
  } else if (opened.fault == OpenFault::Unusable) {
    Log::Error("PreferencesStore: cannot use " + path + " (" + opened.reason +
               "); keeping preferences in memory this run");
    return InMemory();
  }
  auto impl = std::make_unique<Impl>();
  impl->db = opened.db;
  if (!impl->Prepare(path)) return InMemory();
  return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::move(impl), path));
}

std::unique_ptr<PreferencesStore> PreferencesStore::InMemory() {
  auto impl = std::make_unique<Impl>();
  OpenResult opened = OpenChecked(":memory:", true);
  if (opened.fault != OpenFault::None) {
    // Only out of memory gets here; the store then forgets every set.
    Log::Error("PreferencesStore: cannot create an in-memory store (" + opened.reason + ")");
  } else {
    impl->db = opened.db;
    impl->Prepare("the in-memory store");
  }
  return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::move(impl), ""));
}

int PreferencesStore::GetInt(const std::string& key, int defaultValue) const {
  int value = defaultValue;
  impl_->Read(key, kIntKind, [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return false;
    sqlite3_int64 v = sqlite3_column_int64(s, 1);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(v);
    return true;
  });
  return value;
}

float PreferencesStore::GetFloat(const std::string& key, float defaultValue) const {
  float value = defaultValue;
  impl_->Read(key, kFloatKind, [&](sqlite3_stmt* s) {
    int type = sqlite3_column_type(s, 1);
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return false;
    double v = sqlite3_column_double(s, 1);
    // A value edited in by hand may not fit a float; converting it would be undefined.
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) return false;
    value = static_cast<float>(v);
    return true;
  });
  return value;
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
  std::string value = defaultValue;
  impl_->Read(key, kStringKind, [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) != SQLITE_TEXT) return false;
    value = ColumnText(s, 1);
    return true;
  });
  return value;
}

void PreferencesStore::SetInt(const std::string& key, int value) {
  impl_->Write(key, kIntKind, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void PreferencesStore::SetFloat(const std::string& key, float value) {
  if (std::isnan(value)) {
    // SQLite turns NaN into NULL, which the table refuses; keep the old value.
    Log::Error("PreferencesStore: setting '" + key + "' to NaN refused; kept its previous value");
    return;
  }
  // float -> double is exact, and so is the way back, so floats round-trip.
  impl_->Write(key, kFloatKind, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, static_cast<double>(value)); });
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) {
  impl_->Write(key, kStringKind, [&](sqlite3_stmt* s) {
    sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  });
}

bool PreferencesStore::HasKey(const std::string& key) const {
  if (!impl_->has) return false;
  Impl::BindKey(impl_->has, key);
  int rc = sqlite3_step(impl_->has);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) impl_->Failed("looking up", key);
  sqlite3_reset(impl_->has);
  sqlite3_clear_bindings(impl_->has);
  return rc == SQLITE_ROW;
}

void PreferencesStore::DeleteKey(const std::string& key) {
  if (!impl_->remove) return;
  Impl::BindKey(impl_->remove, key);
  impl_->Run(impl_->remove, "deleting", key);
}

void PreferencesStore::DeleteAll() {
  if (!impl_->removeAll) return;
  if (sqlite3_step(impl_->removeAll) != SQLITE_DONE)
    Log::Error("PreferencesStore: deleting every key failed: " + ErrorText(impl_->db));
  sqlite3_reset(impl_->removeAll);
}

void PreferencesStore::BeginBatch() {
  Impl& s = *impl_;
  if (s.batchDepth++ > 0 || !s.db) return;
  std::string error;
  // IMMEDIATE takes the write lock now, so a second running game cannot
  // make the batch fail half-way.
  s.batchOpen = Exec(s.db, "BEGIN IMMEDIATE", error) == SQLITE_OK;
  s.batchFailed = false;
  if (!s.batchOpen)
    Log::Error("PreferencesStore: cannot begin a batch of sets (" + error + "); each set commits alone");
}

void PreferencesStore::EndBatch(bool commit) {
  Impl& s = *impl_;
  BL_ASSERT(s.batchDepth > 0, "PreferencesStore::EndBatch without BeginBatch");
  if (--s.batchDepth > 0 || !s.batchOpen) return;
  s.batchOpen = false;
  // SQLite may already have rolled back on its own (a full disk, an I/O error).
  if (sqlite3_get_autocommit(s.db)) {
    Log::Error("PreferencesStore: a batch of sets was lost: " + ErrorText(s.db));
    return;
  }
  std::string error;
  if (commit && !s.batchFailed && Exec(s.db, "COMMIT", error) == SQLITE_OK) return;
  if (commit)
    Log::Error("PreferencesStore: a batch of sets failed and was rolled back" +
               (error.empty() ? std::string() : " (" + error + ")"));
  if (!sqlite3_get_autocommit(s.db)) Exec(s.db, "ROLLBACK", error);
}

PrefsTransaction::PrefsTransaction(PreferencesStore& store) : store_(store), exceptions_(std::uncaught_exceptions()) {
  store_.BeginBatch();
}

PrefsTransaction::~PrefsTransaction() { store_.EndBatch(std::uncaught_exceptions() <= exceptions_); }

namespace {
std::unique_ptr<PreferencesStore>& Installed() {
  static std::unique_ptr<PreferencesStore> store;
  return store;
}
}  // namespace

void Prefs::Install(std::unique_ptr<PreferencesStore> store) { Installed() = std::move(store); }
PreferencesStore& Prefs::Store() {
  if (!Installed()) Installed() = PreferencesStore::InMemory();
  return *Installed();
}
void Prefs::Uninstall() { Installed().reset(); }

}  // namespace platform
